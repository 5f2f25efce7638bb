/*
 * Reads and writes the three VAT rates of the settings file. Reading passes each text through
 * VatRateOrDefault, so callers get three rates that can be computed with.
 */
#include "rates_warehouse/article_vat.h"

#include "common/ini_file.h"
#include "common/number.h"
#include "common/program_folder.h"
#include "common/text.h"

namespace {
const QString kSection = QStringLiteral("Aliquote IVA");
// The index is the slot number, shared with DefaultVatRates: slot 0 is "Aliquota 1".
const QString kKeys[] = {QStringLiteral("Aliquota 1"), QStringLiteral("Aliquota 2"),
                         QStringLiteral("Aliquota 3")};
IniFile VatSettings() { return IniFile(ProgramFile(QString::fromUtf8(kVatSettingsFile))); }
}  // namespace

const QStringList& DefaultVatRates() {
  static const QStringList rates{QStringLiteral("22,00"), QStringLiteral("10,00"),
                                 QStringLiteral("5,00")};
  return rates;
}

QString VatRateOrDefault(const QString& read, int slot) {
  // For slot 2, " 10,00 " gives "10,00", while "abc" gives the fallback "5,00".
  const QString rate = Trim(read);
  // A rate edited by hand into something no price can be computed with counts as missing.
  if (rate == QLatin1String("0,00") || !ReadRate(rate)) return DefaultVatRates().at(slot);
  return rate;
}

QStringList ReadVatRates() {
  const IniFile settings = VatSettings();
  QStringList rates;
  for (int slot = 0; slot < 3; ++slot)
    rates << VatRateOrDefault(settings.read(kSection, kKeys[slot]), slot);
  return rates;
}

bool WriteVatRates(const QStringList& rates, const QStringList& shown) {
  QList<QPair<QString, QString>> values;
  // QStringList::value gives an empty text past the end, so a short list does not break the loop.
  for (int slot = 0; slot < 3; ++slot) values.append({kKeys[slot], Trim(rates.value(slot))});
  return VatSettings().writeChanged(kSection, values, shown);
}
