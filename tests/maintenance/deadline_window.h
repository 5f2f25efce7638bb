#pragma once
#include <utility>
// The maintenance schedule as the main menu opens it, on a fixed day, in a fresh program
// folder: the year panel first, the card once a year is opened.
#include <QCalendarWidget>
#include <QPushButton>

#include "common/clock.h"
#include "common/record.h"
#include "maintenance/deadline_record.h"
#include "maintenance/frm_scadenzario.h"
#include "support/archive_records.h"
#include "support/editor_window.h"

inline constexpr int kDeadlineSize = 1328;
// Every test runs on Sunday 15 March 2026 at half past nine.
inline const QDate kToday{2026, 3, 15};

inline QByteArray DeadlineRecord(RecordFields fields) { return RecordOf(TScadenzaRecord, fields); }

// What a save needs but the day, the month and the plate.
inline constexpr std::pair<const char*, const char*> kDeadlineCard[] = {
    {"txtOreApp", "09"},
    {"txtMinutiApp", "30"},
    {"txtAvviso", "7"},
    {"txtVeicolo", "Autovettura"},
    {"txtMarca", "Fiat"},
    {"txtModello", "Panda"},
    {"txtManutenzione", "Tagliando"},
};

// Sets the clock before the window set is made, so that the first showing sees the fixed day.
struct FixedDay {
  FixedDay() {
    SetClock([] { return QDateTime(kToday, QTime(9, 30)); });
  }
  ~FixedDay() { SetClock({}); }
};

class DeadlineWindowTest : private FixedDay, public EditorWindowTest {
 protected:
  explicit DeadlineWindowTest(const char* archive = "2026.sca")
      : EditorWindowTest("frmScadenzario", archive, kDeadlineSize) {}

  void SetUp() override {
    EditorWindowTest::SetUp();
    w = qobject_cast<TfrmScadenzario*>(editorWindow);
  }

  // Types the year into the year panel and presses "Apri".
  void openYear(const QString& year) {
    set("txtAnno", year);
    click("btnApri");
  }
  // What a save needs, on a fresh card of the open year.
  void fillCard(const QString& day = "05", const QString& month = "Marzo",
                const QString& plate = "AB123CD") {
    set("txtGiorno", day);
    set("txtMese", month);
    for (const auto& [name, value] : kDeadlineCard) set(name, QString::fromUtf8(value));
    set("txtTarga", plate);
  }
  // Saves a new card; returns the position shown afterwards.
  QString saveNew(const QString& day, const QString& month, const QString& plate = "AB123CD") {
    click("cmdNuovo");
    fillCard(day, month, plate);
    click("cmdSalva");
    return position();
  }
  void appendDeadlines(std::initializer_list<QByteArray> records) {
    AppendToArchive(archivePath(), kDeadlineSize, records);
  }
  // Shows the schedule again from the main menu, as a new visit does.
  void showAgain() {
    editorWindow->close();
    editorWindow->show();
    QApplication::processEvents();
  }
  QString fieldOf(const QByteArray& record, const char* field) {
    return LoadFixedText(
        record.constData() + TScadenzaRecord.offset(TScadenzaRecord.indexOf(field)),
        TScadenzaRecord.field(TScadenzaRecord.indexOf(field)).capacity);
  }

  TfrmScadenzario* w = nullptr;
};

// The schedule on the year 2026, on the fixed day, as the shared list and export suites open it.
struct DeadlineEditorPlace {
  static constexpr const char* kEditor = "frmScadenzario";
  static constexpr const char* kArchive = "2026.sca";
  static constexpr int kRecordSize = kDeadlineSize;
  static constexpr const char* kYear = "2026";
  static QDateTime Now() { return QDateTime(kToday, QTime(9, 30)); }
};

// A deadline a save accepts, due on the fixed day at 09:30 with a week's notice, with the other
// fields given.
inline QByteArray DeadlineOf(const char* plate, RecordFields fields = {}) {
  RecordBuffer r(TScadenzaRecord);
  const std::pair<const char*, const char*> card[] = {
      {"Giorno", "15"},       {"Mese", "Marzo"},      {"Anno", "2026"},
      {"Data", "15/03/2026"}, {"OreApp", "09"},       {"MinutiApp", "30"},
      {"Ora", "09:30"},       {"Avviso", "7"},        {"Veicolo", "Autovettura"},
      {"Marca", "Fiat"},      {"Modello", "Panda"},   {"Manutenzione", "Tagliando"},
      {"Costo", "0,00"},      {"DaConfermare", "No"}, {"Effettuata", "No"}};
  for (const auto& [field, value] : card) r.setText(field, QString::fromUtf8(value));
  r.setText("Targa", QString::fromUtf8(plate));
  for (const auto& [field, value] : fields) r.setText(field, QString::fromUtf8(value));
  return r.bytes();
}
