// The rate finder and picker: its line, its ten criteria, the count and the empty archive, and
// what a double click copies for each caller tag: the whole card into the rate editor, six
// texts into the contract window.
#include <QComboBox>
#include <QLineEdit>
#include <map>
#include <memory>

#include "rate_window.h"
#include "rates_warehouse/frm_trova_tariffa.h"

namespace {

// Fills an archive with rate records, opens the finder over the rate editor with a caller tag, and
// checks what it lists, prints or copies. In the fixture, search and pickRow both go through
// runFinder, which drives the finder while it is shown modally. The archive is the state that
// tests and finder share, and the list follows the order of the codes, not the order of appending.
// The line format is tested on its own, without a window.
const QByteArray kEconomy = RateRecord({
    {"Tariffa", "Giornaliera"},
    {"Descrizione", "Noleggio auto"},
    {"Codice", "T01"},
    {"Importo", "45,00"},
    {"Conteggio", "24 ore dal ritiro"},
    {"Eccedenza", "10 euro l'ora"},
    {"Veicolo", "Autovettura"},
    {"Classe", "Economica"},
    {"Alimentazione", "Benzina"},
    {"Posti", "5"},
    {"Listino", "Estate"},
    {"PrezzoList", "40,00"},
    {"DescList", "Auto economica"},
    {"Cauzione", "duecento euro"},
    {"Assicurazioni", "RCA, Kasko"},
    {"Patente", "B"},
    {"Note", "Più richiesta"},
    {"File01", "listino.pdf"},
});

class RateFinderTest : public RateWindowTest {
 protected:
  // The handler must be installed before the window is shown, because a modal window returns
  // control only once it has closed. It is removed afterwards, since act holds references to the
  // caller's locals.
  void runFinder(const QString& tag, const std::function<void(TfrmTrovaTariffa&)>& act) {
    WhileShown<TfrmTrovaTariffa>(desktop, act);
    ShowWithCallerTag<TfrmTrovaTariffa>(w, tag);
    desktop.onModal = nullptr;
  }
  // Every line of a search with the given criteria.
  QStringList search(std::initializer_list<std::pair<const char*, QString>> criteria) {
    QStringList lines;
    runFinder("tariffario", [&](TfrmTrovaTariffa& f) {
      Search(f, criteria);
      lines = Lines(f);
    });
    return lines;
  }
  // Searches the whole archive and double-clicks the line in `row`.
  void pickRow(const QString& tag, int row) {
    // The row counts from 0 in the displayed order, so with codes A00, T01 and Z99 row 1 is T01.
    // The visibility check runs inside the handler, right after the double click, so whoever uses
    // pickRow also tests that the finder closes.
    runFinder(tag, [&](TfrmTrovaTariffa& f) {
      Search(f);
      DoubleClick(f, row);
      EXPECT_FALSE(f.isVisible());
    });
  }
};

// Labels, columns and separators before the amount add up to 144 characters, and the amount
// follows without padding or cutting: "45,00" gives 144 + 5 = 149, "1234567,50" gives 144 + 10 =
// 154, and an empty record stops at 144.
TEST(RateListLineTest, FixedColumnsOf144CharactersThenTheAmountWhole) {
  const QString economy = QStringLiteral(
      "T01                   Tariffa Giornaliera     Noleggio auto                "
      "        Autovettura                Cl. Economica     Posti: 5      € 45,00");
  EXPECT_EQ(RateLineOf(kEconomy), economy);
  EXPECT_EQ(economy.size(), 149);

  // A code of exactly 20 characters fills its column; longer values are cut; blanks trimmed.
  const QString line = RateLineOf(RateRecord({{"Codice", "ABCDEFGHIJKLMNOPQRST"},
                                              {"Tariffa", "Chilometrica lunga"},
                                              {"Descrizione", QByteArray(40, 'd').constData()},
                                              {"Posti", "123456"},
                                              {"Importo", "1234567,50"}}));
  // "Chilometrica lunga" is cut to 14 characters and the 40 letters d to 35. These are limits of
  // the list line, as the record has room for 50 and 55.
  EXPECT_TRUE(
      line.startsWith("ABCDEFGHIJKLMNOPQRST  Tariffa Chilometrica l  " + QString(35, u'd') + "  "));
  EXPECT_TRUE(line.endsWith("  Posti: 12345  € 1234567,50"));
  EXPECT_EQ(line.size(), 154);
  EXPECT_EQ(RateLineOf(RateRecord({})).size(), 144);
}

// A criterion may match in the middle of its field, and a record must meet all the criteria given:
// "ora" fits Oraria and "auto" fits Autovettura, but together they find nothing because no single
// record has both. "PIù" finds "Più" and "più", while "PIÙ" finds neither, as the accented letter
// is compared as it is. A criterion made of blanks does not narrow the search.
TEST_F(RateFinderTest, CriteriaMatchTheirFieldsFoldingOnlyTheLettersAToZ) {
  appendRates({kEconomy,
               RateRecord({{"Codice", "T02"},
                           {"Tariffa", "Oraria"},
                           {"Veicolo", "Furgone"},
                           {"Classe", "Grande"},
                           {"Listino", "Inverno"},
                           {"Note", "più"}}),
               RateRecord({{"Codice", "A03"},
                           {"Tariffa", "Weekend"},
                           {"Listino", " estate"},
                           {"Conteggio", "Dal venerdì"},
                           {"Patente", "C"}})});
  const struct {
    std::initializer_list<std::pair<const char*, QString>> criteria;
    // The expected codes stand in list order, which is why A03, appended last, comes first.
    QStringList codes;
  } cases[] = {
      {{}, {"A03", "T01", "T02"}},
      {{{"txtListino", "ESTATE"}}, {"A03", "T01"}},
      {{{"txtListino", " estate"}}, {}},  // the stored list name is trimmed
      {{{"txtListino", "   "}}, {"A03", "T01", "T02"}},
      {{{"txtTariffa", "ora"}, {"txtVeicolo", "furg"}}, {"T02"}},
      {{{"txtTariffa", "ora"}, {"txtVeicolo", "auto"}}, {}},
      {{{"txtNote", QStringLiteral("PIù")}}, {"T01", "T02"}},
      {{{"txtNote", QStringLiteral("PIÙ")}}, {}},
      {{{"txtConteggio", QStringLiteral("venerdì")}}, {"A03"}},
      {{{"txtCodice", "t0"},
        {"txtClasse", "eco"},
        {"txtAlimentazione", "benz"},
        {"txtPatente", "b"},
        {"txtDescrizione", "auto"}},
       {"T01"}},
  };
  for (const auto& c : cases) {
    QStringList codes;
    for (const QString& line : search(c.criteria)) codes << line.left(3);
    EXPECT_EQ(codes, c.codes) << c.codes.join(",").toStdString();
  }
}

TEST_F(RateFinderTest, CriteriaPanelCountAndEmptyArchive) {
  const CriterionPlace criteria[] = {
      {"txtTariffa", "Tariffa:", "titTariffa", "effCampo01"},
      {"txtDescrizione", "Descrizione:", "titDescrizione", "effCampo02"},
      {"txtCodice", "Codice:", "titCodice", "effCampo09"},
      {"txtConteggio", "Criterio conteggio:", "titConteggio", "effCampo10"},
      {"txtVeicolo", "Tipo veicolo:", "titVeicolo", "effCampo05"},
      {"txtClasse", "Classe:", "titClasse", "effCampo06"},
      {"txtAlimentazione", "Alimentazione:", "titAlimentazione", "effCampo07"},
      {"txtPatente", "Patente:", "titPatente", "effCampo08"},
      {"txtListino", "Listino appartenenza:", "titListino", "effCampo03"},
      {"txtNote", "Note:", "titNote", "effCampo04"},
  };
  runFinder("tariffario", [&](TfrmTrovaTariffa& f) {
    EXPECT_EQ(f.windowTitle(), " Trova tariffe in archivio");
    ExpectCriteriaAtStart(f, criteria);
    ExpectEnterRing(f, criteria);
    // Two criteria are typed, one of them just a blank, and lblConta must read 1. The archive is
    // empty, yet the result panel still replaces the start panel.
    Search(f, {{"txtNote", "x"}, {"txtPatente", " "}});
    EXPECT_EQ(Part<QLabel>(f, "lblConta")->text(), "1");
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente riepilogo contiene 0 schede.");
    EXPECT_TRUE(Part(f, "panContainer")->isVisible());
    EXPECT_FALSE(Part(f, "panAvvio")->isVisible());
    Part<QLineEdit>(f, "txtTrova")->setText("x");
    Press(f, "btnTrova");
  });
  EXPECT_TRUE(QFile::exists(archivePath()));
  EXPECT_EQ(archive().size(), 0);
  expectOnlyMessage(BoxKind::Plain,
                    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

TEST_F(RateFinderTest, StampaPrintsTheListUnderItsTitle) {
  appendRates({kEconomy, RateRecord({{"Codice", "T02"}})});
  QStringList shown;
  runFinder("tariffario", [&](TfrmTrovaTariffa& f) {
    Search(f);
    shown = Lines(f);
    Press(f, "btnStampa");
  });
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtTitolo"), QStringList{"Riepilogo tariffario"});
  EXPECT_EQ(desktop.printed[0].lines("txtRiepilogo"), shown);
}

TEST_F(RateFinderTest, TheEditorsTagLoadsTheWholeCardWithItsPosition) {
  appendRates({RateRecord({{"Codice", "A00"}}), kEconomy, RateRecord({{"Codice", "Z99"}})});
  set("txtRequisiti", "vecchio");
  pickRow(" tariffario ", 1);
  EXPECT_EQ(position(), "2");
  EXPECT_EQ(text("txtCodice"), "T01");
  EXPECT_EQ(text("txtTariffa"), "Giornaliera");
  EXPECT_EQ(text("txtPrezzoList"), "40,00");
  EXPECT_EQ(text("txtNote"), QStringLiteral("Più richiesta"));
  EXPECT_EQ(text("lblFile01"), "listino.pdf");
  // The chosen record has no text for this field, so "vecchio" must be wiped: loading overwrites a
  // component even when the stored value is empty.
  EXPECT_EQ(text("txtRequisiti"), "");

  // The next save overwrites the chosen record.
  set("txtNote", "Cambiata");
  click("cmdSalva");
  EXPECT_EQ(archive().size(), 3 * kRecordSize);
  // Offset 1677 holds the length byte of the note and its text follows, hence 1 + 8 = 9 bytes. The
  // literal is split because C and a are hexadecimal digits and would be read as part of the
  // escape.
  EXPECT_EQ(record(1).mid(1677, 9), QByteArray("\x08"
                                               "Cambiata"));
}

// The texts of every edit and combo edit of a window, by name.
std::map<QString, QString> Texts(QWidget* window) {
  std::map<QString, QString> all;
  // findChildren also searches nested children, so the inner edit of an editable combo can turn up
  // here. Nameless edits are skipped, as they would overwrite one another under one empty key.
  for (const QLineEdit* e : window->findChildren<QLineEdit*>())
    if (!e->objectName().isEmpty()) all[e->objectName()] = e->text();
  for (const QComboBox* c : window->findChildren<QComboBox*>())
    all[c->objectName()] = c->currentText();
  return all;
}

const char* const kContractRateFields[] = {"txtTariffa", "txtConteggio", "txtEccedenza",
                                           "txtImporto", "txtCauzione",  "txtAssicurazioni"};

TEST_F(RateFinderTest, TheContractsTagWritesSixTextsOfTheContractWindowAndNothingElse) {
  // The contract window as built, or a stand-in with its designed components where it does not
  // carry them yet.
  std::unique_ptr<StandInWindow> standIn;
  QWidget* contract = FindModuleWindow("frmContrattiNSC");
  if (!contract || !contract->findChild<QWidget*>("txtTariffa")) {
    standIn = std::make_unique<StandInWindow>(
        "frmContrattiNSC",
        QStringList{"txtConteggio", "txtEccedenza", "txtImporto", "txtCauzione", "txtAssicurazioni",
                    "txtTotale", "txtVeicolo", "txtNote"},
        QStringList{"txtTariffa"});
    contract = standIn.get();
  }
  // The comparison further down walks the texts the window has, so an absent component would go
  // unnoticed there. This loop stops the test first.
  for (const char* name : kContractRateFields) {
    QWidget* c = contract->findChild<QWidget*>(name);
    ASSERT_NE(c, nullptr) << name;
  }
  appendRates({RateRecord({{"Codice", "A00"}}), kEconomy});
  const std::map<QString, QString> before = Texts(contract);
  // Despite its name, this holds the bytes of the archive, kept to show that the pick does not
  // change them.
  const QByteArray editorCard = archive();
  pickRow("contrattinsc", 1);

  const std::map<QString, QString> written = {
      {"txtTariffa", "Giornaliera"},
      {"txtConteggio", "24 ore dal ritiro"},
      {"txtEccedenza", "10 euro l'ora"},
      {"txtImporto", "45,00"},
      // The deposit is copied as it stands, even when it is not an amount.
      {"txtCauzione", "duecento euro"},
      {"txtAssicurazioni", "RCA, Kasko"}};
  for (const auto& [name, now] : Texts(contract)) {
    if (written.count(name))
      EXPECT_EQ(now, written.at(name)) << name.toStdString();
    else
      EXPECT_EQ(now, before.at(name)) << name.toStdString();
  }
  // Nothing reaches the rate editor, nor the archive.
  EXPECT_EQ(text("txtCodice"), "");
  EXPECT_EQ(position(), "");
  EXPECT_EQ(archive(), editorCard);
}

// Tags are compared with their case, so "Tariffario" is not the accepted "tariffario". An empty or
// unknown tag likewise leaves the editor as it was, without a message.
TEST_F(RateFinderTest, AnyOtherTagCopiesNothingButStillCloses) {
  appendRates({kEconomy});
  for (const char* tag : {"Tariffario", "ContrattiNSC", "", "flotta"}) {
    pickRow(tag, 0);
    EXPECT_EQ(text("txtCodice"), "") << tag;
    EXPECT_EQ(position(), "") << tag;
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
