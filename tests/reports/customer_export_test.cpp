// The customer export "Clienti.xls": the grid filled from the archive, the file byte for byte,
// the questions, and the failures.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <cerrno>
#include <functional>

#include "common/cp1252.h"
#include "common/record_file.h"
#include "common/spreadsheet.h"
#include "common/ui/dialogs/help.h"
#include "common/whole_file.h"
#include "customers/customer_record.h"
#include "customers/frm_exp_clienti.h"
#include "support/export_sheet.h"
#include "support/fake_desktop.h"
#include "support/files.h"
#include "support/libreoffice.h"
#include "support/print.h"

namespace {

// The 25 columns of the file, in file order, each with its title and width. The order must match
// the column numbers given to Cells, so a column added or moved here changes the numbers in the
// tests too.
const SheetHeaderCell kHeader[] = {
    {"Cliente", "250"},
    {"Denominazione Ditta", "250"},
    {"Sesso", "150"},
    {"Telefono preferenziale", "250"},
    {"Indirizzo di residenza", "300"},
    {"Comune di residenza", "250"},
    {"CAP", "180"},
    {"Tel. casa", "250"},
    {"Tel. ufficio", "250"},
    {"Tel. cellulare", "250"},
    {"Indirizzo PEC", "250"},
    {"E-mail", "250"},
    {"Codice fiscale", "250"},
    {"Partita IVA", "250"},
    {"Carta di credito n.", "300"},
    {"IBAN", "300"},
    {"Tipo patente", "200"},
    {"Numero patente", "200"},
    {"Ente rilascio", "250"},
    {"Data rilascio", "200"},
    {"Data scadenza", "200"},
    {"Conducente supplementare", "300"},
    {"Questioni in sospeso", "300"},
    {"Note", "300"},
    {"Codice Destinatario", "200"},
};

// The document as the spreadsheet program expects it.
QByteArray ExpectedDocument(const QList<QStringList>& rows) {
  // The cell texts go in as the file should hold them, so a caller passes "&amp;" where the
  // customer typed "&".
  return ExpectedSheet("Riepilogo Clienti", kHeader, rows);
}

// 25 cells, empty but those given (1-based file columns).
QStringList Cells(std::initializer_list<std::pair<int, const char*>> given) {
  // The size equals the number of entries in kHeader. Columns count from 1, so {24, "ok"} lands at
  // index 23; a column outside 1 to 25 would index past the list. File column n is also grid
  // column n, because the grid puts its "N." column at index 0.
  QStringList cells(25);
  for (const auto& [column, text] : given) cells[column - 1] = QString::fromUtf8(text);
  return cells;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own folder and its
// own record of messages and answers. A test prepares the archive, drives the window through run,
// and then compares the file left in the folder.
class CustomerExportTest : public ::testing::Test {
 protected:
  // Adds one record to the archive in the test's folder. Fields are given by their layout names,
  // and those left out stay empty in the export. Call it before run, since a window already open
  // has taken its row count.
  void addCustomer(RecordFields fields) {
    AppendRecord(folder.file(QString::fromUtf8(kCustomerArchive)), kCustomerLayout, fields);
  }
  // Opens the window as its caller does; `use` runs while it is shown.
  void run(const std::function<void(TfrmExpClienti&)>& use) { RunExportWindow(desktop, use); }
  static QStringList gridRow(TfrmExpClienti& w, int row) { return GridRow(w, row); }

  // Reads from disk at each call, so it gives what the latest export left there.
  QByteArray file() { return ReadFileBytes(folder.file(QStringLiteral("Clienti.xls"))); }

  // Customers "Cliente<i>" with the note "nota <i>", written straight into the archive.
  void writeCustomers(int count) {
    // The whole archive is built in memory and written in one go, which replaces what was there.
    // This keeps thousands of customers cheap compared with one append per record.
    QByteArray bytes;
    RecordBuffer record(kCustomerLayout);
    for (int i = 0; i < count; ++i) {
      // The buffer is reused, so it is zeroed first; otherwise a record would begin with the bytes
      // of the one before it.
      record.bytes().fill('\0');
      record.setText("Cognome", QStringLiteral("Cliente%1").arg(i));
      record.setText("Note", QStringLiteral("nota %1").arg(i));
      bytes += record.bytes();
    }
    // GoogleTest allows a fatal assertion only in a function returning void, so the helper returns
    // nothing.
    ASSERT_TRUE(WriteFileBytes(folder.file(QString::fromUtf8(kCustomerArchive)), bytes));
  }

  // Stands in for the user and the system: answers are set before a run, and the messages shown
  // and the files opened are read from it afterwards. Messages pile up across runs until a test
  // clears them.
  FakeDesktop desktop;
  TempProgramFolder folder;
};

TEST_F(CustomerExportTest, AnEmptyArchiveExportsTenEmptyRows) {
  run([&](TfrmExpClienti& w) {
    EXPECT_EQ(w.objectName(), QStringLiteral("frmExpClienti"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Esporta archivio clienti in Microsoft Excel"));
    const QAbstractItemModel* model = w.grid()->model();
    EXPECT_EQ(model->rowCount(), 10);
    // The "N." column plus the 25 columns of the file.
    EXPECT_EQ(model->columnCount(), 26);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    EXPECT_EQ(model->headerData(25, Qt::Horizontal).toString(),
              QStringLiteral("Codice Destinatario"));
    // The grid has widths of its own: the note column is 350 here but 300 in kHeader, so changing
    // one does not change the other.
    EXPECT_EQ(w.grid()->columnWidth(1), 250);
    EXPECT_EQ(w.grid()->columnWidth(24), 350);
    w.cmdEsportaClick();
  });
  // The missing archive is created empty.
  EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Clienti.pro"))));
  // The ten blank rows of the grid are exported as rows too, each with 25 empty cells and without
  // the row number.
  EXPECT_EQ(file(), ExpectedDocument(QList<QStringList>(10, Cells({}))));
  // The document is one unbroken line, so a line break added to the markup for readability would
  // fail here.
  EXPECT_FALSE(file().contains('\n'));
  EXPECT_FALSE(file().contains('\r'));
}

TEST_F(CustomerExportTest, OneRowPerRecordInFileOrder) {
  // Nearly all fields get a distinct value, so two swapped columns show up in the comparison. The
  // card's expiry, the birth data and Ricontatta are filled as well, although no column of the
  // file holds them: they must not appear.
  addCustomer({{"Cognome", "Rossi"},
               {"Nome", "Mario"},
               {"Ditta", "Rossi Srl"},
               {"Sesso", "M"},
               {"Recapito", "333"},
               {"IndirizzoRes", "Via Po 1"},
               {"ComuneRes", "Torino"},
               {"ProvRes", "TO"},
               {"CapRes", "10100"},
               {"TelCasa", "011"},
               {"TelUff", "012"},
               {"TelCel", "347"},
               {"Pec", "R@PEC.IT"},
               {"Email", "r@x.it"},
               {"CodFisc", "RSSMRA"},
               {"PartitaIva", "0123"},
               {"Carta", "4111"},
               {"ScadeCarta", "12/27"},
               {"Iban", "IT60"},
               {"TipoPat", "B"},
               {"NumPat", "TO1"},
               {"EnteRil", "MCTC"},
               {"DataRil", "01/01/2020"},
               {"DataSca", "01/01/2030"},
               {"Conducente", "Anna"},
               {"Questioni", "nessuna"},
               {"Note", "ok"},
               {"CodiceDest", "ABC1234"},
               {"DataNasc", "01/01/1970"},
               {"ComuneNasc", "Asti"},
               {"ProvNasc", "AT"},
               {"Ricontatta", "Sì"}});
  // Two cells are joined from two fields each: surname and first name give "Rossi Mario", town and
  // province give "Torino TO". The others carry a single field unchanged.
  const QStringList first = Cells(
      {{1, "Rossi Mario"}, {2, "Rossi Srl"}, {3, "M"},        {4, "333"},   {5, "Via Po 1"},
       {6, "Torino TO"},   {7, "10100"},     {8, "011"},      {9, "012"},   {10, "347"},
       {11, "R@PEC.IT"},   {12, "r@x.it"},   {13, "RSSMRA"},  {14, "0123"}, {15, "4111"},
       {16, "IT60"},       {17, "B"},        {18, "TO1"},     {19, "MCTC"}, {20, "01/01/2020"},
       {21, "01/01/2030"}, {22, "Anna"},     {23, "nessuna"}, {24, "ok"},   {25, "ABC1234"}});
  run([&](TfrmExpClienti& w) {
    // When the variable names a folder, a picture of the window is saved there for a person to
    // look at. No expectation depends on it.
    const QString look = QString::fromLocal8Bit(qgetenv("MOVIRA_LOOK_DIR"));
    if (!look.isEmpty()) w.grab().save(look + QStringLiteral("/esporta_clienti.png"));
    EXPECT_EQ(w.grid()->model()->rowCount(), 1);
    // A grid row is the row number followed by the same 25 texts the file gets.
    EXPECT_EQ(gridRow(w, 0), QStringList{"1"} + first);
    w.cmdEsportaClick();
  });
  EXPECT_EQ(file(), ExpectedDocument({first}));

  // A second customer without first name or province: the grid keeps the blank, the file not.
  addCustomer({{"Cognome", "Bianchi"}, {"ComuneRes", "Roma"}});
  // A new window reads the archive again, so the appended customer appears, and this export
  // replaces the file of the first one.
  run([&](TfrmExpClienti& w) {
    EXPECT_EQ(w.grid()->model()->rowCount(), 2);
    EXPECT_EQ(gridRow(w, 1)[0], QStringLiteral("2"));
    // The joining blank stays when the second part is empty, giving "Bianchi " in the grid; the
    // export trims it, so the file has "Bianchi".
    EXPECT_EQ(gridRow(w, 1)[1], QStringLiteral("Bianchi "));
    EXPECT_EQ(gridRow(w, 1)[6], QStringLiteral("Roma "));
    w.cmdEsportaClick();
  });
  EXPECT_EQ(file(), ExpectedDocument({first, Cells({{1, "Bianchi"}, {6, "Roma"}})}));
}

TEST_F(CustomerExportTest, CellTextsAreEscapedAndWrittenInTheWesternCodePage) {
  // The values hold the characters with a meaning in HTML, letters and a euro sign that exist in
  // code page 1252, and one letter, "Ł", that does not.
  addCustomer({{"Cognome", "Müller & Co"},
               {"Ditta", "\"Città\" <b>"},
               {"Note", "A & B </td><td>x"},
               {"Questioni", "Cauzione € 5 > 3"},
               {"Conducente", "Łukasz"}});
  run([](TfrmExpClienti& w) { w.cmdEsportaClick(); });
  const QByteArray bytes = file();
  // Expected texts are given already escaped. The letter missing from the code page comes out as
  // "?", so "Łukasz" becomes "?ukasz" and the rest of the cell survives.
  EXPECT_EQ(bytes, ExpectedDocument({Cells({{1, "Müller &amp; Co"},
                                            {2, "&quot;Città&quot; &lt;b&gt;"},
                                            {22, "?ukasz"},
                                            {23, "Cauzione € 5 &gt; 3"},
                                            {24, "A &amp; B &lt;/td&gt;&lt;td&gt;x"}})}));
  // Checks the raw bytes without the help of ExpectedDocument: "ü" must be the single byte FC and
  // the euro sign the single byte 80, where UTF-8 would use two and three bytes.
  EXPECT_TRUE(bytes.contains("M\xfcller &amp; Co"));
  EXPECT_TRUE(bytes.contains("Cauzione \x80 5"));
  // Two rows of 25 cells, the header and one customer. The "</td>" typed in the note is escaped,
  // so it does not raise the count to 51.
  EXPECT_EQ(bytes.count("</td>"), 50);
}

TEST_F(CustomerExportTest, CellsEditedInTheGridReachTheFileButNotTheArchive) {
  addCustomer({{"Cognome", "Rossi"}, {"Note", "vecchia"}});
  // Taken before the window opens, to prove at the end that editing and exporting left the
  // archive's bytes alone.
  const QByteArray archive = ReadFileBytes(folder.file(QStringLiteral("Clienti.pro")));
  run([&](TfrmExpClienti& w) {
    QAbstractItemModel* model = w.grid()->model();
    EXPECT_TRUE(model->flags(model->index(0, 24)) & Qt::ItemIsEditable);  // Note
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);  // Cliente
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);  // N.
    // Clearing the editable flag only stops the view from opening an editor; the model itself must
    // refuse the change as well.
    EXPECT_FALSE(model->setData(model->index(0, 1), QStringLiteral("altro")));
    // The note is being typed when the export is clicked.
    w.grid()->setCurrentIndex(model->index(0, 24));
    w.grid()->edit(model->index(0, 24));
    // Lets the cell editor appear and take the focus, since the next step finds it through the
    // focus widget.
    QApplication::processEvents();
    auto* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // The typed text takes the place of "vecchia". Its trailing blank is there to show that edited
    // cells are trimmed in the file too.
    QTest::keyClicks(editor, QStringLiteral("nota nuova "));
    // The editor is still open here, with no Enter and no change of focus, so the export itself
    // has to take over the text being typed.
    w.cmdEsportaClick();
  });
  EXPECT_TRUE(file().contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">nota nuova</td>"))
      << file().toStdString();
  EXPECT_EQ(ReadFileBytes(folder.file(QStringLiteral("Clienti.pro"))), archive);
}

TEST_F(CustomerExportTest, EditsBeforeAndAfterScrollingKeepTheFileByteForByte) {
  // Enough customers for several read blocks, more rows than the grid keeps at a time, and
  // a file made in parts on several threads.
  constexpr int kCustomers = 5000;
  writeCustomers(kCustomers);
  QList<QStringList> expected;
  // Cells copies each text into a QString, which matters because the pointer from qPrintable is
  // valid only until the end of the full expression.
  for (int i = 0; i < kCustomers; ++i)
    expected.append(Cells({{1, qPrintable(QStringLiteral("Cliente%1").arg(i))},
                           {24, qPrintable(QStringLiteral("nota %1").arg(i))}}));
  // The order counts: the first five edits are made before scrolling and the last two after it.
  // Rows 2047 and 2048 lie on either side of a boundary between parts of the file. The empty text
  // for row 700 must win over "nota 700" from the archive, so an empty edit is not the same as no
  // edit.
  const struct {
    int row;
    int column;  // of the grid
    const char* text;
  } edits[] = {{0, 24, "prima"},
               {1, 6, "Città <nuova>"},
               {700, 24, ""},
               {2047, 6, "fine di una parte"},
               {2048, 6, "inizio della seguente"},
               {kCustomers - 1, 24, "ultima & sola"},
               {3, 24, "poi cambiata"}};
  run([&](TfrmExpClienti& w) {
    QAbstractItemModel* model = w.grid()->model();
    ASSERT_EQ(model->rowCount(), kCustomers);
    // Edits at the top, then the grid runs to the bottom and back, then more edits.
    for (int e = 0; e < 5; ++e)
      ASSERT_TRUE(model->setData(model->index(edits[e].row, edits[e].column),
                                 QString::fromUtf8(edits[e].text)));
    // Steps through rows 0, 97, 194 and on to 4947, which makes the grid fetch records far from
    // the edited ones. Numbers start at 1, so row 97 shows "98".
    for (int r = 0; r < kCustomers; r += 97) EXPECT_EQ(GridRow(w, r)[0], QString::number(r + 1));
    w.grid()->scrollToBottom();
    QApplication::processEvents();
    // One of these edits is at the bottom, where the grid now stands; the other is on row 3, far
    // outside the visible part.
    for (int e = 5; e < 7; ++e)
      ASSERT_TRUE(model->setData(model->index(edits[e].row, edits[e].column),
                                 QString::fromUtf8(edits[e].text)));
    w.grid()->scrollToTop();
    QApplication::processEvents();
    // Reads back all seven edits, those made before the long scroll included, since records
    // fetched again must not cover them.
    for (const auto& edit : edits)
      EXPECT_EQ(GridRow(w, edit.row)[edit.column], QString::fromUtf8(edit.text)) << edit.row;
    // An untouched row between edited ones still shows the archive's text, so edits have not
    // slipped onto a neighbour.
    EXPECT_EQ(GridRow(w, 2)[24], QStringLiteral("nota 2"));
    w.cmdEsportaClick();
  });
  // Turns a grid column into a list index, 24 into 23, and escapes the text as the file does:
  // "Città <nuova>" is expected as "Città &lt;nuova&gt;".
  for (const auto& edit : edits)
    expected[edit.row][edit.column - 1] = EscapeCellText(QString::fromUtf8(edit.text));
  EXPECT_EQ(file(), ExpectedDocument(expected));
}

TEST_F(CustomerExportTest, ALongExportFailingPartWayKeepsTheOlderFile) {
  // A record that cannot be read, or a disk that fills, halfway through a file made in parts:
  // the error, the older file as it was, nothing else left in the folder.
  constexpr int kCustomers = 6000;
  writeCustomers(kCustomers);
  const QString path = folder.file(QStringLiteral("Clienti.xls"));
  const QString accessError = QStringLiteral(
      "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
      "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
      "programma.");
  const QString exportError = QStringLiteral(
      "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
      "Accertarsi che il file di Excel non sia già aperto.");
  // The read fault sits where the record with index 4000 of 6000 begins, well after the first rows
  // have been handled. The write fault comes at 3 << 20, or 3145728 bytes, so the exported file
  // has to stay larger than that for the case to mean anything. Each cause has its own message.
  const struct {
    const char* name;
    std::function<void()> breakIt;
    QString error;
  } cases[] = {
      {"a bad record",
       [] { RecordFile::SetReadFaultForTests(qint64(4000) * kCustomerLayout.size()); },
       accessError},
      {"a full disk", [] { SetWholeFileFaultForTests(3 << 20, ENOSPC); }, exportError},
  };
  for (const auto& c : cases) {
    // Written again for each case, so the second does not depend on what the first left behind.
    ASSERT_TRUE(WriteFileBytes(path, "un foglio esportato prima"));
    desktop.messages.clear();
    run([&](TfrmExpClienti& w) {
      // The fault is set once the window is open, so that opening it succeeds and the failure
      // falls within the export.
      c.breakIt();
      w.cmdEsportaClick();
      // The faults are set through static and free functions, not on the fixture, so they would
      // outlast this case and break the next one or a later test.
      RecordFile::SetReadFaultForTests(-1);
      SetWholeFileFaultForTests(-1, 0);
    });
    // The first message is the question before the export, the second the error.
    ASSERT_EQ(desktop.messages.size(), 2) << c.name;
    EXPECT_EQ(desktop.messages[1].text, c.error) << c.name;
    EXPECT_EQ(ReadFileBytes(path), "un foglio esportato prima") << c.name;
    // A leftover temporary file would show up as a third name. QDir sorts by name, which puts the
    // archive before the export.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{QString::fromUtf8(kCustomerArchive), QStringLiteral("Clienti.xls")}))
        << c.name;
  }
}

TEST_F(CustomerExportTest, QuestionsDecideWhatIsWrittenAndOpened) {
  const QString path = folder.file(QStringLiteral("Clienti.xls"));
  const QString question = QStringLiteral(
      "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
      "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
  const QString done = QStringLiteral(
      "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di "
      "Excel?");

  // No to the first question ends it there: no file is made and the second question is not asked.
  desktop.answers = {BoxAnswer::No};
  run([](TfrmExpClienti& w) { w.cmdEsportaClick(); });
  EXPECT_FALSE(QFileInfo::exists(path));
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].text, question);

  desktop.messages.clear();
  // Yes to exporting, No to opening: the older file is replaced, but nothing is opened.
  desktop.answers = {BoxAnswer::Yes, BoxAnswer::No};
  ASSERT_TRUE(WriteFileBytes(path, "older export"));
  run([](TfrmExpClienti& w) { w.cmdEsportaClick(); });
  EXPECT_TRUE(file().startsWith("<html"));
  ASSERT_EQ(desktop.messages.size(), 2);
  EXPECT_EQ(desktop.messages[1].kind, BoxKind::Confirm);
  EXPECT_EQ(desktop.messages[1].text, done);
  EXPECT_TRUE(desktop.opened.isEmpty());

  desktop.answers = {BoxAnswer::Yes, BoxAnswer::Yes};
  run([](TfrmExpClienti& w) { w.cmdEsportaClick(); });
  // The path is handed over within double quotes, which keeps a folder name with blanks in one
  // piece.
  EXPECT_EQ(desktop.opened, QStringList{QLatin1Char('"') + path + QLatin1Char('"')});
}

TEST_F(CustomerExportTest, AFileThatCannotBeWrittenGivesTheExportErrorAndTheWindowStays) {
  // A folder with the name of the export makes writing the file fail whatever rights the user
  // running the test has.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Clienti.xls")));
  bool stillOpen = false;
  // Visibility is noted while the window is still shown by run; the check after it relies on that
  // value, not on the window.
  run([&](TfrmExpClienti& w) {
    w.cmdEsportaClick();
    stillOpen = w.isVisible();
  });
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(desktop.messages.size(), 2);
  EXPECT_EQ(desktop.messages[1].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[1].text,
            QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                           "Accertarsi che il file di Excel non sia già aperto."));
  EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(CustomerExportTest, AnArchiveThatCannotBeReadIsReportedAndNothingIsExported) {
  // A folder in the archive's place cannot be opened as a file by anyone.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Clienti.pro")));
  const QString path = folder.file(QStringLiteral("Clienti.xls"));
  ASSERT_TRUE(WriteFileBytes(path, "un foglio esportato prima"));
  const QString accessError = QStringLiteral(
      "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
      "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
      "programma.");
  run([&](TfrmExpClienti& w) {
    // The error is already there before anything is clicked: opening the window reads the archive.
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
    EXPECT_EQ(desktop.messages[0].text, accessError);
    w.cmdEsportaClick();
  });
  // The click adds just one message, the same access error, so the user is not asked to confirm an
  // export that has nothing to read.
  ASSERT_EQ(desktop.messages.size(), 2);
  EXPECT_EQ(desktop.messages[1].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[1].text, accessError);
  EXPECT_EQ(ReadFileBytes(path), "un foglio esportato prima");
  EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(CustomerExportTest, LibreOfficeKeepsCodesAsTheyWereTyped) {
  if (!LibreOfficeInstalled()) GTEST_SKIP() << "LibreOffice is not installed";
  // Values a spreadsheet would spoil if it took them for numbers: "00184" would lose its zeros and
  // become 184, and the 16 digits of the card could be shown in exponent form.
  addCustomer({{"Cognome", "Verdi"},
               {"Nome", "Anna"},
               {"CapRes", "00184"},
               {"PartitaIva", "00743110157"},
               {"Carta", "4111111111111111"},
               {"Note", "Rossi & Figli <srl>"}});
  run([](TfrmExpClienti& w) { w.cmdEsportaClick(); });
  const auto sheet = SheetAsLibreOfficeReadsIt(folder.file(QStringLiteral("Clienti.xls")));
  ASSERT_TRUE(sheet.has_value());
  // The header row and the one customer.
  ASSERT_EQ(sheet->size(), 2);
  const QStringList& header = sheet->at(0);
  const QStringList& row = sheet->at(1);
  ASSERT_EQ(row.size(), 25);
  EXPECT_EQ(header.at(0), "Cliente");
  EXPECT_EQ(row.at(0), "Verdi Anna");
  // Indexes count from 0 here, so 6 is the seventh column of the file, CAP.
  EXPECT_EQ(row.at(6), "00184");
  EXPECT_EQ(row.at(13), "00743110157");
  EXPECT_EQ(row.at(14), "4111111111111111");
  // The program turns the entities back into characters, so the reader sees the note as it was
  // typed.
  EXPECT_EQ(row.at(23), "Rossi & Figli <srl>");
}

TEST_F(CustomerExportTest, HintsHelpAndClose) {
  run([&](TfrmExpClienti& w) {
    auto* panInfo = w.findChild<QLabel*>(QStringLiteral("panInfo"));
    ASSERT_NE(panInfo, nullptr);
    EXPECT_EQ(panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    // The order is part of the test. The grid has no hint and must clear the panel, and cmdGuida
    // comes again after it to show that a hint returns once the panel has been emptied.
    const struct {
      const char* component;
      const char* hint;
    } hints[] = {
        {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questo ambiente di lavoro."},
        {"grdRecords", ""},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"panContainer", ""},
    };
    for (const auto& h : hints) {
      QWidget* c = w.findChild<QWidget*>(QString::fromUtf8(h.component));
      ASSERT_NE(c, nullptr) << h.component;
      QTest::mouseMove(c, c->rect().center());
      EXPECT_EQ(panInfo->text(), QString::fromUtf8(h.hint)) << h.component;
    }

    // Help opens the topic of the window, then the window is closed by its exit command.
    w.cmdGuidaClick();
    // This line is reached because the help window, though modal, does not hold up the test; the
    // fake desktop just notes its name, which is checked after run.
    w.cmdEsciClick();
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_TRUE(desktop.modalWindows.contains(QStringLiteral("frmGuida")));
  // These two counts pin the help text, so a change to its wording or paragraphs has to be matched
  // here.
  EXPECT_EQ(HelpParagraphs(HelpTopics::ExpClienti).size(), 3);
  EXPECT_EQ(HelpText(HelpTopics::ExpClienti).size(), 690);
}

}  // namespace
