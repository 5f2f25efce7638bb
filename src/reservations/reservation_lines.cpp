/*
 * Defines the grid columns of a reservation and the text key that puts reservations in pick-up
 * order.
 */
#include "reservations/reservation_lines.h"

#include "common/text.h"

// The order here is the column numbering that callers rely on: the summaries place their sort key
// right after these entries. A final true marks an editable column; leaving it out keeps the
// default.
std::vector<ExportColumn> ReservationGridRow() {
  // header, grid width, file width, value, editable
  return {
      {"Data partenza", 150, 150, {Named("DataRit")}},
      {"Ora partenza", 150, 150, {Named("OraRit")}},
      {"Sede partenza", 250, 250, {Named("SedeRit")}, true},
      {"Tipo veicolo", 250, 250, {Named("Veicolo")}},
      {"Marca", 250, 250, {Named("Marca")}},
      {"Modello", 250, 250, {Named("Modello")}},
      {"Colore", 250, 250, {Named("Colore")}},
      {"Alimentazione", 250, 250, {Named("Alimentazione")}},
      {"Targa", 200, 200, {Named("Targa")}},
      {"Posti", 200, 200, {Named("Posti")}, true},
      {"Cliente", 250, 250, {Named("Cliente")}, true},
      {"Codice fiscale", 200, 200, {Named("CodFisc")}},
      {"Tel. preferenziale", 200, 200, {Named("Recapito")}},
      {"Tel. cellulare", 200, 200, {Named("TelCel")}},
      {"E-mail", 250, 250, {Named("Email")}},
      {"Data rientro", 150, 150, {Named("DataRic")}},
      {"Ora rientro", 150, 150, {Named("OraRic")}, true},
      {"Sede rientro", 250, 250, {Named("SedeRic")}, true},
  };
}

// For "07/03/2025", the two characters from position 4 are "03". Text order equals time order only
// while each part has two digits: day "7" would give "037...", which sorts after "0312...".
QString ReservationSortKey(const QString& dataRit, const QString& giornoRit, const QString& oreRit,
                           const QString& minutiRit) {
  return TakeMid(Trim(dataRit), 4, 2) + Trim(giornoRit) + Trim(oreRit) + Trim(minutiRit);
}
