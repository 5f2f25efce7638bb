#pragma once
// The reservation card "SCHEDA PRENOTAZIONE VEICOLO" that the customer signs: printed or
// previewed from what the reservation window shows. Each reports its own failure and returns
// false.
bool PrintReservationCard();
bool PreviewReservationCard();
