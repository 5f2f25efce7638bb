// The four exports of the schedule: which deadlines each lists, the sort by date and time
// with its numbering in file order, the file byte for byte, and what LibreOffice reads.
#include "maintenance/deadline_exports.h"

#include <QCalendarWidget>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include "common/ui/dialogs/help.h"
#include "deadline_window.h"
#include "maintenance/deadline_rules.h"
#include "support/export_sheet.h"
#include "support/libreoffice.h"

namespace {

// The columns in sheet order. In the grid each stands one place further right, because column 0
// holds the row number: the plate, index 10 here, is read from grid column 11 and the last column
// from 20. The export of the whole year uses the first 19 and leaves out the last.
const SheetHeaderCell kHeader[] = {
    {"Data scadenza", "150"},
    {"Ora appuntamento", "150"},
    {"Proprietario o responsabile", "250"},
    {"Codice fiscale", "200"},
    {"Recapito preferenziale", "250"},
    {"Tipo veicolo", "250"},
    {"Marca", "250"},
    {"Modello", "250"},
    {"Colore", "200"},
    {"Alimentazione", "200"},
    {"Targa", "200"},
    {"Tipo manutenzione", "250"},
    {"Dettagli intervento", "300"},
    {"Ricambi sostituiti", "300"},
    {"Costo intervento", "200"},
    {"Meccanico esecutore", "250"},
    {"Appuntamento da confermare", "250"},
    {"Manutenzione effettuata", "250"},
    {"Note", "300"},
    {"Codice univoco", "150"},
};

// A deadline of 2026 on the given day and time, with its notice.
QByteArray At(const char* day, const char* month, const char* hour, const char* minutes,
              const char* notice, const char* plate, const char* year = "2026") {
  // The month is stored as it was given, aprile or APRILE, while the date gets its number: 20,
  // Marzo and 2026 give 20/03/2026.
  const QString m = MonthNumberText(QString::fromUtf8(month));
  const QByteArray date = QStringLiteral("%1/%2/%3").arg(day, m, year).toUtf8();
  const QByteArray time = QByteArray(hour) + ":" + minutes;
  // The record takes plain pointers, so date and time are kept in named variables that outlive the
  // call.
  return DeadlineRecord({{"Giorno", day},
                         {"Mese", month},
                         {"Anno", year},
                         {"Data", date.constData()},
                         {"OreApp", hour},
                         {"MinutiApp", minutes},
                         {"Ora", time.constData()},
                         {"Avviso", notice},
                         {"Targa", plate},
                         {"Costo", "0,00"},
                         {"DaConfermare", "No"},
                         {"Effettuata", "No"}});
}

// Export windows are modal, so they can be inspected only from the hook that runs while one is
// open. run() sets that hook, clicks the button and hands back what the grid held.
class DeadlineExportTest : public DeadlineWindowTest {
 protected:
  // Opens the export behind `command`; returns the grid's rows (plate and row number and key).
  QList<QStringList> run(const char* command, const std::function<void(ExportWindow&)>& use = {}) {
    QList<QStringList> rows;
    // Set before the click, which does not come back until the dialog is done. It captures local
    // variables by reference, so it must be removed before run() returns.
    desktop.onModal = [&](QDialog& shown) {
      auto* w = qobject_cast<ExportWindow*>(&shown);
      if (!w) return;
      // The rows are copied before use is called, so they show the grid as it opened, whatever the
      // callback then does.
      for (int r = 0; r < w->grid()->model()->rowCount(); ++r) rows << GridRow(*w, r);
      if (use) use(*w);
    };
    click(command);
    desktop.onModal = nullptr;
    return rows;
  }
  static QStringList Column(const QList<QStringList>& rows, int column) {
    QStringList cells;
    // value() gives an empty text for a row that is too short, so a missing column fails the
    // comparison instead of stopping the program.
    for (const QStringList& row : rows) cells << row.value(column);
    return cells;
  }
  void chooseDay(const QDate& day) {
    part<QCalendarWidget>("calAppuntamenti")->setSelectedDate(day);
  }
};

TEST_F(DeadlineExportTest, ImminentDeadlinesOfTheCurrentYearSortedByDateAndTime) {
  // Today is 15 March 2026.
  appendDeadlines({At("20", "Marzo", "10", "00", "5", "FIVE"),   // imminent
                   At("14", "Marzo", "09", "00", "30", "PAST"),  // yesterday
                   At("16", "Marzo", "08", "15", "1", "TOMORROW"),
                   At("25", "Marzo", "09", "00", "9", "FAR"),
                   At("15", "Marzo", "18", "45", "0", "TODAY")});
  AppendToArchive(folder.file("2027.sca"), kDeadlineSize,
                  {At("10", "Gennaio", "09", "00", "20", "NEXT", "2027")});
  // The records were added after the window first showed; showing it again lets the reminder read
  // them before OK is clicked.
  showAgain();
  const QList<QStringList> rows = run("btnOK");
  // A deadline is listed from today up to as many days ahead as its notice. On 15 March, the 20th
  // with notice 5 is just in and the 25th with notice 9 is one day out; yesterday's is left out
  // despite its notice of 30.
  EXPECT_EQ(Column(rows, 11), (QStringList{"TODAY", "TOMORROW", "FIVE"}));
  // FIVE is the first in the file to qualify and gets 1, TOMORROW 2 and TODAY 3; skipped records
  // use up no number. Sorting then moves the rows with their numbers.
  EXPECT_EQ(Column(rows, 0), (QStringList{"3", "2", "1"}));  // counted as listed, in file order
  // The key is month, day, hour and minutes, two digits each, so 15 March at 18:45 is 03151845.
  // The fixed width makes the order of the texts the order in time within one year.
  EXPECT_EQ(Column(rows, 20), (QStringList{"03151845", "03160815", "03201000"}));
  ASSERT_EQ(rows[0].size(), 21);
}

// The third notice is not a number and ends the reading. The fourth deadline, due today, is
// therefore not reached, and the two rows found stay in file order because the sort has not run.
TEST_F(DeadlineExportTest, ADamagedRecordEndsTheImminentListWithTheRowsBeforeItUnsorted) {
  appendDeadlines({At("20", "Marzo", "10", "00", "5", "LATER"),
                   At("16", "Marzo", "08", "15", "1", "SOONER"),
                   At("17", "Marzo", "08", "15", "tre", "DAMAGED"),
                   At("15", "Marzo", "07", "00", "0", "UNREAD")});
  // The reminder stops at the same record, so "OK" stays as it was: the list opens directly.
  QList<QStringList> rows;
  desktop.onModal = [&](QDialog& shown) {
    // No other dialog is opened in this test, so the cast needs no check.
    auto& list = static_cast<ExportWindow&>(shown);
    for (int r = 0; r < list.grid()->model()->rowCount(); ++r) rows << GridRow(list, r);
  };
  ShowOnDemand<TfrmExpImminenti>(w);
  desktop.onModal = nullptr;
  EXPECT_EQ(Column(rows, 11), (QStringList{"LATER", "SOONER"}));
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(DeadlineExportTest, DayAndMonthFollowTheCalendarAndItsYearsFile) {
  appendDeadlines({At("05", "Marzo", "10", "00", "0", "M1")});
  QByteArray otherYear = At("05", "aprile", "09", "00", "0", "A2", "2027");
  QByteArray wrongYear = At("07", "Aprile", "08", "00", "0", "A3", "2027");
  RecordBuffer stray(TScadenzaRecord);
  // This record is due in April like the others, so its Anno field alone must keep it off the
  // month's list.
  stray.bytes() = wrongYear;
  stray.setText("Anno", QStringLiteral("2026"));  // in 2027's file, but of another year
  AppendToArchive(folder.file("2027.sca"), kDeadlineSize,
                  {otherYear, At("05", "APRILE", "07", "30", "0", "A1", "2027"), stray.bytes(),
                   At("06", "Aprile", "07", "00", "0", "A4", "2027"),
                   At("05", "Maggio", "07", "00", "0", "MAY", "2027")});
  chooseDay(QDate(2027, 4, 5));
  QList<QStringList> rows = run("btnGiorno");
  EXPECT_EQ(Column(rows, 11), (QStringList{"A1", "A2"}));
  // A2 comes first in the file and is numbered 1, but A1 at 07:30 precedes it in the sorted day.
  EXPECT_EQ(Column(rows, 0), (QStringList{"2", "1"}));
  rows = run("btnMese");
  EXPECT_EQ(Column(rows, 11), (QStringList{"A1", "A2", "A4"}));
  // The stray record lies between A1 and A4 and takes no number, so A4 is 3. The three spellings
  // of April all count as the same month.
  EXPECT_EQ(Column(rows, 0), (QStringList{"2", "1", "3"}));
  // A day without deadlines: no row at all, and the file has the header alone.
  chooseDay(QDate(2027, 4, 30));
  rows = run("btnGiorno", [](ExportWindow& w) { w.cmdEsportaClick(); });
  // The file exists here and no deadline matches, so the grid is emptied, unlike for a year that
  // has no file at all.
  EXPECT_TRUE(rows.isEmpty());
  EXPECT_EQ(ReadFileBytes(folder.file("Scadenze_Giornaliere.xls")),
            ExpectedSheet("Scadenze del giorno", kHeader, {}));
}

// Browsing the calendar to another month chooses the same day there (or the month's last):
// the day and month exports list what is on view, also when the window shows again.
TEST_F(DeadlineExportTest, DayAndMonthFollowTheMonthBrowsedTo) {
  appendDeadlines({At("30", "Novembre", "09", "00", "0", "NOV30"),
                   At("14", "Novembre", "09", "00", "0", "NOV14"),
                   At("31", "Dicembre", "09", "00", "0", "DEC31")});
  auto* calendar = part<QCalendarWidget>("calAppuntamenti");
  const auto previous = [calendar] {
    // Presses the calendar's own arrow, found by the object name Qt gives it, so the page changes
    // the way it does for a user.
    QTest::mouseClick(calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")),
                      Qt::LeftButton);
  };
  chooseDay(QDate(2026, 12, 31));
  EXPECT_EQ(Column(run("btnGiorno"), 11), (QStringList{"DEC31"}));
  previous();
  // November has no 31st, so the choice falls back to its last day.
  EXPECT_EQ(calendar->selectedDate(), QDate(2026, 11, 30));
  EXPECT_EQ(Column(run("btnGiorno"), 11), (QStringList{"NOV30"}));
  // NOV30 was stored first, yet the month is listed by date.
  EXPECT_EQ(Column(run("btnMese"), 11), (QStringList{"NOV14", "NOV30"}));
  showAgain();
  // The calendar keeps the month browsed to when the window shows again.
  EXPECT_EQ(calendar->monthShown(), 11);
  EXPECT_EQ(calendar->selectedDate(), QDate(2026, 11, 30));
}

TEST_F(DeadlineExportTest, AYearWithoutAFileKeepsTheTenDesignRows) {
  chooseDay(QDate(2029, 7, 1));
  const QList<QStringList> rows = run("btnMese", [](ExportWindow& w) { w.cmdEsportaClick(); });
  // With no file to read, the grid keeps the blank rows it was designed with, and the export
  // writes them as ten rows of twenty empty cells.
  EXPECT_EQ(rows.size(), 10);
  // Asking for the list creates the year's file, so the same request made again would no longer
  // meet a missing one.
  EXPECT_TRUE(QFile::exists(folder.file("2029.sca")));
  EXPECT_EQ(ReadFileBytes(folder.file("Scadenze_Mensili.xls")),
            ExpectedSheet("Scadenze del mese", kHeader, QList<QStringList>(10, QStringList(20))));
}

TEST_F(DeadlineExportTest, TheWholeYearInFileOrderWith19EscapedColumns) {
  // December is stored before January on purpose: this export must not sort.
  appendDeadlines({At("20", "Dicembre", "10", "00", "5", "LAST"),
                   At("02", "Gennaio", "08", "00", "0", "FIRST")});
  RecordBuffer third(TScadenzaRecord);
  // The markup characters here and the quotes and euro sign in the note are there to test the
  // escaping and the encoding of the sheet.
  third.bytes() = At("03", "Gennaio", "08", "00", "0", "R&D <1>");
  third.setText("Effettuata", QStringLiteral("Sì"));
  third.setText("Note", QStringLiteral("\"urgente\" €"));
  appendDeadlines({third.bytes()});
  openYear("2026");
  const QList<QStringList> rows = run("cmdEsporta", [](ExportWindow& w) { w.cmdEsportaClick(); });
  EXPECT_EQ(Column(rows, 11), (QStringList{"LAST", "FIRST", "R&D <1>"}));
  EXPECT_EQ(Column(rows, 0), (QStringList{"1", "2", "3"}));
  // The row number plus 19 columns.
  ASSERT_EQ(rows[0].size(), 20);
  // Builds an expected row of the sheet, indexed like kHeader and without the row number. The
  // texts are passed already escaped, since they are compared with the file and not with the grid.
  auto cells = [](const char* date, const char* plate, const char* done, const char* note) {
    QStringList c(19);
    c[0] = QString::fromUtf8(date);
    c[1] = QString::fromUtf8(date == std::string("20/12/2026") ? "10:00" : "08:00");
    c[10] = QString::fromUtf8(plate);
    c[14] = QStringLiteral("0,00");
    c[16] = QStringLiteral("No");
    c[17] = QString::fromUtf8(done);
    c[18] = QString::fromUtf8(note);
    return c;
  };
  const QByteArray bytes = ReadFileBytes(folder.file("Scadenzario_Manutenzioni.xls"));
  EXPECT_EQ(
      bytes,
      ExpectedSheet("Scadenzario Manutenzioni", std::span(kHeader).first(19),
                    {cells("20/12/2026", "LAST", "No", ""), cells("02/01/2026", "FIRST", "No", ""),
                     cells("03/01/2026", "R&amp;D &lt;1&gt;", "Sì", "&quot;urgente&quot; €")}));
  // Accented i and euro sign are written as the single bytes EC and 80, their Windows-1252 codes,
  // and not as UTF-8.
  EXPECT_TRUE(bytes.contains("S\xEC</td>"));
  EXPECT_TRUE(bytes.contains("&quot;urgente&quot; \x80</td>"));
  // The path is handed over between double quotes.
  EXPECT_EQ(desktop.opened, QStringList{'"' + folder.file("Scadenzario_Manutenzioni.xls") + '"'});

  const std::optional<QList<QStringList>> read =
      SheetAsLibreOfficeReadsIt(folder.file("Scadenzario_Manutenzioni.xls"));
  // The bytes have been checked by now, so a machine without LibreOffice skips just the reading
  // back.
  if (!read) GTEST_SKIP() << "LibreOffice is not installed";
  // The header and three deadlines. Read back, the escaped characters are plain again and the cost
  // keeps its comma and both decimals.
  ASSERT_EQ(read->size(), 4);
  EXPECT_EQ((*read)[0].value(0), "Data scadenza");
  EXPECT_EQ((*read)[3].value(10), "R&D <1>");
  EXPECT_EQ((*read)[3].value(18), "\"urgente\" €");
  EXPECT_EQ((*read)[1].value(14), "0,00");
}

TEST_F(DeadlineExportTest, TheListedExportsShareOneHelpPageAndTheWholeYearHasItsOwn) {
  // The lengths and paragraph counts pin the help texts, so a changed page needs its numbers
  // changed here as well.
  EXPECT_EQ(HelpText(HelpTopics::Scadenze).size(), 1011);
  EXPECT_EQ(HelpParagraphs(HelpTopics::Scadenze).size(), 5);
  EXPECT_EQ(HelpText(HelpTopics::ExpScadenzario).size(), 707);
  EXPECT_EQ(HelpParagraphs(HelpTopics::ExpScadenzario).size(), 3);
  EXPECT_EQ(HelpText(HelpTopics::Scadenzario).size(), 4289);
  EXPECT_EQ(HelpParagraphs(HelpTopics::Scadenzario).size(), 10);
  QStringList titles;
  // The hook runs twice for each export: first for the export window, where it asks for help, then
  // for the help dialog opened from within that call, where the cast fails and the title is
  // collected.
  desktop.onModal = [&](QDialog& shown) {
    if (auto* exp = qobject_cast<ExportWindow*>(&shown))
      exp->cmdGuidaClick();
    else if (auto* heading = shown.findChild<QLabel*>("lblTitolo"))
      titles << heading->text();
  };
  click("btnGiorno");
  openYear("2026");
  click("cmdEsporta");
  desktop.onModal = nullptr;
  EXPECT_EQ(titles, (QStringList{"Visualizzazione scadenze",
                                 "Esportazione archivio scadenzario manutenzioni in Microsoft "
                                 "Excel"}));
}

}  // namespace
