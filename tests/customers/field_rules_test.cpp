// The entry-field rules of the customer editor, driven by real key and mouse events.
#include "common/ui/field_rules.h"

#include <QClipboard>
#include <QFrame>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "customer_window.h"

namespace {

// The Enter ring of the customer card.
const char* const kRing[] = {
    "txtCognome",      "txtNome",     "txtDitta",      "txtSesso",     "txtRecapito",
    "txtIndirizzoRes", "txtProvRes",  "txtComuneRes",  "txtCapRes",    "txtDataNasc",
    "txtComuneNasc",   "txtProvNasc", "txtTelCasa",    "txtTelUff",    "txtTelCel",
    "txtPec",          "txtEmail",    "txtCodFisc",    "txtCarta",     "txtScadeCarta",
    "txtPartitaIva",   "txtIban",     "txtTipoPat",    "txtNumPat",    "txtEnteRil",
    "txtDataRil",      "txtDataSca",  "txtConducente", "txtQuestioni", "txtNote",
    "txtCodiceDest",
};

class FieldRulesTest : public CustomerWindowTest {
 protected:
  QWidget* field(const QString& name) { return component<QWidget>("frmClienti", name); }
  int caret(const QString& name) { return edit(name)->cursorPosition(); }
};

struct Typing {
  const char* field;
  QString typed;
  QString shown;
};

TEST_F(FieldRulesTest, KeyFiltersAndTypingRulesShapeWhatIsTyped) {
  const Typing cases[] = {
      // ForbiddenTextChars: refused here, accepted where the field takes every key.
      {"txtCognome", "Rossè", "Ross"},
      {"txtComuneNasc", "Forlì", "Forlì"},
      {"txtNome", "A&B", "AB"},
      {"txtDitta", "A&B", "A&B"},
      {"txtDitta", "A/B<C>D", "ABCD"},
      {"txtRecapito", "£1°2", "12"},
      {"txtIndirizzoRes", "ÀÈÌÒÙàèìòùçñü", ""},
      // The set holds the control character U+0080; the euro sign and every other
      // character above 0xFF pass, like the letters outside the set.
      {"txtNome", QStringLiteral("10€\u0080"), "10€"},
      {"txtComuneNasc", "10€", "10€"},
      {"txtCognome", "ÃÕÅÆØÝßÿ$¥©Ω", "ÃÕÅÆØÝßÿ$¥©Ω"},
      // Province fields: trimmed and upper-cased at each change.
      {"txtProvRes", " rm", "RM"},
      {"txtProvRes", "rè", "R"},
      {"txtProvNasc", " na", "NA"},
      {"txtProvNasc", "è", "è"},  // only a-z become capitals
      // Upper case without trimming.
      {"txtSesso", "m", "M"},
      {"txtSesso", " ", " "},
      {"txtSesso", "à", "à"},
      {"txtSesso", "mf", "M"},  // one character at most
      // Trimmed while typing: a blank at either end disappears at once.
      {"txtEmail", " mario @", "mario@"},
      {"txtCodFisc", "rss mra ", "RSSMRA"},
      {"txtIban", "it60 x", "IT60X"},
      {"txtCodiceDest", "abc1234z", "ABC1234"},
      {"txtPec", "a@pec.it ", "A@PEC.IT"},
      // Digits only.
      {"txtCapRes", "1a2 3,4.5", "12345"},
      {"txtCarta", "4111-1111", "41111111"},
      {"txtPartitaIva", "IT0123", "0123"},
  };
  for (const Typing& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.typed.toStdString());
    focusEmpty(c.field);
    type(c.typed);
    EXPECT_EQ(text(c.field), c.shown);
  }
}

TEST_F(FieldRulesTest, DigitFieldsTakeEditingKeysButNotHome) {
  for (const char* name : {"txtCapRes", "txtCarta", "txtPartitaIva"}) {
    SCOPED_TRACE(name);
    focusEmpty(name);
    type("123");
    press(Qt::Key_Backspace);
    EXPECT_EQ(text(name), "12");
    press(Qt::Key_Left);
    EXPECT_EQ(caret(name), 1);
    press(Qt::Key_Delete);
    EXPECT_EQ(text(name), "1");
    press(Qt::Key_Home);
    EXPECT_EQ(caret(name), 1);
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    EXPECT_EQ(caret(name), 0);
    type("9");
    EXPECT_EQ(text(name), "91");
  }
}

TEST_F(FieldRulesTest, EnterWalksTheRingAndWrapsToTheSurname) {
  focusEmpty("txtCognome");
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < std::size(kRing); ++i) {
    press(i % 2 ? Qt::Key_Enter : Qt::Key_Return);
    visited.push_back(focusedName().toStdString());
  }
  std::vector<std::string> expected(std::begin(kRing) + 1, std::end(kRing));
  expected.push_back("txtCognome");
  EXPECT_EQ(visited, expected);

  // Enter never types into the field it leaves.
  focusEmpty("txtCodiceDest");
  type("abc");
  press(Qt::Key_Return);
  EXPECT_EQ(focusedName(), "txtCognome");
  EXPECT_EQ(text("txtCodiceDest"), "ABC");
}

TEST_F(FieldRulesTest, HighlightFrameFollowsTheFocus) {
  auto* effCognome = component<QFrame>("frmClienti", "effCognome");
  auto* effNome = component<QFrame>("frmClienti", "effNome");
  focusEmpty("txtNote");
  EXPECT_FALSE(effCognome->isVisible());
  field("txtCognome")->setFocus();
  EXPECT_TRUE(effCognome->isVisible());
  EXPECT_EQ(effCognome->geometry(), field("txtCognome")->geometry().adjusted(-4, -4, 4, 4));
  press(Qt::Key_Return);
  EXPECT_FALSE(effCognome->isVisible());
  EXPECT_TRUE(effNome->isVisible());
  // Every entry field has its frame.
  for (const char* name : kRing) {
    const QString word = QString(name).mid(3);
    EXPECT_NE(w->findChild<QFrame*>("eff" + word), nullptr) << name;
  }
}

TEST_F(FieldRulesTest, ProvinceFieldsUpperCaseOnExitAndDropTheirSelectionOnEntry) {
  QComboBox* prov = combo("txtProvRes");
  EXPECT_EQ(prov->count(), 112);
  for (int i = 0; i < prov->count(); ++i) EXPECT_EQ(prov->itemText(i), ProvinceList()[i]);

  // Text put there by code is upper-cased and trimmed when the field is left.
  focusEmpty("txtProvNasc");
  set("txtProvNasc", " fc ");
  press(Qt::Key_Tab);
  EXPECT_EQ(text("txtProvNasc"), "FC");

  // Taking the focus sets the selection to none and keeps the text.
  prov->setCurrentIndex(ProvinceList().indexOf("RM"));
  field("txtCognome")->setFocus();
  prov->setFocus();
  EXPECT_EQ(prov->currentIndex(), -1);
  EXPECT_EQ(prov->currentText(), "RM");
}

TEST_F(FieldRulesTest, TypingLimitLeavesTextSetByCodeWhole) {
  const QString sixty = QStringLiteral("ABCDEFGHIJ").repeated(6);
  field("txtNome")->setFocus();
  set("txtNome", sixty);
  EXPECT_EQ(text("txtNome"), sixty);
  edit("txtNome")->end(false);
  type("x");
  EXPECT_EQ(text("txtNome"), sixty);  // it cannot grow by typing
  press(Qt::Key_Backspace);
  EXPECT_EQ(text("txtNome").size(), 59);

  // Typing stops at the limit; a paste that would pass it inserts nothing, one that fits goes in.
  set("txtCognome", QString(48, u'a'));
  field("txtCognome")->setFocus();
  edit("txtCognome")->end(false);
  type("bcd");
  EXPECT_EQ(text("txtCognome"), QString(48, u'a') + "bc");
  set("txtCognome", QString(48, u'a'));
  edit("txtCognome")->setCursorPosition(1);
  QApplication::clipboard()->setText("XYZ");
  edit("txtCognome")->paste();
  EXPECT_EQ(text("txtCognome"), QString(48, u'a'));
  EXPECT_EQ(edit("txtCognome")->cursorPosition(), 1);
  QApplication::clipboard()->setText("XY");
  edit("txtCognome")->paste();
  EXPECT_EQ(text("txtCognome"), "aXY" + QString(47, u'a'));
  // The customer's surname holding "Rossi": 52 characters pasted after it leave it as it was.
  set("txtCognome", "Rossi");
  edit("txtCognome")->end(false);
  QApplication::clipboard()->setText(QString(52, u'b'));
  edit("txtCognome")->paste();
  EXPECT_EQ(text("txtCognome"), "Rossi");
}

TEST_F(FieldRulesTest, ForbiddenSetHoldsItsFiftyOneCharacters) {
  int forbidden = 0;
  int withAmpersand = 0;
  for (int code = 0; code <= 0xFFFF; ++code) {
    forbidden += IsForbiddenTextChar(QChar(code));
    withAmpersand += IsForbiddenTextChar(QChar(code), true);
  }
  EXPECT_EQ(forbidden, 51);
  EXPECT_EQ(withAmpersand, 50);
  EXPECT_TRUE(IsForbiddenTextChar(QChar(0x80)));
  EXPECT_FALSE(IsForbiddenTextChar(QChar(0x20AC)));
}

TEST_F(FieldRulesTest, HintsFollowTheMouseAndTheBackgroundEmptiesThem) {
  EXPECT_EQ(panInfo()->text(), "Pronto per archiviare una nuova scheda...");
  const struct {
    const char* component;
    QString hint;
  } hints[] = {
      {"cmdSalva", "Salva la scheda corrente in archivio."},
      {"cmdPrimo", "Visualizza la prima scheda in archivio."},
      {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
      {"btnIban", "Controlla l'IBAN."},
      {"chkRicontatta", "Annota che il cliente è da ricontattare per questioni in sospeso."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
  };
  for (const auto& h : hints) {
    hover(field(h.component));
    EXPECT_EQ(panInfo()->text(), h.hint) << h.component;
    // A field is not background: the hint stays.
    hover(field("txtCognome"));
    EXPECT_EQ(panInfo()->text(), h.hint) << h.component;
  }
  for (const char* part :
       {"panContainer", "shpSezione03", "lblPosizione", "panControlli", "shpInfo", "frmClienti"}) {
    hover(field("cmdTrova"));
    ASSERT_EQ(panInfo()->text(), "Trova una scheda in archivio.");
    QWidget* target = QString(part) == "frmClienti" ? static_cast<QWidget*>(w) : field(part);
    hover(target);
    EXPECT_EQ(panInfo()->text(), "") << part;
  }
}

TEST_F(FieldRulesTest, CaptionsEmptyTheHintLikeTheBackground) {
  const QList<QLabel*> captions = w->findChildren<QLabel*>(QRegularExpression("^tit"));
  ASSERT_EQ(captions.size(), 31);
  for (QLabel* caption : captions) {
    hover(field("btnCodFisc"));
    ASSERT_EQ(panInfo()->text(), "Controlla il codice fiscale.");
    hover(caption);
    EXPECT_EQ(panInfo()->text(), "") << caption->objectName().toStdString();
  }
}

TEST_F(FieldRulesTest, TabFollowsTheCardAndPassesTheButtonsBy) {
  // The ring's order, with the check box between the pending issues and the notes; the
  // check and e-mail buttons beside the fields are reached by the mouse only.
  std::vector<std::string> expected;
  for (const char* name : kRing) {
    expected.push_back(name);
    if (QString(name) == "txtQuestioni") expected.push_back("chkRicontatta");
  }
  std::rotate(expected.begin(), expected.begin() + 1, expected.end());
  focusEmpty("txtCognome");
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    press(Qt::Key_Tab);
    visited.push_back(focusedName().toStdString());
  }
  EXPECT_EQ(visited, expected);
  for (const char* button : {"btnEmail", "btnCodFisc", "btnCarta", "btnPartitaIva", "btnIban"})
    EXPECT_EQ(field(button)->focusPolicy(), Qt::NoFocus) << button;
}

}  // namespace
