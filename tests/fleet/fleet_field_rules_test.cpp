// The fleet card's own field rules, driven by real key and mouse events: the tax code
// upper-cased on key release, the plate while typing, the make/model/plate/chassis filter,
// kilometres per litre, the three lists, the Enter ring and the hints.
#include <QFrame>
#include <vector>

#include "fleet_window.h"

namespace {

const char* const kRing[] = {
    "txtVeicolo",    "txtMarca",         "txtModello",
    "txtColore",     "txtAlimentazione", "txtTarga",
    "txtImpianti",   "txtTelaio",        "txtImmatricolazione",
    "txtCilindrata", "txtCavalli",       "txtDataAcq",
    "txtPrezzoAcq",  "txtTelepass",      "txtPosti",
    "txtPeso",       "txtViacard",       "txtLitro",
    "txtUso",        "txtPneumatici",    "txtAssi",
    "txtAmbientale", "txtOfficina",      "txtCompagnia",
    "txtIncidenti",  "txtStato",         "txtConducente",
    "txtCodFisc",    "txtRecapito",      "txtNote",
};

class FleetFieldRulesTest : public FleetWindowTest {
 protected:
  QWidget* field(const QString& name) { return part(name); }
};

struct Typing {
  const char* field;
  QString typed;
  QString shown;
};

TEST_F(FleetFieldRulesTest, KeyFiltersAndTypingRulesShapeWhatIsTyped) {
  const Typing cases[] = {
      // Make, model, plate and chassis refuse the forbidden characters...
      {"txtMarca", "Alfa/Romeo è&", "AlfaRomeo "},
      {"txtModello", "C<3>", "C3"},
      {"txtTelaio", "ZFA£°123", "ZFA123"},
      // ...every other text field takes them.
      {"txtColore", "Blu & è/°", "Blu & è/°"},
      {"txtNote", "<Tagliando> £ 5", "<Tagliando> £ 5"},
      {"txtConducente", "Forlì & C.", "Forlì & C."},
      {"txtVeicolo", "Quad è", "Quad è"},
      // The plate is trimmed and upper-cased at each change.
      {"txtTarga", " ab12cd", "AB12CD"},
      {"txtTarga", "ab/12è", "AB12"},
      // The tax code: upper case and trimmed after every key.
      {"txtCodFisc", "rss mra ", "RSSMRA"},
      {"txtCodFisc", " è", "è"},
      // Kilometres per litre: digits only.
      {"txtLitro", "1a8 ,5", "185"},
  };
  for (const Typing& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.typed.toStdString());
    focusEmpty(c.field);
    type(c.typed);
    EXPECT_EQ(text(c.field), c.shown);
  }
}

TEST_F(FleetFieldRulesTest, TheTaxCodeIsUpperCasedWhenAKeyIsReleasedNotBefore) {
  focusEmpty("txtCodFisc");
  // The press alone leaves the letter as typed; its release upper-cases the text.
  QTest::sendKeyEvent(QTest::Press, focused(), Qt::Key_R, QStringLiteral("r"), Qt::NoModifier);
  EXPECT_EQ(text("txtCodFisc"), "r");
  QTest::sendKeyEvent(QTest::Release, focused(), Qt::Key_R, QStringLiteral("r"), Qt::NoModifier);
  EXPECT_EQ(text("txtCodFisc"), "R");

  // A text put there by code waits for the next key, even one that types nothing.
  set("txtCodFisc", "  rssmra80a01h501u ");
  EXPECT_EQ(text("txtCodFisc"), "  rssmra80a01h501u ");
  edit("txtCodFisc")->setCursorPosition(5);
  press(Qt::Key_Right);
  EXPECT_EQ(text("txtCodFisc"), "RSSMRA80A01H501U");
  EXPECT_EQ(edit("txtCodFisc")->cursorPosition(), 4);  // the caret stays among its letters
}

struct ExitCase {
  QString text;
  QString left;
};

TEST_F(FleetFieldRulesTest, KilometresPerLitreHoldingANonDigitBecomeZeroOnExit) {
  const ExitCase cases[] = {
      {"", ""}, {"18", "18"}, {"0", "0"}, {"18 km", "0"}, {" 18", "0"}, {"1,5", "0"}, {"x", "0"},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    focusEmpty("txtLitro");
    set("txtLitro", c.text);  // pasted or set by code: no key filter saw it
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "txtUso");
    EXPECT_EQ(text("txtLitro"), c.left);
  }
  // Other fields keep a text with letters.
  focusEmpty("txtPosti");
  set("txtPosti", "5 adulti");
  press(Qt::Key_Tab);
  EXPECT_EQ(text("txtPosti"), "5 adulti");
}

TEST_F(FleetFieldRulesTest, ListsOfferTheirWordsAndTakeTypedTextToo) {
  const struct {
    const char* field;
    QStringList items;
  } lists[] = {
      {"txtVeicolo",
       {"Autobus", "Autocarro", "Autovettura", "Camper", "Ciclomotore", "Furgoncino", "Furgone",
        "Imbarcazione", "Mezzo agricolo", "Motocarro", "Motociclo", "Motoscafo", "Natante",
        "Rimorchio", "Roulotte", "Scooter", "Trattore", "Veicolo edile", "Yacht"}},
      {"txtAlimentazione", {"Benzina", "Diesel", "Elettricità", "GPL", "Ibrida", "Metano"}},
      {"txtStato", {"Ottimo", "Buono", "Discreto", "Utilizzabile", "Precario", "Da rottamare"}},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.field);
    QComboBox* list = combo(l.field);
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    EXPECT_EQ(items, l.items);

    // Taking the focus sets the selection to none and keeps the text.
    list->setCurrentIndex(1);
    field("txtNote")->setFocus();
    list->setFocus();
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->currentText(), l.items[1]);

    // A word that is not in the list stays as typed, without completion.
    focusEmpty(l.field);
    type("Ca");
    EXPECT_EQ(text(l.field), "Ca");
    press(Qt::Key_Return);
    EXPECT_EQ(text(l.field), "Ca");
  }
}

TEST_F(FleetFieldRulesTest, EnterWalksTheRingAndTabEndsOnTheCheckBox) {
  focusEmpty("txtVeicolo");
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < std::size(kRing); ++i) {
    press(i % 2 ? Qt::Key_Enter : Qt::Key_Return);
    visited.push_back(focusedName().toStdString());
  }
  std::vector<std::string> expected(std::begin(kRing) + 1, std::end(kRing));
  expected.push_back("txtVeicolo");
  EXPECT_EQ(visited, expected);

  // The Tab order is the ring's, with the check box after the notes.
  QStringList order;
  QWidget* f = field("txtVeicolo");
  do {
    const QString name = f->objectName();
    if ((name.startsWith("txt") || name.startsWith("chk")) && !order.contains(name)) order << name;
    f = f->nextInFocusChain();
  } while (f != field("txtVeicolo"));
  QStringList ring;
  for (const char* name : kRing) ring << name;
  EXPECT_EQ(order, ring + QStringList{"chkDisponibile"});

  // Every entry field has its highlight frame.
  for (const char* name : kRing)
    EXPECT_NE(w->findChild<QFrame*>("eff" + QString(name).mid(3)), nullptr) << name;
}

TEST_F(FleetFieldRulesTest, TypingLimitsAreTheFieldCapacities) {
  const struct {
    const char* field;
    int limit;
  } limits[] = {{"txtVeicolo", 50}, {"txtTarga", 30}, {"txtPneumatici", 120},
                {"txtCodFisc", 16}, {"txtLitro", 30}, {"txtNote", 250}};
  for (const auto& l : limits) {
    SCOPED_TRACE(l.field);
    focusEmpty(l.field);
    type(QString(l.limit + 3, u'7'));
    EXPECT_EQ(text(l.field), QString(l.limit, u'7'));
  }
}

TEST_F(FleetFieldRulesTest, HintsFollowTheMouseAndTheBackgroundEmptiesThem) {
  EXPECT_EQ(panInfo()->text(), "Pronto per archiviare una nuova scheda...");
  const struct {
    const char* component;
    QString hint;
  } hints[] = {
      {"cmdAllega", "Allega file alla scheda corrente."},
      {"cmdDisponibili", "Visualizza il riepilogo dei veicoli attualmente disponibili."},
      {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
      {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
      {"impAutomezzo",
       "Importa i dati del proprietario o responsabile del veicolo dall'archivio anagrafico dei "
       "clienti."},
      {"btnCodFisc", "Controlla il codice fiscale."},
      {"chkDisponibile",
       "Spunta questa casella per annotare che il veicolo è attualmente disponibile."},
  };
  for (const auto& h : hints) {
    hover(field(h.component));
    EXPECT_EQ(panInfo()->text(), h.hint) << h.component;
    hover(field("txtMarca"));  // a field is not background: the hint stays
    EXPECT_EQ(panInfo()->text(), h.hint) << h.component;
  }
  for (const char* part :
       {"shpSezione01", "shpSezione04", "bkgSezione02_B", "icoSezione02_A", "shpDisponibile",
        "panControlli", "shpFrecce", "lblPosizione", "imgDecoro", "frmFlotta"}) {
    hover(field("cmdTrova"));
    ASSERT_EQ(panInfo()->text(), "Trova una scheda in archivio.");
    QWidget* target = QString(part) == "frmFlotta" ? static_cast<QWidget*>(w) : field(part);
    hover(target);
    EXPECT_EQ(panInfo()->text(), "") << part;
  }
}

TEST_F(FleetFieldRulesTest, TabPassesTheButtonsByAndCaptionsEmptyTheHint) {
  // Tab goes from field to field past the import and check buttons beside them.
  focusEmpty("txtStato");
  std::vector<std::string> visited;
  for (int i = 0; i < 5; ++i) {
    press(Qt::Key_Tab);
    visited.push_back(focusedName().toStdString());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"txtConducente", "txtCodFisc", "txtRecapito",
                                               "txtNote", "chkDisponibile"}));
  press(Qt::Key_Tab);
  EXPECT_EQ(focusedName(), "txtVeicolo");

  for (const char* caption : {"titConducente", "titCodFisc", "titNote"}) {
    hover(field("impAutomezzo"));
    ASSERT_FALSE(panInfo()->text().isEmpty());
    hover(field(caption));
    EXPECT_EQ(panInfo()->text(), "") << caption;
  }
}

}  // namespace
