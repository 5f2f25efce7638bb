#pragma once
// The warehouse's three VAT rates, kept in "Tessalia.ini" beside the program, section
// "Aliquote IVA". A rate that is missing, blank, "0,00" or not a number from 0 to 100 reads
// as its slot's fallback.
#include <QString>
#include <QStringList>

inline constexpr const char* kVatSettingsFile = "Tessalia.ini";

// "22,00", "10,00", "5,00".
const QStringList& DefaultVatRates();
// The rate of slot `slot` (0 to 2) as the editor lists it: the text as read, or the fallback.
QString VatRateOrDefault(const QString& read, int slot);
// The three rates, each trimmed and with its fallback.
QStringList ReadVatRates();
// Writes the rates that differ from `shown` (what ReadVatRates gave when the window opened) in
// one rewrite of the file as it stands now, and the others only where the file lacks them, so
// a rate another desk set meanwhile stays; false when it could not be written (the old file
// then stays as it was).
bool WriteVatRates(const QStringList& rates, const QStringList& shown);
