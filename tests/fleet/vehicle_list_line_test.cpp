// The vehicles' fixed-width list line.
#include "fleet/vehicle_list_line.h"

#include <gtest/gtest.h>

#include "fleet/vehicle_record.h"
#include "support/archive_records.h"
#include "support/print.h"

namespace {

// Checks the text that VehicleListLine produces for one vehicle, from a stored record to the
// finished line. Vehicle builds the record bytes from named fields, LineOf runs them through the
// line function, and Columns assembles the expected text independently from the column widths. The
// first test compares against a line written out in full, so the blanks Columns adds are not the
// only evidence for the layout.
QByteArray Vehicle(RecordFields fields) { return RecordOf(TAutomezzoRecord, fields); }

QString LineOf(const QByteArray& record) {
  return ListLine(TAutomezzoRecord, VehicleListLine())(record.constData());
}

// A line from the texts its columns show, filled to their widths.
QString Columns(const QString& makeModel, const char* plate, const char* owner, const char* phone,
                const QString& notes) {
  // The part before the notes is 30 + 9 + 12 + 2 + 25 + 7 + 15 + 2 = 102 characters. leftJustified
  // only fills and does not cut here, so callers must pass texts already shortened to their
  // column.
  return makeModel.leftJustified(30) + QStringLiteral("  Targa: ") +
         QString::fromUtf8(plate).leftJustified(12) + QStringLiteral("  ") +
         QString::fromUtf8(owner).leftJustified(25) + QStringLiteral("  Tel. ") +
         QString::fromUtf8(phone).leftJustified(15) + QStringLiteral("  ") + notes;
}

TEST(VehicleListLine, AWorkedVehicle) {
  const QByteArray record = Vehicle({{"Veicolo", "Autovettura"},
                                     {"Marca", "Fiat"},
                                     {"Modello", "Panda 1.2 Easy"},
                                     {"Targa", "AB123CD"},
                                     {"Telaio", "ZFA31200000123456"},
                                     {"Conducente", "Rossi Mario"},
                                     {"CodFisc", "RSSMRA80A01H501U"},
                                     {"Recapito", "333 1234567"},
                                     {"Disponibile", "Sì"},
                                     {"Note", "Tagliando a 30.000 km"}});
  const QString fixed = QStringLiteral(
      "Fiat Panda 1.2 Easy             Targa: AB123CD     "
      "  Rossi Mario                Tel. 333 1234567      ");
  // Checks the literal itself first: a blank too many or too few in it stops the test here instead
  // of showing up as a wrong list line.
  ASSERT_EQ(fixed.size(), 102);
  EXPECT_EQ(LineOf(record), fixed + QStringLiteral("Tagliando a 30.000 km"));
}

TEST(VehicleListLine, FieldsAreTrimmedFilledAndCut) {
  QByteArray untrimmed = Vehicle({{"Modello", "Punto"}, {"Targa", "CD456EF"}});
  // The tab must go as well as the blanks, so that make and model join with a single blank as
  // "Fiat Punto".
  StoreRawField(TAutomezzoRecord, untrimmed, "Marca", "  Fiat \t");
  StoreRawField(TAutomezzoRecord, untrimmed, "Note", " nota  ");
  // As long as the notes field can hold, so the expected line is 102 + 250 = 352 characters and
  // any cut of the last column would show.
  const QString notes(250, QLatin1Char('n'));
  const struct {
    const char* what;
    QByteArray record;
    QString expected;
  } cases[] = {
      {"empty make: the line starts with the blank between make and model",
       Vehicle({{"Modello", "Ducato"}, {"Targa", "EF789GH"}}),
       Columns(" Ducato", "EF789GH", "", "", "")},
      {"every field empty: only the fixed texts and blanks, 102 characters", Vehicle({}),
       Columns(" ", "", "", "", "")},
      {"stored blanks do not count", untrimmed, Columns("Fiat Punto", "CD456EF", "", "", "nota")},
      {"too long: make and model, plate, owner and phone cut; the notes whole",
       Vehicle({{"Marca", "Mercedes-Benz"},
                {"Modello", "Sprinter 316 CDI Maxi"},
                {"Targa", "ROMA 1234567890"},
                {"Conducente", "Autonoleggi Bartolomeo Montecristo Srl"},
                {"Recapito", "+39 0123 4567890 int. 5"},
                {"Note", notes.toUtf8().constData()}}),
       Columns("Mercedes-Benz Sprinter 316 CDI", "ROMA 1234567", "Autonoleggi Bartolomeo Mo",
               "+39 0123 456789", notes)},
      {"accented letters and the code page's signs survive",
       Vehicle({{"Marca", "Citroën"}, {"Modello", "Berlingo"}, {"Note", "€ 50 già pagati"}}),
       Columns(QStringLiteral("Citroën Berlingo"), "", "", "", QStringLiteral("€ 50 già pagati"))},
  };
  // A mismatch names its case and the loop goes on with the others.
  for (const auto& c : cases) EXPECT_EQ(LineOf(c.record), c.expected) << c.what;
}

}  // namespace
