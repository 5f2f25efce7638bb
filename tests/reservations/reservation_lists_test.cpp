// The reservation finder, the export and the day, month and year summaries of the open year:
// what they list, in which order, what a pick loads and what the spreadsheet file holds.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "common/months.h"
#include "common/ui/message_box.h"
#include "customers/customer_record.h"
#include "customers/frm_trova_clienti.h"
#include "fleet/frm_trova_flotta.h"
#include "fleet/vehicle_record.h"
#include "reservation_window.h"
#include "reservations/frm_exp_prenotazioni.h"
#include "reservations/frm_riep_prenotazioni.h"
#include "reservations/frm_trova_prenotazioni.h"
#include "support/archive_faults.h"
#include "support/archive_records.h"
#include "support/export_sheet.h"
#include "support/libreoffice.h"
#include "support/result_list_driver.h"

namespace {

// Holds what varies between the reservations of these tests; add() fills in the rest. The year
// comes last with a default, so a list of five values means 2024, while a sixth, such as "2023",
// puts a reservation of another year into the open archive.
struct Pickup {
  const char* day;
  const char* month;  // as stored
  const char* hour;
  const char* minutes;
  const char* customer;
  const char* year = "2024";
};

// Each test writes its records straight into the archive file, sets what is to be done in the next
// modal window, and then clicks the editor's command that opens it. Records must therefore be
// added before the click.
class ReservationListsTest : public ReservationWindowTest {
 protected:
  // A reservation as the editor stores it, with the dates built from its day and month.
  void add(const Pickup& p) {
    // The date text is derived from the same day and month that are stored on their own, so the
    // two agree: "07", "Marzo" and "2024" give "07/03/2024".
    const QString date = QString::fromUtf8(p.day) + "/" + MonthNumberOf(p.month) + "/" + p.year;
    const std::string dateText = date.toStdString();
    // An empty hour and empty minutes leave a lone ":", which the annual summary's sheet then
    // shows as the time of that row.
    const std::string time = std::string(p.hour) + ":" + p.minutes;
    // The return is always at 20:00 on the pick-up day and the vehicle is always the same, which
    // lets SheetRow() hold those cells as constants. Records are appended, so the order of the
    // add() calls gives the numbers shown in the grids, counted from 1. The date and time are
    // named strings because the record takes pointers into them, which must stay valid until it is
    // built.
    AppendToArchive(archivePath(), kReservationSize,
                    {RecordOf(TPrenotazioneRecord, {{"GiornoRit", p.day},
                                                    {"MeseRit", p.month},
                                                    {"AnnoRit", p.year},
                                                    {"DataRit", dateText.c_str()},
                                                    {"OreRit", p.hour},
                                                    {"MinutiRit", p.minutes},
                                                    {"OraRit", time.c_str()},
                                                    {"GiornoRic", p.day},
                                                    {"MeseRic", p.month},
                                                    {"AnnoRic", p.year},
                                                    {"DataRic", dateText.c_str()},
                                                    {"OreRic", "20"},
                                                    {"MinutiRic", "00"},
                                                    {"OraRic", "20:00"},
                                                    {"Veicolo", "Auto"},
                                                    {"Marca", "Fiat"},
                                                    {"Modello", "Panda"},
                                                    {"Targa", "AB123CD"},
                                                    {"Cliente", p.customer},
                                                    {"Email", "x@y.it"}})});
  }
  // A month name without a number gives "00", so the date keeps its three parts instead of losing
  // the middle one.
  static QString MonthNumberOf(const char* month) {
    const QString number = MonthNumberText(QString::fromUtf8(month));
    return number.isEmpty() ? QStringLiteral("00") : number;
  }
  // The customers of the grid's rows, and their "N." numbers.
  static QStringList Customers(const ExportWindow& w) {
    QStringList names;
    // Column 0 of the grid is the record number, so the customer is at 11 here but at 10 in the
    // sheet, which leaves the number out. An empty row gives an empty name, so the list is as long
    // as the grid.
    for (int r = 0; r < w.grid()->model()->rowCount(); ++r) names << GridRow(w, r).value(11);
    return names;
  }
  static QStringList Numbers(const ExportWindow& w) {
    QStringList numbers;
    for (int r = 0; r < w.grid()->model()->rowCount(); ++r) numbers << GridRow(w, r).value(0);
    return numbers;
  }
  // Runs a summary as the editor's command does.
  template <class W>
  void runSummary(const char* command, const std::function<void(W&)>& act) {
    // The action has to be in place before the click, because the command opens the window modally
    // and the action runs while it is up. The handler is cleared afterwards so that it cannot act
    // on a later window.
    WhileShown<W>(desktop, act);
    click(command);
    desktop.onModal = nullptr;
  }
  static void choose(ExportWindow& w, int dayIndex, int monthIndex) {
    // Indexes count from 0: 6 and 2 choose "07" and March. A negative day index skips the day box
    // altogether, as the monthly summary is chosen by month alone.
    if (dayIndex >= 0) Part<QComboBox>(w, "cboGiorno")->setCurrentIndex(dayIndex);
    Part<QComboBox>(w, "cboSelezione")->setCurrentIndex(monthIndex);
    Press(w, "btnVisualizza");
  }
  // The export and the summaries write under this same name, so after several exports in one test
  // these are the bytes of the last one.
  QByteArray sheet() { return ReadFileBytes(folder.file("Prenotazioni_Veicoli.xls")); }
};

// Two of the three records give the same line, so the text of a line cannot tell which record was
// picked. The test checks that the record number travels with the line, through loading and
// saving.
TEST_F(ReservationListsTest, TheFinderListsTheOpenYearAndLoadsTheChosenReservation) {
  add({"07", "Marzo", "09", "05", "Rossi Mario"});
  add({"01", "Aprile", "10", "00", "Bianchi Anna"});
  add({"07", "Marzo", "09", "05", "Rossi Mario"});  // the same line as the first
  // Another year's reservation stays out of the 2024 search.
  AppendToArchive(folder.file("2023.car"), kReservationSize,
                  {RecordOf(TPrenotazioneRecord, {{"Cliente", "Altro Anno"}})});

  WhileShown<TfrmTrovaPrenotazioni>(desktop, [&](TfrmTrovaPrenotazioni& f) {
    EXPECT_EQ(f.windowTitle(), " Trova prenotazioni veicoli in archivio");
    EXPECT_EQ(f.lblMemory()->text(), "prenotazioni");
    Search(f);
    const QStringList lines = Lines(f);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente riepilogo contiene 3 schede.");
    // Lines have a fixed width, whatever the length of the names in them.
    for (const QString& line : lines) EXPECT_EQ(line.size(), 151);
    EXPECT_TRUE(lines[0].contains("Bianchi Anna"));
    Press(f, "btnStampa");
    ASSERT_EQ(desktop.printed.size(), 1);
    EXPECT_EQ(desktop.printed[0].lines("txtTitolo"), QStringList{"Riepilogo prenotazioni veicoli"});
    DoubleClick(f, 2);
  });
  click("cmdTrova");
  desktop.onModal = nullptr;
  // The line chosen was the third record's: its number comes with it.
  EXPECT_EQ(position(), "3");
  // The list includes a field the record leaves empty, which must be empty on the card as well.
  const std::pair<const char*, const char*> loaded[] = {
      {"txtGiornoRit", "07"},       {"txtMeseRit", "Marzo"}, {"lblAnnoRit", "2024"},
      {"lblDataRit", "07/03/2024"}, {"txtOreRit", "09"},     {"txtMinutiRit", "05"},
      {"lblOraRit", "09:05"},       {"txtGiornoRic", "07"},  {"lblDataRic", "07/03/2024"},
      {"lblOraRic", "20:00"},       {"txtVeicolo", "Auto"},  {"txtMarca", "Fiat"},
      {"txtModello", "Panda"},      {"txtTarga", "AB123CD"}, {"txtCliente", "Rossi Mario"},
      {"txtEmail", "x@y.it"},       {"txtSedeRit", ""}};
  for (const auto& [name, value] : loaded) EXPECT_EQ(text(name), value) << name;

  // A save now overwrites the record it came from.
  set("txtCliente", "Verdi Luca");
  click("cmdSalva");
  // The size is still that of three records, so the save replaced one and appended none.
  EXPECT_EQ(archive().size(), 3 * kReservationSize);
  // Indexes count from 0 here, so 2 is record 3. Record 1 had the same content and must keep its
  // customer.
  EXPECT_EQ(stored(2, "Cliente"), "Verdi Luca");
  EXPECT_EQ(stored(0, "Cliente"), "Rossi Mario");
}

// Nothing is added first, so the search itself has to bring the year's file into being, and do so
// without any message.
TEST_F(ReservationListsTest, TheFinderOnAYearWithoutFileCreatesItAndListsNothing) {
  WhileShown<TfrmTrovaPrenotazioni>(desktop, [&](TfrmTrovaPrenotazioni& f) {
    Search(f, {{"txtMarca", "fiat"}});
    EXPECT_TRUE(Lines(f).isEmpty());
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente riepilogo contiene 0 schede.");
  });
  click("cmdTrova");
  desktop.onModal = nullptr;
  EXPECT_TRUE(QFileInfo::exists(archivePath()));
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// The last column, the sort key, belongs to the summaries only; the plain export uses the first
// 18. The grids have one column more in front, the record number, hence 19 columns in the export's
// grid and 20 in a summary's.
const SheetHeaderCell kHeader[] = {
    {"Data partenza", "150"},
    {"Ora partenza", "150"},
    {"Sede partenza", "250"},
    {"Tipo veicolo", "250"},
    {"Marca", "250"},
    {"Modello", "250"},
    {"Colore", "250"},
    {"Alimentazione", "250"},
    {"Targa", "200"},
    {"Posti", "200"},
    {"Cliente", "250"},
    {"Codice fiscale", "200"},
    {"Tel. preferenziale", "200"},
    {"Tel. cellulare", "200"},
    {"E-mail", "250"},
    {"Data rientro", "150"},
    {"Ora rientro", "150"},
    {"Sede rientro", "250"},
    {"Codice Univoco", "150"},
};

// The cells expected for a record written by add(), in the order of kHeader. Without a key the row
// has the 18 cells of the plain export, with one the 19 of a summary.
QStringList SheetRow(const char* date, const char* time, const char* customer,
                     const char* key = nullptr) {
  // The date stands twice because add() sets the return on the pick-up day; the empty cells are
  // fields add() never fills.
  QStringList cells = {date, time,     "", "Auto", "Fiat", "Panda",  "",   "",      "AB123CD",
                       "",   customer, "", "",     "",     "x@y.it", date, "20:00", ""};
  if (key) cells << key;
  return cells;
}

// The March reservation is stored before the January one and must stay first: unlike the
// summaries, the export does not sort.
TEST_F(ReservationListsTest, TheExportListsEveryReservationInFileOrder) {
  add({"07", "Marzo", "09", "05", "Rossi & Figli"});
  add({"01", "Gennaio", "10", "00", "Bianchi Anna"});
  WhileShown<TfrmExpPrenotazioni>(desktop, [&](TfrmExpPrenotazioni& w) {
    EXPECT_EQ(w.windowTitle(), " Esporta archivio prenotazioni veicoli");
    ASSERT_EQ(w.grid()->model()->columnCount(), 19);
    EXPECT_EQ(Numbers(w), (QStringList{"1", "2"}));
    // Sede partenza, Posti, Cliente, Ora rientro and Sede rientro may be edited.
    const QAbstractItemModel* model = w.grid()->model();
    // The check starts at 1, leaving out the column of the record numbers.
    for (int c = 1; c < 19; ++c)
      EXPECT_EQ(bool(model->flags(model->index(0, c)) & Qt::ItemIsEditable),
                c == 3 || c == 10 || c == 11 || c == 17 || c == 18)
          << c;
    // Grid column 10 is "Posti", which is cell 9 of the sheet row. The edit is made before the
    // export to show that the file takes the text of the grid, not that of the archive.
    w.grid()->model()->setData(model->index(1, 10), "4");
    w.cmdEsportaClick();
  });
  click("cmdEsporta");
  desktop.onModal = nullptr;
  QStringList edited = SheetRow("01/01/2024", "10:00", "Bianchi Anna");
  edited[9] = "4";
  // Cells stand in the file as escaped text.
  EXPECT_EQ(sheet(), ExpectedSheet("Prenotazioni Veicoli", std::span(kHeader, 18),
                                   {SheetRow("07/03/2024", "09:05", "Rossi &amp; Figli"), edited}));
  // The archive still has just its two records after the edit and the export.
  EXPECT_EQ(archive().size(), 2 * kReservationSize);
}

// The sort key is month, day, hour and minutes joined as text: 15 January at 08:00 gives
// "01150800". Without a time the key stops at "0307", and a shorter text sorts before a longer one
// that begins with it, such as "03070905". The year is not in the key, so the 2023 record has to
// be dropped by a check of its own.
TEST_F(ReservationListsTest, TheAnnualSummaryListsTheYearInPickUpOrder) {
  add({"07", "Marzo", "09", "05", "C"});
  add({"15", "Gennaio", "08", "00", "A"});
  add({"07", "Marzo", "", "", "B"});  // no time: before every time of that day
  add({"07", "Marzo", "09", "05", "D"});
  add({"02", "Febbraio", "10", "00", "Altro anno", "2023"});
  runSummary<TfrmRiepAnnualePren>("cmdRiepAnnuale", [&](TfrmRiepAnnualePren& w) {
    EXPECT_EQ(w.windowTitle(), " Riepilogo annuale prenotazioni veicoli");
    // There is nothing to choose for a whole year, so this window has no selection panel and lists
    // as soon as it is shown.
    EXPECT_EQ(w.panAnno(), nullptr);
    ASSERT_EQ(w.grid()->model()->columnCount(), 20);
    EXPECT_EQ(w.grid()->model()->headerData(19, Qt::Horizontal).toString(), "Codice Univoco");
    // C and D share their key: they stand as the sort leaves them, D first.
    EXPECT_EQ(Customers(w), (QStringList{"A", "B", "D", "C"}));
    // The numbers are positions in the file, not in the sorted list: A was added second and so
    // keeps 2.
    EXPECT_EQ(Numbers(w), (QStringList{"2", "3", "4", "1"}));
    EXPECT_EQ(GridRow(w, 0).value(19), "01150800");
    EXPECT_EQ(GridRow(w, 1).value(19), "0307");
    w.cmdEsportaClick();
  });
  const QList<QStringList> rows = {SheetRow("15/01/2024", "08:00", "A", "01150800"),
                                   SheetRow("07/03/2024", ":", "B", "0307"),
                                   SheetRow("07/03/2024", "09:05", "D", "03070905"),
                                   SheetRow("07/03/2024", "09:05", "C", "03070905")};
  EXPECT_EQ(sheet(), ExpectedSheet("Prenotazioni Veicoli", kHeader, rows));
}

// With no records the grid keeps its ten blank rows, and the export writes them out as ten rows of
// 19 empty cells. No notice appears, unlike in the daily summary of an empty archive.
TEST_F(ReservationListsTest, TheAnnualSummaryOfAnEmptyArchiveKeepsTenEmptyRows) {
  runSummary<TfrmRiepAnnualePren>("cmdRiepAnnuale", [&](TfrmRiepAnnualePren& w) {
    EXPECT_EQ(w.grid()->model()->rowCount(), 10);
    w.cmdEsportaClick();
  });
  EXPECT_EQ(sheet(), ExpectedSheet("Prenotazioni Veicoli", kHeader,
                                   QList<QStringList>(10, QStringList(19))));
  EXPECT_TRUE(messageTexts().filter("Nessuna").isEmpty());
}

// The month is stored as "marzo" and as "Marzo" while the box offers names in capitals, so an
// exact comparison would miss both. The 2023 record has the right month and must still stay out.
TEST_F(ReservationListsTest, TheMonthlySummaryComparesTheMonthWithoutRegardToCase) {
  add({"20", "marzo", "11", "00", "Minuscolo"});
  add({"07", "Marzo", "09", "05", "Maiuscolo"});
  add({"07", "Aprile", "09", "05", "Aprile"});
  add({"07", "Marzo", "09", "05", "Altro anno", "2023"});
  runSummary<TfrmRiepMensilePren>("cmdRiepMensile", [&](TfrmRiepMensilePren& w) {
    EXPECT_EQ(w.lblAnno()->text(), "2024");
    EXPECT_TRUE(w.panAnno()->isVisible());
    EXPECT_EQ(Part<QLabel>(w, "lblApri")->text(),
              "Selezionare un mese dell'anno e premere Visualizza.");
    auto* months = Part<QComboBox>(w, "cboSelezione");
    EXPECT_EQ(months->currentText(), "GENNAIO");
    EXPECT_EQ(months->count(), 12);
    choose(w, -1, 2);
    // The selection panel gives way to the grid once a list has been made.
    EXPECT_FALSE(w.panAnno()->isVisible());
    EXPECT_EQ(Customers(w), (QStringList{"Maiuscolo", "Minuscolo"}));
    EXPECT_EQ(Numbers(w), (QStringList{"2", "1"}));
  });
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// The first case also checks the order within a day: 08:15 comes before 09:00 although it was
// added later. The other two choose days that do not exist; since the archive has records, they
// give an empty grid without a notice.
TEST_F(ReservationListsTest, TheDailySummaryListsOneDayAndNothingForADayTheMonthLacks) {
  add({"30", "Aprile", "09", "00", "Trenta"});
  add({"30", "Aprile", "08", "15", "Prima"});
  add({"29", "Aprile", "08", "00", "Altro giorno"});
  const struct {
    int day;    // item index
    int month;  // item index
    QStringList customers;
  } cases[] = {
      {29, 3, {"Prima", "Trenta"}},
      {30, 3, {}},  // 31 April
      {29, 1, {}},  // 30 February
  };
  for (const auto& c : cases) {
    // The window is opened anew for each case, so the day box starts from "01" every time.
    runSummary<TfrmRiepGiornalieroPren>("cmdRiepGiornaliero", [&](TfrmRiepGiornalieroPren& w) {
      EXPECT_EQ(Part<QComboBox>(w, "cboGiorno")->currentText(), "01");
      EXPECT_EQ(Part<QComboBox>(w, "cboGiorno")->count(), 31);
      EXPECT_EQ(Part<QLabel>(w, "lblApri")->text(),
                "Selezionare un giorno e un mese dell'anno e premere Visualizza.");
      choose(w, c.day, c.month);
      EXPECT_FALSE(w.panAnno()->isVisible());
      EXPECT_EQ(Customers(w), c.customers) << c.day;
      // Only the empty days are exported, so the sheet read after the loop comes from one of them.
      if (c.customers.isEmpty()) w.cmdEsportaClick();
    });
  }
  EXPECT_TRUE(messageTexts().filter("Nessuna").isEmpty());
  // An empty day exports the header row only.
  EXPECT_EQ(sheet(), ExpectedSheet("Prenotazioni Veicoli", kHeader, {}));
}

// An archive with no records at all is told apart from a day without reservations: the notice
// appears and the panel stays for another choice. Choosing twice shows that the notice is given on
// every try, hence two messages.
TEST_F(ReservationListsTest, AnArchiveWithoutRecordsKeepsTheSelectionWithANotice) {
  runSummary<TfrmRiepGiornalieroPren>("cmdRiepGiornaliero", [&](TfrmRiepGiornalieroPren& w) {
    choose(w, 0, 0);
    EXPECT_TRUE(w.panAnno()->isVisible());
    EXPECT_EQ(desktop.messages.size(), 1);
    choose(w, 0, 0);
    EXPECT_TRUE(w.panAnno()->isVisible());
  });
  EXPECT_EQ(messageTexts(), QStringList(2, "Nessuna prenotazione trovata."));
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Info);
}

// Runs each summary against each kind of archive fault. What was read before the fault stays in
// the grid, but the export must refuse it and leave no file behind.
TEST_F(ReservationListsTest, ASummaryNotReadToItsEndShowsTheAccessErrorAndTheRowsRead) {
  // Every reservation is picked up on 07 March 2024, so each summary lists them all.
  const struct {
    const char* command;
    // A plain function pointer is enough because the lambdas capture nothing; choose() is static,
    // so they can call it without the fixture.
    void (*show)(ExportWindow& w);  // what makes the grid; nullptr: the showing
  } summaries[] = {
      {"cmdRiepGiornaliero", [](ExportWindow& w) { choose(w, 6, 2); }},
      {"cmdRiepMensile", [](ExportWindow& w) { choose(w, -1, 2); }},
      {"cmdRiepAnnuale", nullptr},
  };
  for (const auto& summary : summaries) {
    for (const ArchiveFault& fault : kArchiveFaults) {
      SCOPED_TRACE(std::string(summary.command) + ", " + fault.name);
      const ArchiveFaultCase archive(
          fault, archivePath(), kReservationSize,
          [](const QString& key) { return ReservationOf(key.toUtf8().constData()); });
      // Messages add up over the test, so they are cleared to make the counts below those of this
      // case alone.
      desktop.messages.clear();
      QStringList customers;
      // The fault is set before the window opens, because the annual summary reads while it is
      // being shown, before the action runs.
      archive.arm();
      runSummary<ExportWindow>(summary.command, [&](ExportWindow& w) {
        if (summary.show) summary.show(w);
        // Lifted as soon as the list is made, so the second error below comes from the export
        // refusing a partial grid, not from a new fault.
        archive.disarm();
        EXPECT_EQ(messageTexts(), QStringList{ArchiveAccessError});
        // The choice stays for another try; the grid keeps what was read (the empty design
        // rows when nothing was).
        if (w.panAnno()) {
          EXPECT_TRUE(w.panAnno()->isVisible());
        }
        customers = Customers(w);
        // Blank rows give empty names; without them only the records really read are compared.
        customers.removeAll(QString());
        // A grid read in part is not exported as if it were whole.
        w.cmdEsportaClick();
      });
      // Also lifts the fault when the window never came up and the action did not run.
      archive.disarm();
      archive.expectLinesReadBefore(customers);
      // One error comes from the reading and one from the refused export.
      EXPECT_EQ(messageTexts(), QStringList(2, ArchiveAccessError));
      for (const RecordedMessage& m : desktop.messages) EXPECT_EQ(m.kind, BoxKind::Plain);
      // The folder is shared by all the rounds, so a file written in any of them would be found
      // here.
      EXPECT_FALSE(QFileInfo::exists(folder.file("Prenotazioni_Veicoli.xls")));
      archive.expectArchiveUntouched();
    }
  }
}

// An independent reader checks what the byte comparisons cannot: that the sheet opens and that the
// escaped "&" comes back as a single character.
TEST_F(ReservationListsTest, LibreOfficeReadsTheSummaryBack) {
  if (!LibreOfficeInstalled()) GTEST_SKIP() << "LibreOffice is not installed";
  add({"07", "Marzo", "09", "05", "Rossi & Figli"});
  runSummary<TfrmRiepAnnualePren>("cmdRiepAnnuale",
                                  [&](TfrmRiepAnnualePren& w) { w.cmdEsportaClick(); });
  const auto read = SheetAsLibreOfficeReadsIt(folder.file("Prenotazioni_Veicoli.xls"));
  // Must stop the test on failure, as the result is dereferenced next.
  ASSERT_TRUE(read.has_value());
  const QList<QStringList>& cells = *read;
  ASSERT_GE(cells.size(), 2);
  EXPECT_EQ(cells[0].value(18), "Codice Univoco");
  EXPECT_EQ(cells[1].value(10), "Rossi & Figli");
  // The leading zero survives only if the key is read as text and not as a number.
  EXPECT_EQ(cells[1].value(18), "03070905");
}

}  // namespace

namespace {

// The customer and vehicle pickers opened from the card fill the card's own components.
TEST_F(ReservationListsTest, ThePickersFillTheReservationCard) {
  // Surname and first name are separate fields in the customer archive; the card joins them as
  // "Rossi Mario".
  AppendToArchive(folder.file(kCustomerArchive), kCustomerLayout.size(),
                  {RecordOf(kCustomerLayout, {{"Cognome", "Rossi"},
                                              {"Nome", "Mario"},
                                              {"CodFisc", "RSSMRA80A01H501U"},
                                              {"Recapito", "06 123456"},
                                              {"TelCel", "347 7654321"},
                                              {"Email", "m.rossi@posta.test"}})});
  AppendToArchive(folder.file(kVehicleArchive), TAutomezzoRecord.size(),
                  {RecordOf(TAutomezzoRecord, {{"Veicolo", "Autovettura"},
                                               {"Marca", "Fiat"},
                                               {"Modello", "Panda"},
                                               {"Colore", "Blu"},
                                               {"Alimentazione", "GPL"},
                                               {"Targa", "AB123CD"},
                                               {"Posti", "5"}})});
  // The pickers are used on a new card, so what it shows afterwards can come only from them.
  click("cmdNuovo");
  WhileShown<TfrmTrovaClienti>(desktop, [](TfrmTrovaClienti& f) {
    Search(f);
    DoubleClick(f, 0);
  });
  click("impCliente");
  // Set only after the first picker has closed, since one handler serves one window at a time.
  WhileShown<TfrmTrovaFlotta>(desktop, [](TfrmTrovaFlotta& f) {
    Search(f);
    DoubleClick(f, 0);
  });
  click("impVeicolo");
  desktop.onModal = nullptr;
  // The last entry checks that the card has no record number yet: picking a customer and a vehicle
  // stores nothing.
  const std::pair<const char*, const char*> filled[] = {
      {"txtCliente", "Rossi Mario"},
      {"txtCodFisc", "RSSMRA80A01H501U"},
      {"txtRecapito", "06 123456"},
      {"txtTelCel", "347 7654321"},
      {"txtEmail", "m.rossi@posta.test"},
      {"txtVeicolo", "Autovettura"},
      {"txtMarca", "Fiat"},
      {"txtModello", "Panda"},
      {"txtColore", "Blu"},
      {"txtAlimentazione", "GPL"},
      {"txtTarga", "AB123CD"},
      {"txtPosti", "5"},
      {"lblPosizione", ""},
  };
  for (const auto& [name, value] : filled) EXPECT_EQ(text(name), value) << name;
}

}  // namespace
