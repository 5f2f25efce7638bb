// The quote editor: numbering, save with its computation, the settings it remembers, the row
// pages and the entry rules of rows and header.
#include <QDir>
#include <QFile>
#include <QKeyEvent>

#include "common/ini_file.h"
#include "common/ui/record_editor.h"
#include "quote_window.h"
#include "support/archive_records.h"

namespace {

// Drives the quote editor through its own widgets and checks what it leaves in the fields, the
// message boxes, the settings file and the year's archive. Text put in with set() goes straight
// into a field, while type() and press() pass through the key rules, so the choice between them
// decides which rule a test reaches. Exit rules run when the focus moves, which is why focus
// changes are followed by processEvents() before results are read. Several tests put a folder
// where a file belongs to make opening it fail.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kOverwritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

class QuoteEditorTest : public QuoteWindowTest {
 protected:
  // The records are all zero bytes: they only raise the record count, on which the proposed number
  // and the position depend.
  void storeRecords(int count) {
    for (int i = 0; i < count; ++i)
      AppendToArchive(archivePath(), kQuoteRecordSize, {QByteArray(kQuoteRecordSize, '\0')});
  }
  IniFile settings() { return IniFile(folder.file("Movira.ini")); }
};

// Start 100 plus seven stored records proposes 107. Once this quote is saved there are eight
// records, so the next proposal is 108.
TEST_F(QuoteEditorTest, NewQuoteProposesStartPlusCountAndAppendsAfterTheStoredOnes) {
  ASSERT_TRUE(settings().write("Numerazione Preventivi", "Inizio", "100"));
  storeRecords(7);
  set("txtCliente", "da svuotare");
  click("cmdNuovo");
  EXPECT_EQ(text("txtNumFatt"), "107");
  EXPECT_EQ(text("txtData"), "05/03/2026");
  EXPECT_EQ(text("txtCliente"), "");
  EXPECT_EQ(focusedName(), "txtCliente");

  set("txtCliente", "ROSSI MARIO");
  click("cmdSalva");
  // The position counts from one, so the record appended after seven others is the eighth.
  EXPECT_EQ(position(), "8");
  EXPECT_EQ(archive().size(), 8 * kQuoteRecordSize);
  // Saving again overwrites the record just stored: position and file size stay, and only the
  // message differs.
  click("cmdSalva");
  EXPECT_EQ(position(), "8");
  EXPECT_EQ(archive().size(), 8 * kQuoteRecordSize);
  EXPECT_EQ(messageTexts(), (QStringList{kAppended, kOverwritten}));
  // A new quote empties the stored one but keeps the issuer, payment, bank and VAT rate; the
  // amounts and totals become empty, not "0,00".
  set("txtDitta", "MOVIRA SRL");
  set("txtPercIva", "22");
  setRow(1, "1", "5");
  click("cmdCalcola");
  checkBox("chkEs01")->setChecked(true);
  set("memTarga", "AB123CD");
  click("cmdNuovo");
  EXPECT_EQ(text("txtNumFatt"), "108");
  // An empty position marks a quote that is not stored yet, so the next save would append it.
  EXPECT_EQ(position(), "");
  EXPECT_EQ(text("txtDitta"), "MOVIRA SRL");
  EXPECT_EQ(text("txtPercIva"), "22");
  EXPECT_EQ(text("txtQuant01"), "");
  EXPECT_EQ(text("txtImporto01"), "");
  EXPECT_FALSE(checkBox("chkEs01")->isChecked());
  EXPECT_EQ(text("memTarga"), "");
  EXPECT_EQ(totals(), (QStringList{"", "", "", "", ""}));
}

// With no stored records the proposal is the start itself: 1 when the key is missing or empty, and
// 5 for " 5 ", whose blanks are ignored.
TEST_F(QuoteEditorTest, NewQuoteWithoutStartCreatesTheYearFileAndStartsAtOne) {
  const struct {
    const char* start;  // nullptr: no key at all
    const char* number;
  } cases[] = {{nullptr, "1"}, {"", "1"}, {" 5 ", "5"}};
  // The case without a key must come first, because the later ones write it into the same settings
  // file. Nothing is saved in between, so the record count stays zero.
  for (const auto& c : cases) {
    if (c.start) {
      ASSERT_TRUE(settings().write("Numerazione Preventivi", "Inizio", c.start));
    }
    click("cmdNuovo");
    EXPECT_EQ(text("txtNumFatt"), c.number) << (c.start ? c.start : "none");
    // The year's file already exists after "cmdNuovo", before any quote has been saved.
    EXPECT_TRUE(QFile::exists(archivePath()));
  }
}

TEST_F(QuoteEditorTest, NewQuoteRefusesAStartThatIsNoWholeNumberFromZeroTo99999) {
  expectNumberingStarts("Numerazione Preventivi", "txtNumFatt");
}

TEST_F(QuoteEditorTest, NewQuoteOnAnArchiveThatCannotBeOpenedChangesNothing) {
  // A folder at the archive's path makes opening it as a file fail.
  ASSERT_TRUE(QDir().mkpath(archivePath()));
  set("txtCliente", "INTATTO");
  set("txtQuant03", "4");
  click("cmdNuovo");
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_EQ(desktop.messages[0].text, ArchiveAccessError);
  // The archive is tried before the fields are emptied, so a failure costs the user nothing
  // already entered.
  EXPECT_EQ(text("txtCliente"), "INTATTO");
  EXPECT_EQ(text("txtQuant03"), "4");
}

TEST_F(QuoteEditorTest, SaveChecksInOrderAndRecomputesEvenWhenRefused) {
  click("cmdNuovo");
  setRow(1, "2", "10");
  // Each case repairs only the field the previous one complained of, which proves the order:
  // customer, number, date present, date real. A number made of a blank counts as missing, and
  // 31/02/2026 has the right form but names no day.
  const struct {
    const char* cliente;
    const char* numero;
    const char* data;
    const char* message;
    const char* focus;
  } cases[] = {
      {"", "", "",
       "Attenzione: per salvare la scheda è necessario indicare il nome o la "
       "ragione sociale del cliente.",
       "txtCliente"},
      {"ROSSI", " ", "",
       "Attenzione: per salvare la scheda è necessario indicare il numero del "
       "preventivo.",
       "txtNumFatt"},
      {"ROSSI", "1", "",
       "Attenzione: per salvare la scheda è necessario indicare la data del "
       "preventivo.",
       "txtData"},
      {"ROSSI", "1", "31/02/2026",
       "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
       "indicare una data valida nel formato gg/mm/anno.",
       "txtData"},
  };
  for (const auto& c : cases) {
    desktop.messages.clear();
    set("txtCliente", c.cliente);
    set("txtNumFatt", c.numero);
    set("txtData", c.data);
    set("txtTotFattura", "");
    // The total was emptied just before, so the "20,00" found below (2 x 10, no VAT rate) can only
    // come from this save.
    click("cmdSalva");
    ASSERT_EQ(desktop.messages.size(), 1) << c.focus;
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
    EXPECT_EQ(desktop.messages[0].text, c.message);
    EXPECT_EQ(focusedName(), c.focus);
    EXPECT_EQ(text("txtTotFattura"), "20,00") << "computed before the checks";
    // The file itself may exist, as "cmdNuovo" creates it; what matters is that it holds no
    // record.
    EXPECT_FALSE(QFile::exists(archivePath()) && !archive().isEmpty());
  }
}

TEST_F(QuoteEditorTest, SaveTakesTheFocusedFieldAsItsExitRuleLeavesIt) {
  click("cmdNuovo");
  set("txtCliente", "ROSSI");
  setRow(1, "2", "10,50");
  set("txtPercIva", "22");
  // Still in the field: the discount typed as "1,2,3" is emptied by its exit rule first.
  part("txtPercSconto01")->setFocus();
  // The focus must have arrived before the text is set, or the field would have no exit to go
  // through when saving.
  QApplication::processEvents();
  set("txtPercSconto01", "1,2,3");
  click("cmdSalva");
  EXPECT_EQ(messageTexts(), QStringList{kAppended});
  EXPECT_EQ(text("txtPercSconto01"), "");
  // With the discount emptied the row counts in full: 2 x 10,50 is 21,00. VAT at 22% adds 4,62,
  // which gives 25,62.
  EXPECT_EQ(text("txtImporto01"), "21,00");
  EXPECT_EQ(totals(), (QStringList{"21,00", "4,62", "25,62", "0,00", "25,62"}));
  // The totals are stored as text inside the record, so the amount can be looked for in its bytes.
  EXPECT_TRUE(record(0).contains("25,62"));
}

// A row that cannot be read stops the save itself, not only the computation: the box is a warning,
// and the quote gets no position.
TEST_F(QuoteEditorTest, SaveIsRefusedWhenTheComputationCannotReadARow) {
  click("cmdNuovo");
  set("txtCliente", "ROSSI");
  setRow(1, "2", "10");
  setRow(2, "1", "5", "1,2,3");  // arrived without passing through the field's exit rule
  click("cmdSalva");
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
  EXPECT_TRUE(desktop.messages[0].text.startsWith("Attenzione: "));
  // Row 1 keeps its amount of 2 x 10 although row 2 cannot be read, while all five totals go to
  // zero.
  EXPECT_EQ(text("txtImporto01"), "20,00");
  EXPECT_EQ(totals(), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
  EXPECT_EQ(position(), "");
  EXPECT_TRUE(archive().isEmpty()) << "no \"0,00\" totals beside rows with amounts";

  set("txtPercSconto02", "");
  // With the discount gone both rows count, 20,00 + 5,00, and the same quote is stored as the
  // first record.
  click("cmdSalva");
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(text("txtTotFattura"), "25,00");
}

// Row 2 is exempt, so VAT is taken on 18,90 alone: 22% is 4,16 and the taxed part 23,06. The
// 100,00 is listed by itself and joins only in the last total, 123,06.
TEST_F(QuoteEditorTest, ComputeButtonFillsRowsAndTotals) {
  setRow(1, "2", "10,50", "10");
  setRow(2, "1", "100");
  checkBox("chkEs02")->setChecked(true);
  set("txtPercIva", "22");
  click("cmdCalcola");
  EXPECT_EQ(text("txtImporto01"), "18,90");
  EXPECT_EQ(text("txtImporto02"), "100,00");
  EXPECT_EQ(totals(), (QStringList{"18,90", "4,16", "23,06", "100,00", "123,06"}));
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(QuoteEditorTest, ShowingRestoresTheIssuerAndClosingRemembersItTrimmed) {
  const std::pair<const char*, const char*> keys[] = {
      {"Nome", "txtDitta"},
      {"Indirizzo", "txtViaDitta"},
      {"CAP", "txtCapDitta"},
      {"Comune", "txtCittaDitta"},
      {"Provincia", "txtProvDitta"},
      {"Partita IVA", "txtIvaDitta"},
      {"Codice Fiscale", "txtCodFiscDitta"},
      {"Campo Libero 1", "txtLibero01"},
      {"Campo Libero 2", "txtLibero02"},
      {"Pagamento", "txtPagamento"},
      {"Banca Appoggio", "txtBanca"},
      {"Iban", "txtIban"},
      {"Aliquota Iva", "txtPercIva"},
  };
  // Each value carries the name of its key, so two fields swapped in reading would show at once.
  for (const auto& [key, component] : keys)
    ASSERT_TRUE(settings().write("Ditta Emittente", key, QStringLiteral("v-%1").arg(key)));
  // The settings are read when the window is shown, so it has to be hidden and shown again to pick
  // up the values just written.
  editorWindow->hide();
  editorWindow->show();
  for (const auto& [key, component] : keys)
    EXPECT_EQ(text(component), QStringLiteral("v-%1").arg(key)) << component;
  // Customer and number belong to a single quote and are not remembered between sessions.
  EXPECT_EQ(text("txtCliente"), "");
  EXPECT_EQ(text("txtNumFatt"), "");

  set("txtDitta", "  MOVIRA SRL  ");
  // This button empties the issuer's own data only; payment and VAT rate stay and are written back
  // on closing.
  click("btnCancDitta");
  EXPECT_EQ(text("txtViaDitta"), "");
  EXPECT_EQ(text("txtPagamento"), "v-Pagamento") << "payment terms stay";
  set("txtDitta", "  MOVIRA SRL  ");
  editorWindow->close();
  // Blanks around the name are dropped on the way to the file.
  EXPECT_EQ(settings().read("Ditta Emittente", "Nome"), "MOVIRA SRL");
  // An emptied field is written as empty, replacing the old value; otherwise the cleared address
  // would return at the next opening.
  EXPECT_EQ(settings().read("Ditta Emittente", "Indirizzo"), "");
  EXPECT_EQ(settings().read("Ditta Emittente", "Aliquota Iva"), "v-Aliquota Iva");
  EXPECT_TRUE(visibleWindows().contains("frmAvvio"));
}

TEST_F(QuoteEditorTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
  // A folder named like the settings file makes writing it fail.
  ASSERT_TRUE(QDir().mkpath(folder.file("Movira.ini")));
  editorWindow->close();
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  // The error is only reported: the window closes and the start window comes back, so the user is
  // never locked in.
  EXPECT_FALSE(editorWindow->isVisible());
  EXPECT_TRUE(visibleWindows().contains("frmAvvio"));
}

// Thirty rows lie on six pages of five, and each page has its own pair of arrows, lettered A to F.
// An arrow moves one page and puts the focus on the quantity of that page's first row.
TEST_F(QuoteEditorTest, PageArrowsStepOnePageAndFocusItsFirstRow) {
  EXPECT_EQ(visiblePage(), 1);
  click("imgIndietro_A");
  EXPECT_EQ(visiblePage(), 1) << "the grey arrow does nothing";
  const char forwards[] = "ABCDE";
  for (int p = 0; p < 5; ++p) {
    click(QStringLiteral("imgAvanti_%1").arg(forwards[p]));
    QApplication::processEvents();
    EXPECT_EQ(visiblePage(), p + 2);
    // Arrow A (p = 0) leads to page 2 and row 6; arrow E (p = 4) leads to page 6 and row 26.
    EXPECT_EQ(focusedName(), Row("txtQuant", 5 * (p + 1) + 1));
  }
  // The forward arrow of the last page has nowhere to go and leaves page 6 showing.
  click("imgAvanti_F");
  EXPECT_EQ(visiblePage(), 6);
  const char backwards[] = "FEDCB";
  for (int p = 0; p < 5; ++p) {
    click(QStringLiteral("imgIndietro_%1").arg(backwards[p]));
    QApplication::processEvents();
    EXPECT_EQ(visiblePage(), 5 - p);
    // Arrow F (p = 0) leads back to page 5 and row 21; arrow B (p = 4) ends on page 1 and row 1.
    EXPECT_EQ(focusedName(), Row("txtQuant", 5 * (4 - p) + 1));
  }
}

// Moving to another record must not turn the page, so the same rows can be compared from quote to
// quote; only a new quote starts again at page 1.
TEST_F(QuoteEditorTest, BrowsingKeepsThePageAndNewQuoteBringsPageOneBack) {
  QByteArray r(kQuoteRecordSize, '\0');
  const QByteArray desc = "Riga sedici";
  // Row 16 lies fifteen steps of 56 bytes past 1926, at offset 2766.
  const int at = 1926 + 15 * 56;
  // The text is stored as a length byte followed by its characters, here 11. Replacing just as
  // many bytes as are written keeps the record at its fixed size.
  r[at] = char(desc.size());
  r.replace(at + 1, desc.size(), desc);
  AppendToArchive(archivePath(), kQuoteRecordSize, {r});
  click("imgAvanti_A");
  click("imgAvanti_B");
  click("imgAvanti_C");
  click("cmdUltimo");
  // Three arrows lead to page 4, which holds rows 16 to 20, and loading the last record leaves it
  // there.
  EXPECT_EQ(visiblePage(), 4);
  EXPECT_EQ(text("txtDesc16"), "Riga sedici");
  click("cmdNuovo");
  EXPECT_EQ(visiblePage(), 1);
}

// A computed amount must not stay beside a quantity, price or discount that may have changed. Any
// key but Tab counts, even an arrow that alters no text; code and description do not enter the
// computation and blank nothing.
TEST_F(QuoteEditorTest, RowNumberKeysBlankTheirAmountAndTheTotals) {
  setRow(1, "2", "10");
  setRow(2, "1", "5");
  click("cmdCalcola");
  const struct {
    const char* field;
    Qt::Key key;
    bool blanks;
  } cases[] = {{"txtQuant01", Qt::Key_Right, true},  {"txtPrezzo01", Qt::Key_Return, true},
               {"txtPercSconto01", Qt::Key_A, true}, {"txtCodice01", Qt::Key_1, false},
               {"txtDesc01", Qt::Key_A, false},      {"txtQuant01", Qt::Key_Tab, false}};
  for (const auto& c : cases) {
    // Computed again for each case, because the one before may have blanked the amount and the
    // totals.
    click("cmdCalcola");
    part(c.field)->setFocus();
    QApplication::processEvents();
    press(c.key);
    EXPECT_EQ(text("txtImporto01").isEmpty(), c.blanks) << c.field;
    EXPECT_EQ(text("txtTotFattura").isEmpty(), c.blanks) << c.field;
    EXPECT_EQ(text("txtImporto02"), "5,00") << "other rows keep their amounts";
  }
  // Any key in the VAT rate blanks the totals, Tab excepted.
  click("cmdCalcola");
  part("txtPercIva")->setFocus();
  press(Qt::Key_Left);
  EXPECT_EQ(totals(), (QStringList{"", "", "", "", ""}));
  // The rate does not enter the amount of a row, so the rows keep theirs and only the totals go.
  EXPECT_EQ(text("txtImporto01"), "20,00");
}

TEST_F(QuoteEditorTest, RowFieldsFollowTheirKeyAndExitRules) {
  // Enter runs along the row and ends at the exempt box.
  focusEmpty("txtQuant07");
  for (const char* next :
       {"txtCodice07", "txtDesc07", "txtPrezzo07", "txtPercSconto07", "chkEs07"}) {
    press(Qt::Key_Return);
    EXPECT_EQ(focusedName(), next);
  }
  focusEmpty("txtQuant18");
  // Point, minus, letter and blank are dropped, leaving 2 , 5 1 2 3 4; the limit of six characters
  // then drops the 4.
  type("2.,-x5 1234");
  EXPECT_EQ(text("txtQuant18"), "2,5123") << "digits and comma only, six at most";
  focusEmpty("txtDesc18");
  // The description refuses the ampersand, the accented letter, the slash and the control
  // character U+0080, but takes the degree and euro signs. The code field below accepts what is
  // refused here.
  type(QStringLiteral("A&é/°€\u0080b"));
  EXPECT_EQ(text("txtDesc18"), QStringLiteral("A°€b"));
  focusEmpty("txtCodice18");
  type(QStringLiteral("A&é/"));
  EXPECT_EQ(text("txtCodice18"), QStringLiteral("A&é/"));

  // On leaving, quantity and discount lose needless zeros, while the price is brought to two
  // decimals: "2,0000" becomes "2" or "2,00". A lone comma counts as zero, but an empty field
  // stays empty.
  const struct {
    const char* typed;
    const char* number;  // quantity and discount
    const char* price;
  } exits[] = {{",", "0", "0,00"},
               {"007", "7", "7,00"},
               {"2,0000", "2", "2,00"},
               {",5", "0,5", "0,50"},
               {"", "", ""}};
  for (const auto& e : exits) {
    for (const char* field : {"txtQuant03", "txtPercSconto03", "txtPrezzo03"}) {
      focusEmpty(field);
      type(QString::fromUtf8(e.typed));
      // Moving to the code field is what sets off the exit rule of the field just typed in.
      part("txtCodice03")->setFocus();
      QApplication::processEvents();
      const bool price = QString(field).startsWith("txtPrezzo");
      EXPECT_EQ(text(field), price ? e.price : e.number) << field << " " << e.typed;
    }
  }
  // A point never reaches the field by typing; set by code it is not a number.
  for (const char* field : {"txtQuant04", "txtPrezzo04"}) {
    part(field)->setFocus();
    QApplication::processEvents();
    set(field, "1.000");
    part("txtCodice04")->setFocus();
    QApplication::processEvents();
  }
  // The two rules differ on text that is no number: the quantity is emptied, the price becomes
  // "0,00".
  EXPECT_EQ(text("txtQuant04"), "");
  EXPECT_EQ(text("txtPrezzo04"), "0,00");
}

TEST_F(QuoteEditorTest, HeaderEnterRingAndVatRate) {
  // The first name is repeated at the end, so the last Enter proves that the references lead back
  // to the number.
  const char* ring[] = {"txtNumFatt",      "txtData",           "txtPagamento",    "txtBanca",
                        "txtIban",         "txtNote",           "txtDitta",        "txtViaDitta",
                        "txtCapDitta",     "txtCittaDitta",     "txtProvDitta",    "txtIvaDitta",
                        "txtCodFiscDitta", "txtLibero01",       "txtLibero02",     "txtCliente",
                        "txtViaCliente",   "txtCapCliente",     "txtCittaCliente", "txtProvCliente",
                        "txtIvaCliente",   "txtCodFiscCliente", "txtRiferimenti",  "txtNumFatt"};
  part(ring[0])->setFocus();
  QApplication::processEvents();
  for (std::size_t i = 1; i < std::size(ring); ++i) {
    press(Qt::Key_Return);
    EXPECT_EQ(focusedName(), ring[i]) << "after " << ring[i - 1];
  }
  // The VAT rate stands outside the ring: no field leads to it by Enter, but Enter from it joins
  // the ring at the notes.
  focusEmpty("txtPercIva");
  press(Qt::Key_Return);
  EXPECT_EQ(focusedName(), "txtNote");

  // The rate keeps at most four decimals, rounded, so "4,123456" becomes "4,1235". Needless zeros
  // and a trailing comma go, and a text with two commas is emptied.
  const struct {
    const char* typed;
    const char* left;
  } rates[] = {{"22", "22"},  {"22,50", "22,5"}, {"4,123456", "4,1235"},
               {"022", "22"}, {",5", "0,5"},     {"5,", "5"},
               {",", "0"},    {"1,,2", ""}};
  for (const auto& r : rates) {
    focusEmpty("txtPercIva");
    type(r.typed);
    part("txtNote")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text("txtPercIva"), r.left) << r.typed;
  }
  focusEmpty("txtIvaCliente");
  type("01a 2.3");
  // Only the digits get through, and the leading zero stays because the field is text, not a
  // number.
  EXPECT_EQ(text("txtIvaCliente"), "0123");
  focusEmpty("txtProvCliente");
  type("zz");
  EXPECT_EQ(text("txtProvCliente"), "ZZ");
  set("txtProvCliente", "rm");
  set("txtProvDitta", "fc");
  // The focus passes through both province fields so that each one is left once. The customer's is
  // put in capitals on leaving, the issuer's stays as it was set.
  part("txtProvDitta")->setFocus();
  part("txtProvCliente")->setFocus();
  part("txtNote")->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(text("txtProvDitta"), "fc");
  EXPECT_EQ(text("txtProvCliente"), "RM");
}

TEST_F(QuoteEditorTest, TodaysDateReplacesTheDateAndLeavesTheFocus) {
  set("txtData", "01/01/2020");
  part("txtNote")->setFocus();
  QApplication::processEvents();
  // The image is clicked while the focus is in the notes, and it must not draw the focus to itself
  // or to the date.
  click("impOggi");
  EXPECT_EQ(text("txtData"), "05/03/2026");
  EXPECT_EQ(focusedName(), "txtNote");
}

}  // namespace

namespace {

class QuoteNavigationTest : public QuoteWindowTest {};

// First the year has no file: each arrow says the archive is empty, and the file exists
// afterwards. Then a folder takes its place, and every command tried must report that the archive
// cannot be opened.
TEST_F(QuoteNavigationTest, ArrowsOnAYearWithoutFileAndTheirAccessErrorBoxes) {
  for (const char* arrow : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    desktop.messages.clear();
    click(arrow);
    ASSERT_EQ(desktop.messages.size(), 1) << arrow;
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Info);
    EXPECT_EQ(desktop.messages[0].text, "L'archivio non contiene nessuna scheda.");
    EXPECT_EQ(position(), "");
  }
  EXPECT_TRUE(QFile::exists(archivePath()));

  // The file has to go first, since a folder cannot be made under a name already in use.
  QFile::remove(archivePath());
  ASSERT_TRUE(QDir().mkpath(archivePath()));
  // The text is the same for all five, but the first-record arrow and the save show it as a
  // warning, the other arrows as an error.
  const struct {
    const char* command;
    BoxKind box;
  } cases[] = {{"cmdPrimo", BoxKind::Warning},
               {"cmdIndietro", BoxKind::Error},
               {"cmdAvanti", BoxKind::Error},
               {"cmdUltimo", BoxKind::Error},
               {"cmdSalva", BoxKind::Warning}};
  set("txtCliente", "ROSSI");
  set("txtNumFatt", "1");
  set("txtData", "05/03/2026");
  // Customer, number and date were filled in so that the save passes its own checks and gets as
  // far as the archive.
  for (const auto& c : cases) {
    desktop.messages.clear();
    click(c.command);
    ASSERT_EQ(desktop.messages.size(), 1) << c.command;
    EXPECT_EQ(desktop.messages[0].kind, c.box) << c.command;
    EXPECT_EQ(desktop.messages[0].text, ArchiveAccessError);
    EXPECT_EQ(text("txtCliente"), "ROSSI");
  }
}

TEST_F(QuoteNavigationTest, HintsOfTheCommandsAndImages) {
  const std::pair<const char*, const char*> hints[] = {
      {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
      {"cmdCalcola", "Effettua il calcolo dei totali."},
      {"imgAvanti_A", "Visualizza i prossimi cinque articoli."},
      {"impMag01", "Importa i dati dell'articolo dal magazzino."},
      {"chkEs03", "Contrassegna come articolo esente da IVA."},
      {"impOggi", "Inserisci la data corrente."},
      {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del veicolo."},
  };
  for (const auto& [component, hint] : hints) {
    // The hint appears in the information panel as soon as the pointer enters the component.
    hover(part(component));
    EXPECT_EQ(panInfo()->text(), hint) << component;
  }
  // A component without a hint empties the panel, so the text of the one before does not linger.
  hover(part("grpPage01"));
  EXPECT_EQ(panInfo()->text(), "");
  // The grey arrow has no hint and no action.
  hover(part("imgIndietro_A"));
  EXPECT_EQ(panInfo()->text(), "");
}

}  // namespace

namespace {

class QuoteRowCutTest : public QuoteWindowTest {};

TEST_F(QuoteRowCutTest, TwoFieldsCutALongTextAtTheNextKeyRelease) {
  // A ten-digit price gains ",00" when it is left; a key released in row 2's price cuts it back.
  for (const char* field : {"txtPrezzo02", "txtPrezzo03"}) {
    focusEmpty(field);
    // Ten digits fit while typing; the exit rule then adds ",00" and makes thirteen characters,
    // more than could be typed.
    type("1234567890");
    part("txtCodice02")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(field), "1234567890,00");
  }
  // Moving the focus by code releases no key, so both prices come through this round uncut.
  part("txtPrezzo02")->setFocus();
  part("txtPrezzo03")->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(text("txtPrezzo02"), "1234567890,00") << "leaving by code cuts nothing";
  part("txtPrezzo02")->setFocus();
  QApplication::processEvents();
  // The right arrow itself changes no text, so the loss of ",00" can only come from the key's
  // release.
  press(Qt::Key_Right);
  EXPECT_EQ(text("txtPrezzo02"), "1234567890");
  part("txtPrezzo03")->setFocus();
  QApplication::processEvents();
  press(Qt::Key_Right);
  // The price of row 3 goes through the same steps and keeps its decimals, so the cut belongs to
  // the field of row 2 and not to prices in general.
  EXPECT_EQ(text("txtPrezzo03"), "1234567890,00");
}

}  // namespace
