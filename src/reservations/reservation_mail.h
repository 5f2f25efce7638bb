#pragma once
// The confirmation e-mail of a reservation: one "mailto:" link with the address, the subject
// and the whole body, built from what the reservation window shows.
#include <QString>
#include <functional>

// The link for the values that `valueOf` gives by component name (each trimmed). The fixed
// pieces carry their line breaks as "%0D%0A"; the values are placed with MailtoValue.
QString ReservationMailLink(const std::function<QString(const QString& component)>& valueOf);
