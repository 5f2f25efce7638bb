// The warehouse editor's commands: required fields, the save's own steps (defaults, whole
// stock numbers, recomputed prices and value), navigation, the VAT list and the field rules.
#include <QComboBox>

#include "common/ini_file.h"
#include "warehouse_window.h"

namespace {

class WarehouseEditorTest : public WarehouseWindowTest {
 protected:
  void expectOnly(BoxKind kind, const QString& message) {
    // The ASSERT protects the index 0 below and leaves only this helper, so the calling test
    // continues. On failure it prints the texts of all messages received.
    ASSERT_EQ(desktop.messages.size(), 1) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(desktop.messages[0].kind, kind);
    EXPECT_EQ(desktop.messages[0].text, message);
  }
  // The VAT list is read when the editor is shown, so a changed settings file needs this. The
  // window is activated again so that the focus checks have a focused field to find.
  void reshow() {
    editorWindow->hide();
    editorWindow->show();
    QApplication::setActiveWindow(editorWindow);
    QApplication::processEvents();
  }
};

// Both fields are missing in the first case, yet only the code is reported, which fixes the order
// of the checks. Blanks and tabs count as missing.
TEST_F(WarehouseEditorTest, SaveNeedsTheCodeFirstThenTheDescription) {
  const struct {
    const char* code;
    const char* description;
    const char* message;
    const char* focus;
  } cases[] = {
      {" ", "", "Attenzione: per salvare la scheda è necessario indicare il codice articolo.",
       "txtCodice"},
      {"A1", " \t",
       "Attenzione: per salvare la scheda è necessario indicare la descrizione "
       "dell'articolo.",
       "txtDescrizione"},
  };
  for (const auto& c : cases) {
    desktop.messages.clear();
    set("txtCodice", c.code);
    set("txtDescrizione", c.description);
    click("cmdSalva");
    expectOnly(BoxKind::Warning, QString::fromUtf8(c.message));
    EXPECT_EQ(focusedName(), c.focus);
    // The refusal comes before the archive is touched, so the file is not even created.
    EXPECT_FALSE(QFile::exists(archivePath()));
  }
}

// The stock is rounded before the value is computed: 12,5 becomes 13, not the even 12, and 13 x
// 1,00 gives 13,00. An empty rate counts as zero, so the price of 10,00 is also the price with
// VAT.
TEST_F(WarehouseEditorTest, SaveFillsDefaultsRoundsTheStockAndRecomputesPriceAndValue) {
  const struct {
    const char* stock;
    const char* minimum;
    const char* cost;
    const char* price;
    const char* rate;
    const char* storedStock;
    const char* storedMinimum;
    const char* storedValue;
    const char* storedWithVat;
  } cases[] = {
      {"", "", "", "", "", "0", "0", "0,00", "0,00"},
      {"12,5", "2", "1,00", "10,00", "", "13", "2", "13,00", "10,00"},
      {"-3", "0", "1,2345", "19,99", "22,00", "-3", "0", "-3,70", "24,39"},
      {"7", "5,4", "2,50", "1,25", "22,00", "7", "5", "17,50", "1,52"},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stock);
    // Starts a new card so that each save appends; case n is then found in the archive as record
    // n, counted by index.
    click("cmdNuovo");
    set("txtCodice", "C");
    set("txtDescrizione", "D");
    set("txtGiacenza", c.stock);
    set("txtSottoscorta", c.minimum);
    set("txtCosto", c.cost);
    set("txtPrezzo", c.price);
    set("txtPercIva", c.rate);
    set("txtValore", "");
    set("txtPrezzo_con_Iva", "");
    click("cmdSalva");
    EXPECT_EQ(stored(index, "Giacenza"), c.storedStock);
    EXPECT_EQ(stored(index, "Sottoscorta"), c.storedMinimum);
    EXPECT_EQ(stored(index, "Valore"), c.storedValue);
    EXPECT_EQ(stored(index, "Prezzo_con_Iva"), c.storedWithVat);
    // The rounded stock must also appear in the card, not just in the record.
    EXPECT_EQ(text("txtGiacenza"), c.storedStock);
    ++index;
  }
}

// Both required texts are present, so the save gets past their checks and fails on "1,2,3". It
// ends with the warning for archive access, creates no file and leaves the card without a
// position.
TEST_F(WarehouseEditorTest, AStockThatIsNotANumberStopsTheSaveWithTheAccessWarning) {
  set("txtCodice", "C");
  set("txtDescrizione", "D");
  set("txtSottoscorta", "1,2,3");
  edit("txtCodice")->setFocus();
  click("cmdSalva");
  expectOnly(BoxKind::Warning, kArticleAccessError);
  EXPECT_FALSE(QFile::exists(archivePath()));
  EXPECT_EQ(position(), "");
}

TEST_F(WarehouseEditorTest, NavigationOnAnEmptyArchiveAndAtBothEnds) {
  click("cmdAvanti");
  expectOnly(BoxKind::Info, "L'archivio non contiene nessuna scheda.");
  EXPECT_EQ(position(), "");
  EXPECT_EQ(archive().size(), 0);  // the first look creates the archive

  for (const char* code : {"A", "B", "C"}) saveNew(code);
  click("cmdNuovo");
  // A new card has no position, and going back from it lands on the first record, not on the last.
  click("cmdIndietro");
  EXPECT_EQ(position(), "1");
  // Drops the messages so far, so that the final check covers only the moves at the two ends.
  desktop.messages.clear();
  click("cmdIndietro");
  click("cmdUltimo");
  // Already on the last record: the command stays at 3 and says nothing.
  click("cmdAvanti");
  EXPECT_EQ(position(), "3");
  EXPECT_EQ(text("txtCodice"), "C");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(WarehouseEditorTest, ShowingListsTheVatRatesFromTheSettingsWithTheirFallbacks) {
  QComboBox* rates = combo("txtPercIva");
  // Reads the list at each call, so the same lambda serves before and after the editor is shown
  // again.
  auto items = [rates] {
    QStringList all;
    for (int i = 0; i < rates->count(); ++i) all << rates->itemText(i);
    return all;
  };
  EXPECT_EQ(items(), QStringList({"22,00", "10,00", "5,00"}));

  IniFile settings(folder.file("Tessalia.ini"));
  // Three cases in one file: "0,00" falls back to 22,00, "4" is listed as stored without decimals,
  // and the missing third key gives 5,00.
  ASSERT_TRUE(settings.write("Aliquote IVA", {{"Aliquota 1", "0,00"}, {"Aliquota 2", "4"}}));
  reshow();
  EXPECT_EQ(items(), QStringList({"22,00", "4", "5,00"}));
  EXPECT_EQ(text("memIva02"), "4");
  // Listing the rates selects none of them; the card itself comes up empty with its numeric
  // defaults.
  EXPECT_EQ(text("txtPercIva"), "");
  EXPECT_EQ(text("txtCosto"), "0,00");
  EXPECT_EQ(text("txtGiacenza"), "0");
  EXPECT_EQ(focusedName(), "txtCodice");
}

// The description drops both the accented letter and the ampersand, and the blanks on either side
// of the ampersand stay, hence the two in "caff  co". The notes take the same keys unchanged.
TEST_F(WarehouseEditorTest, FieldRulesOfDescriptionNotesAmountsStockAndRate) {
  focusEmpty("txtDescrizione");
  type(QStringLiteral("caffè & co"));
  EXPECT_EQ(text("txtDescrizione"), "caff  co");
  focusEmpty("txtNote");
  type(QStringLiteral("caffè & co"));
  EXPECT_EQ(text("txtNote"), "caffè & co");

  const struct {
    const char* field;
    const char* typed;
    const char* left;
  } exits[] = {
      {"txtCosto", "12", "12,00"},       {"txtCosto", "12,5", "12,50"},
      {"txtPrezzo", "3,456", "3,46"},    {"txtValore", ",5", "0,50"},
      {"txtPrezzo_con_Iva", "", "0,00"}, {"txtCosto", "1a,2", "1,20"},
      {"txtGiacenza", "007", "7"},       {"txtSottoscorta", "", "0"},
  };
  for (const auto& e : exits) {
    focusEmpty(e.field);
    type(QString::fromUtf8(e.typed));
    // Return leaves the field and so runs its exit rule: amounts get two decimals, 3,456 becoming
    // 3,46, and the two stock fields become whole numbers, 007 becoming 7.
    press(Qt::Key_Return);
    EXPECT_EQ(text(e.field), e.left) << e.field << " " << e.typed;
  }

  QComboBox* rates = combo("txtPercIva");
  rates->setFocus();
  rates->setCurrentIndex(1);
  EXPECT_EQ(text("txtPercIva"), "10,00");
  // A rate can be chosen from the list but not typed: the digit changes nothing, while Backspace
  // clears the choice.
  type("5");
  EXPECT_EQ(text("txtPercIva"), "10,00");
  press(Qt::Key_Backspace);
  EXPECT_EQ(text("txtPercIva"), "");
  press(Qt::Key_Return);
  // Return moves on from the rate to the price with VAT even when no rate is chosen.
  EXPECT_EQ(focusedName(), "txtPrezzo_con_Iva");
}

TEST_F(WarehouseEditorTest, EveryCommandShowsItsHint) {
  SaveLook(editorWindow, "magazzino");
  const struct {
    const char* component;
    const char* hint;
  } hints[] = {
      {"cmdWeb",
       "Visualizza l'inventario di magazzino con il valore totale degli articoli in giacenza."},
      {"cmdSottoscorta", "Visualizza l'elenco dei materiali in esaurimento."},
      {"btnScorpora",
       "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile "
       "in base all'aliquota IVA indicata."},
      {"btnPneumatici", "Registra ulteriori informazioni sul prodotto corrente."},
  };
  for (const auto& h : hints) {
    // The hint panel is shared by the commands, so each hover must replace the text left by the
    // one before.
    hover(part(h.component));
    EXPECT_EQ(panInfo()->text(), QString::fromUtf8(h.hint)) << h.component;
  }
}

}  // namespace
