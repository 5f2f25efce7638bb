/*
 * Sets up three reservation summaries that share archive, columns and sorting and differ in their
 * filter. Each filter is a factory: from the chosen list indexes it works out the wanted texts,
 * reads the year from the reservation editor, and returns a test for one record. The daily and
 * monthly setups also point to a selection, whose lists supply those indexes; the annual one has
 * none. The setups are constants of this source, initialised from top to bottom, so what they use
 * must stay above them.
 */
#include "reservations/frm_riep_prenotazioni.h"

#include <QLabel>

#include "common/months.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/format_settings.h"
#include "common/ui/windows.h"
#include "reservations/reservation_lines.h"
#include "reservations/reservation_record.h"

namespace {

// Adapts the key function to the signature that a computed column takes. The month comes out of
// DataRit, because MeseRit is not numeric and would not sort in calendar order.
QString SortKeyOf(const RecordBuffer& r) {
  return ReservationSortKey(r.text("DataRit"), r.text("GiornoRit"), r.text("OreRit"),
                            r.text("MinutiRit"));
}

// The grid row of the export, then the pick-up key that orders the rows.
std::vector<ExportColumn> SummaryColumns() {
  std::vector<ExportColumn> columns = ReservationGridRow();
  columns.push_back({.header = "Codice Univoco",
                     .gridWidth = 150,
                     .fileWidth = 150,
                     .editable = true,
                     .compute = &SortKeyOf});
  // The key is appended last, so the shared reservation columns keep their numbers 1 to 18.
  return columns;
}
// Column 0 is the row number and the shared row fills 1 to 18, so the appended key is 19. Adding
// or removing a shared column means changing this number too.
constexpr int kKeyColumn = 19;

// The year the editor has open, as the summaries filter by it.
QString OpenYear() {
  // The label is looked up by name in the editor window. If it is not found the year is empty, and
  // the filters then match only records whose AnnoRit is empty.
  const QLabel* year =
      ModuleComponent<QLabel>(QString::fromUtf8(kReservationEditor), QStringLiteral("lblAnnoRit"));
  return year ? Trim(year->text()) : QString();
}

QString Lowered(const RecordBuffer& r, const char* field) { return LowerAZ(r.text(field)); }

QStringList UpperMonthItems() {
  QStringList months;
  for (const QString& name : MonthNames()) months.append(name.toUpper());
  return months;
}
// An index outside the list, such as the -1 used when no choice was passed, gives an empty text
// instead of failing.
QString ChosenMonth(int index) { return LowerAZ(MonthNames().value(index)); }
QString ChosenDay(int index) { return DayNumbers().value(index); }

// Defined before the two selections because both copy it. The list shows upper-case names while
// the filters compare lower-case ones, so only the index links the two.
const ExportChoice kMonthChoice{"cboSelezione", UpperMonthItems()};

const ExportSelection kDaySelection{
    .choices = {{"cboGiorno", DayNumbers()}, kMonthChoice},
    .prompt = "Selezionare un giorno e un mese dell'anno e premere Visualizza.",
    .emptyNotice = "Nessuna prenotazione trovata.",
};
const ExportSelection kMonthSelection{
    .choices = {kMonthChoice},
    .prompt = "Selezionare un mese dell'anno e premere Visualizza.",
    .emptyNotice = "Nessuna prenotazione trovata.",
};

// Leaves out selection and filter, which each caller adds to the returned copy.
ExportWindowSetup SummarySetup(const char* objectName, const char* caption, const char* title) {
  return {
      .objectName = objectName,
      .caption = caption,
      .title = title,
      .source = ArchiveSource::YearFileOf(kReservationEditor, TPrenotazioneRecord),
      .fileName = kReservationSheetFile,
      .sheetName = kReservationSheetName,
      .columns = SummaryColumns(),
      .open = &TMisc::Open,
      .sortColumn = kKeyColumn,
      .hand = true,
  };
}

const ExportWindowSetup kDaily = [] {
  ExportWindowSetup setup =
      SummarySetup("frmRiepGiornalieroPren", " Riepilogo giornaliero prenotazioni veicoli",
                   "RIEPILOGO GIORNALIERO PRENOTAZIONI");
  setup.selection = &kDaySelection;
  // The indexes come in the order of kDaySelection.choices: 0 is the day, 1 the month. Swapping
  // the choices there means swapping them here.
  setup.filter = [](const QList<int>& chosen) -> ExportRecordTest {
    const QString day = ChosenDay(chosen.value(0, -1));
    const QString month = ChosenMonth(chosen.value(1, -1));
    const QString year = OpenYear();
    // The texts are captured by value because the test outlives this call. Day and month are
    // compared as text, so "7" would not match "07".
    return [=](const RecordBuffer& r) {
      return Lowered(r, "GiornoRit") == day && Lowered(r, "MeseRit") == month &&
             r.text("AnnoRit") == year;
    };
  };
  return setup;
}();

const ExportWindowSetup kMonthly = [] {
  ExportWindowSetup setup =
      SummarySetup("frmRiepMensilePren", " Riepilogo mensile prenotazioni veicoli",
                   "RIEPILOGO MENSILE PRENOTAZIONI");
  setup.selection = &kMonthSelection;
  // The month is the only choice here, hence index 0 where the daily filter uses 1.
  setup.filter = [](const QList<int>& chosen) -> ExportRecordTest {
    const QString month = ChosenMonth(chosen.value(0, -1));
    const QString year = OpenYear();
    return [=](const RecordBuffer& r) {
      return Lowered(r, "MeseRit") == month && r.text("AnnoRit") == year;
    };
  };
  return setup;
}();

const ExportWindowSetup kAnnual = [] {
  ExportWindowSetup setup =
      SummarySetup("frmRiepAnnualePren", " Riepilogo annuale prenotazioni veicoli",
                   "RIEPILOGO ANNUALE PRENOTAZIONI");
  // With no selection there is nothing to read from the indexes, and the year alone decides.
  setup.filter = [](const QList<int>&) -> ExportRecordTest {
    const QString year = OpenYear();
    return [=](const RecordBuffer& r) { return Lowered(r, "AnnoRit") == year; };
  };
  return setup;
}();

}  // namespace

TfrmRiepGiornalieroPren::TfrmRiepGiornalieroPren(QWidget* owner) : ExportWindow(owner, kDaily) {
  ApplyFormatSettings();
}
TfrmRiepMensilePren::TfrmRiepMensilePren(QWidget* owner) : ExportWindow(owner, kMonthly) {
  ApplyFormatSettings();
}
TfrmRiepAnnualePren::TfrmRiepAnnualePren(QWidget* owner) : ExportWindow(owner, kAnnual) {
  ApplyFormatSettings();
}

void TfrmRiepGiornalieroPren::cmdGuidaClick() { ShowHelp(this, HelpTopics::RiepPrenotazioni); }
void TfrmRiepMensilePren::cmdGuidaClick() { ShowHelp(this, HelpTopics::RiepPrenotazioni); }
void TfrmRiepAnnualePren::cmdGuidaClick() { ShowHelp(this, HelpTopics::RiepPrenotazioni); }
