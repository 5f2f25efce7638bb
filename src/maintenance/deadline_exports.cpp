/*
 * Sets up four spreadsheet exports of maintenance deadlines: the imminent ones, those of a day,
 * those of a month and a whole year. The first three come from Listed, which adds a filter and a
 * sort key; the fourth has neither. The day and month views take both the year file and the value
 * to compare with from the calendar in frmScadenzario, so the two agree. The setups are built once
 * at program start, but the path and filter functions they hold run later and see the calendar as
 * it is then.
 */
#include "maintenance/deadline_exports.h"

#include "common/clock.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/format_settings.h"
#include "common/ui/windows.h"
#include "maintenance/deadline_record.h"
#include "maintenance/deadline_rules.h"
#include "maintenance/frm_scadenzario.h"

namespace {

// The deadline's columns, the same in the four exports.
std::vector<ExportColumn> DeadlineColumns() {
  // Nineteen columns. Adding or removing one moves the key column that KeyedColumns appends, and
  // kKeyColumn must change with it.
  return {
      // header, grid width, file width, value, editable
      {"Data scadenza", 150, 150, {Named("Data")}},
      {"Ora appuntamento", 150, 150, {Named("Ora")}},
      {"Proprietario o responsabile", 250, 250, {Named("Conducente")}},
      {"Codice fiscale", 180, 200, {Named("CodFisc")}},
      {"Recapito preferenziale", 250, 250, {Named("Recapito")}},
      {"Tipo veicolo", 250, 250, {Named("Veicolo")}},
      {"Marca", 250, 250, {Named("Marca")}},
      {"Modello", 250, 250, {Named("Modello")}},
      {"Colore", 200, 200, {Named("Colore")}},
      {"Alimentazione", 200, 200, {Named("Alimentazione")}},
      {"Targa", 200, 200, {Named("Targa")}},
      {"Tipo manutenzione", 250, 250, {Named("Manutenzione")}},
      {"Dettagli intervento", 300, 300, {Named("Dettagli")}},
      {"Ricambi sostituiti", 300, 300, {Named("Officina")}, true},
      {"Costo intervento", 180, 200, {Named("Costo")}, true},
      {"Meccanico esecutore", 250, 250, {Named("Contatto")}, true},
      {"Appuntamento da confermare", 200, 250, {Named("DaConfermare")}, true},
      {"Manutenzione effettuata", 200, 250, {Named("Effettuata")}, true},
      {"Note", 300, 300, {Named("Note")}},
  };
}

// The listed exports add the key they are sorted by, the last of their 20 columns.
constexpr int kKeyColumn = 20;
std::vector<ExportColumn> KeyedColumns() {
  std::vector<ExportColumn> columns = DeadlineColumns();
  // The key is not a stored field but is worked out from the record by ScadenzaSortKey. It must
  // stay last: 19 + 1 = 20, the value of kKeyColumn.
  columns.push_back({.header = "Codice univoco",
                     .gridWidth = 150,
                     .fileWidth = 150,
                     .editable = true,
                     .compute = &ScadenzaSortKey});
  return columns;
}

// The calendar's date as the program writes dates, "dd/mm/yyyy".
QString CalendarText() {
  // The window is looked up at each call; without it the date is empty, not today's.
  auto* schedule = ModuleWindowAs<TfrmScadenzario>(QStringLiteral("frmScadenzario"));
  return schedule ? DateText(schedule->calendarDate()) : QString();
}
// Positions count from one: in "dd/mm/yyyy" the year starts at 7 and has 4 characters.
QString CalendarYearFile() { return DeadlineYearFile(TakeMid(CalendarText(), 7, 4)); }

// The four views share one design: 862 x 560 on a plain grey ground, the hand in the band and
// the status strip slate blue.
constexpr QSize kViewSize{862, 560};
const QColor kViewGround{0xEE, 0xED, 0xED};

// Both path and listed are plain function pointers, so the lambdas passed for them can capture
// nothing; values to compare with are captured by the test they return.
ExportWindowSetup Listed(const char* objectName, const char* caption, const char* title,
                         QString (*path)(), const char* fileName, const char* sheetName,
                         ExportRecordTest (*listed)()) {
  return {
      .objectName = objectName,
      .caption = caption,
      .title = title,
      .source = ArchiveSource::Computed(path, TScadenzaRecord),
      .fileName = fileName,
      .sheetName = sheetName,
      .columns = KeyedColumns(),
      .open = &TMisc::Open,
      // The test is made once per listing: what it compares with is worked out then.
      .filter = [listed](const QList<int>&) { return listed(); },
      .sortColumn = kKeyColumn,
      .clientSize = kViewSize,
      .ground = kViewGround,
      .hand = true,
      .stripGround = kSlateBlue,
  };
}

const ExportWindowSetup kImminent =
    Listed("frmExpImminenti", " Scadenze imminenti", "SCADENZE IMMINENTI", &CurrentDeadlineFile,
           "Scadenze_Imminenti.xls", "Scadenze imminenti",
           // A date or a notice that cannot be read ends the list there.
           []() -> ExportRecordTest {
             // Today is read once and kept in the test, so a listing that runs past midnight still
             // uses one date.
             return [today = Now().date()](const RecordBuffer& deadline) {
               return IsImminent(deadline, today);
             };
           });

const ExportWindowSetup kDay =
    Listed("frmExpGiornaliere", " Scadenze del giorno", "SCADENZE DEL GIORNO", &CalendarYearFile,
           "Scadenze_Giornaliere.xls", "Scadenze del giorno", []() -> ExportRecordTest {
             return [day = Trim(CalendarText())](const RecordBuffer& deadline) {
               // Compares text, not dates: the stored date must be written exactly like the
               // calendar's, leading zeros included.
               return deadline.text("Data") == day;
             };
           });

const ExportWindowSetup kMonth = Listed(
    "frmExpMensili", " Scadenze del mese", "SCADENZE DEL MESE", &CalendarYearFile,
    "Scadenze_Mensili.xls", "Scadenze del mese", []() -> ExportRecordTest {
      const QString day = CalendarText();
      // The month is at positions 4 and 5: "03" gives 3, and so MonthNames()[2]. Text that is not
      // a number gives 0, and the range check below keeps that from indexing the array.
      const int month = TakeMid(day, 4, 2).toInt();
      QString name = month >= 1 && month <= 12 ? LowerAZ(MonthNames()[month - 1]) : QString();
      return [name = std::move(name), year = Trim(TakeMid(day, 7, 4))](const RecordBuffer& r) {
        // The record holds the month as a name, so names are compared, both through LowerAZ to
        // ignore case; the year must match as text.
        return LowerAZ(r.text("Mese")) == name && r.text("Anno") == year;
      };
    });

// Uses the year file of the schedule window and the plain columns, so there is no key column to
// sort by.
const ExportWindowSetup kWholeYear{
    .objectName = "frmExpScadenzario",
    .caption = " Esporta archivio scadenzario manutenzioni",
    .source = ArchiveSource::YearFileOf("frmScadenzario", TScadenzaRecord),
    .fileName = "Scadenzario_Manutenzioni.xls",
    .sheetName = "Scadenzario Manutenzioni",
    .columns = DeadlineColumns(),
    .open = &TMisc::Open,
    .clientSize = kViewSize,
    .ground = kViewGround,
    .hand = true,
    .stripGround = kSlateBlue,
};

}  // namespace

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner) : ExportWindow(owner, kImminent) {}
void TfrmExpImminenti::cmdGuidaClick() { ShowHelp(this, HelpTopics::Scadenze); }

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner) : ExportWindow(owner, kDay) {
  ApplyFormatSettings();
}
void TfrmExpGiornaliere::cmdGuidaClick() { ShowHelp(this, HelpTopics::Scadenze); }

TfrmExpMensili::TfrmExpMensili(QWidget* owner) : ExportWindow(owner, kMonth) {
  ApplyFormatSettings();
}
void TfrmExpMensili::cmdGuidaClick() { ShowHelp(this, HelpTopics::Scadenze); }

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner) : ExportWindow(owner, kWholeYear) {}
// The whole-year export has its own help topic; the three listed views share one.
void TfrmExpScadenzario::cmdGuidaClick() { ShowHelp(this, HelpTopics::ExpScadenzario); }
