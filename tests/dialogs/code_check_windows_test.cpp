// The four code-check windows: what each verdict says, which texts keep the window open, and
// how their fields take typing.
#include <QApplication>
#include <QClipboard>

#include "common/ui/dialogs/frm_carta.h"
#include "common/ui/dialogs/frm_cod_fisc.h"
#include "common/ui/dialogs/frm_iban.h"
#include "common/ui/dialogs/frm_partita_iva.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "dialog_test.h"
#include "support/paste.h"

namespace {

// The expected texts are compared whole, so accents, capitals and the \r\n breaks must match what
// the windows say to the letter.
const QString kTaxCodeLength = QStringLiteral(
    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kTaxCodeValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kTaxCodeWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kVatLength =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kVatWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
    "fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
// The town goes in just before the full stop; an empty one leaves "Comune di ." in the expected
// text.
QString VatValid(const QString& town) {
  return QStringLiteral(
             "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato "
             "rilasciato dall'Ufficio IVA del Comune di ") +
         town + QStringLiteral(".");
}
const QString kCardEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
    "controllo.");
const QString kCardWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
    "informazioni relative al tipo di carta di credito.");
// The number is repeated exactly as passed, so each case decides which blanks and hyphens the
// message must keep.
QString CardValid(const QString& number, const QString& brand) {
  return QStringLiteral("Il numero di carta di credito ") + number +
         QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + brand +
         QStringLiteral(".");
}
const QString kIbanLength =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

// One press of "Controlla" on a prefilled text.
struct Verdict {
  // UTF-8, decoded before it reaches the field: an accented letter then counts as one character.
  const char* text;
  BoxKind kind;
  QString message;
  // When true, the focus must also be back in the field after the press.
  bool staysOpen;
};

// Taking the field as a pointer to a member of W lets one sequence serve the four windows: the
// template finds the window's type from the field it is given.
class CodeCheckTest : public DialogTest {
 protected:
  // Shows W with `text` in `field`, presses "Controlla" and records what followed.
  template <class W>
  void check(QLineEdit* W::*field, const Verdict& v) {
    // The desktop keeps collecting messages over the cases of one test; without this the
    // comparison below would also see those of earlier cases.
    desktop.messages.clear();
    bool open = false;
    bool focused = false;
    // Registers what to do, and ShowOnDemand below then shows the window: the order matters, as
    // the desktop must hold the action before the window appears.
    WhileShown<W>(desktop, [&](W& w) {
      EXPECT_EQ(w.focusWidget(), w.*field) << v.text;
      // click() does not move the focus, so the button gets it first. Otherwise the focus would
      // still be in the field from the start, and finding it there later would prove nothing.
      w.btnControlla->setFocus();
      Press(&w, "btnControlla");
      // Read while the action still holds the window, as nothing here keeps it alive after
      // ShowOnDemand returns.
      open = w.isVisible();
      focused = w.focusWidget() == w.*field;
    });
    ShowOnDemand<W>(nullptr, [&](W& w) { (w.*field)->setText(QString::fromUtf8(v.text)); });
    // Exactly one message, of the right kind and text: a second box, or none, fails too.
    EXPECT_EQ(Messages(desktop), (std::vector<Message>{{v.kind, v.message}})) << v.text;
    EXPECT_EQ(open, v.staysOpen) << v.text;
    if (v.staysOpen) {
      EXPECT_TRUE(focused) << v.text;
    }
  }
};

// The length is judged on the text as it stands. A blank before 15 characters makes 16 and gets
// the ERRATO verdict, while a valid code with a blank after it makes 17 and gets the length
// warning. The code with "è" is also 16 characters long, although it takes 17 bytes in UTF-8.
// Lower case is accepted.
TEST_F(CodeCheckTest, TaxCodeVerdicts) {
  const Verdict cases[] = {
      {"RSSMRA80A01H501U", BoxKind::Info, kTaxCodeValid, false},
      {"rssmra80a01h501u", BoxKind::Info, kTaxCodeValid, false},
      {"RSSMRA80A01H501A", BoxKind::Warning, kTaxCodeWrong, false},
      {" RSSMRA80A01H501", BoxKind::Warning, kTaxCodeWrong, false},  // not trimmed: 16 long
      {"RSSMRA80A01H5è1U", BoxKind::Warning, kTaxCodeWrong, false},
      {"", BoxKind::Warning, kTaxCodeLength, true},
      {"RSSMRA80A01H501", BoxKind::Warning, kTaxCodeLength, true},
      {"RSSMRA80A01H501U ", BoxKind::Warning, kTaxCodeLength, true},
  };
  for (const Verdict& v : cases) check(&TfrmCodFisc::txtCodFisc, v);
}

// The eighth to tenth digits name the office: 00743110157 has 015 there, and 12345678903 has 890.
// An unknown office still gives a valid verdict, with no town. The letter and the blank in last
// place keep the length at 11, so those texts are wrong rather than too short.
TEST_F(CodeCheckTest, VatNumberVerdictsNameTheOffice) {
  const Verdict cases[] = {
      {"00743110157", BoxKind::Info, VatValid("Milano 1"), false},
      {"12345678903", BoxKind::Info, VatValid(""), false},  // office 890 is not in the table
      {"00743110158", BoxKind::Warning, kVatWrong, false},
      {"0074311015A", BoxKind::Warning, kVatWrong, false},
      {"0074311015 ", BoxKind::Warning, kVatWrong, false},
      {"0074311015", BoxKind::Warning, kVatLength, true},
      {"", BoxKind::Warning, kVatLength, true},
  };
  for (const Verdict& v : cases) check(&TfrmPartitaIva::txtPartitaIva, v);
}

// Ten digits copied with the line break after them, pasted with the field's menu or dropped:
// the field takes the ten digits, which get the length warning and keep the window open.
TEST_F(CodeCheckTest, TenDigitsPastedWithALineBreakGetTheLengthWarning) {
  // Both kinds of line break are tried by both ways in, four rounds in all. A break kept as one
  // character would make 11, and the text would then be judged like the ten digits with a trailing
  // blank above: ERRATO, and the window closes.
  for (const char* copied : {"0074311015\n", "0074311015\r\n"}) {
    for (const bool dropped : {false, true}) {
      desktop.messages.clear();
      QString shown;
      bool open = false;
      WhileShown<TfrmPartitaIva>(desktop, [&](TfrmPartitaIva& w) {
        if (dropped)
          DropAtEnd(w.txtPartitaIva, QString::fromLatin1(copied));
        else
          EXPECT_TRUE(PasteWithMenu(w.txtPartitaIva, QString::fromLatin1(copied)));
        // Taken before the press, so it shows what the field itself made of the pasted text, not
        // what the check may do to it.
        shown = w.txtPartitaIva->text();
        Press(&w, "btnControlla");
        open = w.isVisible();
      });
      ShowOnDemand<TfrmPartitaIva>(nullptr, [](TfrmPartitaIva&) {});
      EXPECT_EQ(shown, "0074311015");
      EXPECT_EQ(Messages(desktop), (std::vector<Message>{{BoxKind::Warning, kVatLength}}));
      EXPECT_TRUE(open);
    }
  }
}

// Blanks and hyphens inside the number stay in the message, while those blanks around it are
// trimmed, so a text of blanks alone counts as empty. The Luhn sum of 4111111111111112 is 31, not
// a multiple of ten. The next three wrong numbers have sums of 70, 20 and 10, so it is their
// opening digits that must get them refused.
TEST_F(CodeCheckTest, CardVerdictsRepeatTheNumberAsTyped) {
  const Verdict cases[] = {
      {"4111111111111111", BoxKind::Info, CardValid("4111111111111111", "Visa"), false},
      {"5555 5555 5555 4444", BoxKind::Info, CardValid("5555 5555 5555 4444", "MasterCard"), false},
      {"3782-822463-10005", BoxKind::Info, CardValid("3782-822463-10005", "American Express"),
       false},
      {"30569309025904", BoxKind::Info, CardValid("30569309025904", "Diner's Club / Carte Blanche"),
       false},
      {"3530111333300000", BoxKind::Info, CardValid("3530111333300000", "JCB"), false},
      {" 6011111111111117 ", BoxKind::Info, CardValid("6011111111111117", "Discover"), false},
      {"4111111111111112", BoxKind::Warning, kCardWrong, false},
      {"79927398713", BoxKind::Warning, kCardWrong, false},       // first digit 7
      {"2221000000000009", BoxKind::Warning, kCardWrong, false},  // first digit 2
      {"3200000000000002", BoxKind::Warning, kCardWrong, false},  // a 3 that fits no brand
      {"", BoxKind::Warning, kCardEmpty, true},
      {"   ", BoxKind::Warning, kCardEmpty, true},
  };
  for (const Verdict& v : cases) check(&TfrmCarta::txtNumero, v);
}

// Outer blanks are trimmed before the length is taken, inner ones are counted. The Belgian IBAN
// has 16 characters and 11 blanks, which makes 27 and passes; the Italian one in groups of four
// has 27 characters and 6 blanks, 33 in all, and gets the length warning. The text with the slash
// has the right length, so it is the check itself that must refuse it.
TEST_F(CodeCheckTest, IbanVerdicts) {
  const Verdict cases[] = {
      {"IT60X0542811101000000123456", BoxKind::Info, kIbanValid, false},
      {"it60x0542811101000000123456", BoxKind::Info, kIbanValid, false},
      {"  IT60X0542811101000000123456 ", BoxKind::Info, kIbanValid, false},
      {"BE68    5390    0754   7034", BoxKind::Info, kIbanValid,
       false},  // blanks count in the length
      {"IT60X0542811101000000123457", BoxKind::Warning, kIbanWrong, false},
      {"IT60X0542811101000000/23456", BoxKind::Warning, kIbanWrong, false},
      {"IT60X054281110100000012345", BoxKind::Warning, kIbanLength, true},
      {"IT60 X054 2811 1010 0000 0123 456", BoxKind::Warning, kIbanLength, true},
  };
  for (const Verdict& v : cases) check(&TfrmIban::txtIban, v);
}

TEST_F(CodeCheckTest, CloseLeavesWithoutAVerdict) {
  // Starts true so that the test fails if the window is never shown.
  bool open = true;
  WhileShown<TfrmIban>(desktop, [&](TfrmIban& w) {
    Press(&w, "btnChiudi");
    open = w.isVisible();
  });
  // A valid IBAN: had closing run the check, it would have left an Info message behind.
  ShowOnDemand<TfrmIban>(nullptr,
                         [](TfrmIban& w) { w.txtIban->setText("IT60X0542811101000000123456"); });
  EXPECT_FALSE(open);
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// Typing into each window's field: the filter, the upper-casing and the typing limit, which
// never cuts a text the caller put there.
struct Typing {
  // Used just to name the window when a case fails.
  const char* window;
  // Put in by setText, as a caller would, and so not as keystrokes.
  QString prefill;
  QList<QChar> keys;
  QString shown;
};

// Prefills the field, types the keys one at a time and compares the text left in it. The keys go
// through the field's own event handling, which a plain setText would bypass.
template <class W>
void TypeInto(FakeDesktop& desktop, QLineEdit* W::*field, const Typing& t) {
  QString shown;
  WhileShown<W>(desktop, [&](W& w) {
    QLineEdit* edit = w.*field;
    // Also drops any selection: with the prefill selected, the first key would replace it instead
    // of adding to it.
    edit->setCursorPosition(int(edit->text().size()));
    for (QChar c : t.keys) QTest::keyClick(edit, c.toLatin1());
    shown = edit->text();
  });
  ShowOnDemand<W>(nullptr, [&](W& w) { (w.*field)->setText(t.prefill); });
  EXPECT_EQ(shown, t.shown) << t.window << " " << t.prefill.toStdString();
}

// Takes one key per byte up to the closing zero, so the text must be plain ASCII.
QList<QChar> Keys(const char* text) {
  QList<QChar> keys;
  for (const char* c = text; *c; ++c) keys.append(QLatin1Char(*c));
  return keys;
}

TEST_F(DialogTest, FieldsTakeTypingByTheirRules) {
  // Twenty characters, four more than a tax code: the prefill must stay whole and the further key
  // must be refused.
  const QString longCode = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
  // A blank typed at either end is trimmed away at once.
  TypeInto(desktop, &TfrmCodFisc::txtCodFisc, {"codfisc", "", Keys(" rss mra"), "RSSMRA"});
  // Nineteen keys for sixteen places: the letters are upper-cased and the last three dropped.
  TypeInto(desktop, &TfrmCodFisc::txtCodFisc,
           {"codfisc", "", Keys("rssmra80a01h501uxyz"), "RSSMRA80A01H501U"});
  TypeInto(desktop, &TfrmCodFisc::txtCodFisc, {"codfisc", longCode, Keys("x"), longCode});
  // The letter, the hyphen and the blank are dropped without using up a place: fourteen digits are
  // left, of which the first eleven are kept.
  TypeInto(desktop, &TfrmPartitaIva::txtPartitaIva,
           {"iva", "", Keys("0a0-7 43110157999"), "00743110157"});
  // The blank ending the prefill survives because a digit follows it, while the one typed last
  // goes. The letter and the hyphen are refused, although a hyphen already in the text is accepted
  // by the check.
  TypeInto(desktop, &TfrmCarta::txtNumero, {"carta", "4111 ", Keys("1a-1 "), "4111 11"});
  // Thirty keys, of which the first 27 are kept.
  TypeInto(desktop, &TfrmIban::txtIban,
           {"iban", "", Keys("it60x0542811101000000123456789"), "IT60X0542811101000000123456"});
}

// "RSS" is too short for a tax code, so if Enter also pressed the button the length warning would
// show up among the messages.
TEST_F(DialogTest, EnterMovesToControllaWithoutPressingIt) {
  // Both pointers are compared by address after the window is done with, and not followed.
  QWidget* focused = nullptr;
  QWidget* button = nullptr;
  WhileShown<TfrmCodFisc>(desktop, [&](TfrmCodFisc& w) {
    QTest::keyClick(w.txtCodFisc, Qt::Key_Return);
    focused = w.focusWidget();
    button = w.btnControlla;
  });
  ShowOnDemand<TfrmCodFisc>(nullptr, [](TfrmCodFisc& w) { w.txtCodFisc->setText("RSS"); });
  EXPECT_EQ(focused, button);
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// The callers' rule: a tax-code field holding digits only opens the VAT check.
TEST_F(DialogTest, TaxCodeButtonsChooseTheCheckByTheTrimmedText) {
  // The text is trimmed but its case is kept. One letter among the digits is enough for the
  // tax-code window, and a text that is empty once trimmed goes there as well, not to the VAT one.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"  00743110157 ", "frmPartitaIva", "00743110157"},
      {"rssmra80a01h501u", "frmCodFisc", "rssmra80a01h501u"},
      {" RSS ", "frmCodFisc", "RSS"},
      {"   ", "frmCodFisc", ""},
      {"0074311015A", "frmCodFisc", "0074311015A"},
  };
  for (const auto& [text, window, prefill] : cases) {
    QString shown;
    desktop.modalWindows.clear();
    // Set directly rather than through WhileShown, which needs one window type fixed in advance:
    // here the type is what the case decides.
    desktop.onModal = [&](QDialog& w) {
      shown = w.findChild<QLineEdit*>(window == QStringLiteral("frmCodFisc") ? "txtCodFisc"
                                                                             : "txtPartitaIva")
                  ->text();
    };
    OpenTaxCodeCheck(nullptr, text);
    // The whole list is compared, so opening both windows, or the right one twice, fails.
    EXPECT_EQ(desktop.modalWindows, QStringList{window}) << text;
    EXPECT_EQ(shown, prefill) << text;
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
