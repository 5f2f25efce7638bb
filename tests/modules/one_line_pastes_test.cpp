// Every one-line field of every window takes a text pasted or dropped into it only up to the
// text's first line break, however it comes (Ctrl+V, the field's menu, a drop): the fields with
// rules and those without, the finders' criteria, the dialogs', the combos' edits. A field that
// trims as the user types takes the piece trimmed, as typing it gives.
#include <QAbstractSpinBox>
#include <functional>

#include "common/ui/field_rules.h"
#include "common/ui/one_line_fields.h"
#include "support/paste.h"
#include "support/window_names.h"
#include "support/window_set_fixture.h"

namespace {

using OneLinePastesTest = WindowSetTest;

constexpr TextWayCase kWays[] = {
    {TextWay::Keys, "Ctrl+V"}, {TextWay::Menu, "the menu's Incolla"}, {TextWay::Drop, "a drop"}};

constexpr const char* kLineBreaks[] = {"\n", "\r\n", "\r"};

bool HoldsALineBreak(const QString& text) {
  return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Every one-line field of every window that the user can type into, by its name; polished, as
// every field is before it shows.
void ForEveryOneLineField(const std::function<void(QLineEdit* edit, const QString& name)>& check) {
  ForEveryWindow([&](QWidget* window) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
      // A spin box's edit takes a number through the spin box.
      if (edit->window() != window || edit->isReadOnly() || !edit->isEnabled() ||
          qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
        continue;
      edit->ensurePolished();
      check(edit, window->objectName() + QLatin1Char('.') + FieldOf(edit)->objectName());
    }
  });
}

// Whether the field takes a pasted piece trimmed.
bool Trims(const QLineEdit* edit) { return InsertedPiece(edit, QStringLiteral(" x ")) == "x"; }

TEST_F(OneLinePastesTest, ATextOfTwoLinesGoesInAsItsFirstLine) {
  QStringList faults;
  QStringList walked;
  QStringList trimming;
  int taken = 0;
  ForEveryOneLineField([&](QLineEdit* edit, const QString& name) {
    walked << name;
    if (Trims(edit)) trimming << name;
    // The first line with blanks around it where the field trims: it goes in trimmed.
    const QString first = Trims(edit) ? QStringLiteral(" Zeta ") : QStringLiteral("Zeta");
    for (const TextWayCase& w : kWays) {
      edit->clear();
      BringIn(edit, w.way, QStringLiteral("Zeta"));
      const QString alone = edit->text();
      if (w.way == TextWay::Menu && !alone.isEmpty()) ++taken;
      for (const char* lineBreak : kLineBreaks) {
        edit->clear();
        BringIn(edit, w.way, first + QLatin1String(lineBreak) + QStringLiteral("Rossi"));
        if (edit->text() != alone || HoldsALineBreak(edit->text()))
          faults << name + QStringLiteral(", ") + QLatin1String(w.name) +
                        QStringLiteral(": \"%1\", the first line alone \"%2\"")
                            .arg(edit->text().toHtmlEscaped(), alone);
      }
    }
  });
  // The editors' fields, the finders' criteria, the dialogs', the combos' edits and the fields
  // that have no rules (the one-day booking, the password).
  EXPECT_GE(walked.size(), 750) << walked.join(' ').toStdString();
  EXPECT_GE(taken, 700);
  for (const char* name :
       {"frmGiorno.txtPrenotazione", "frmPassword.txtPassword", "frmClienti.txtCognome",
        "frmClienti.txtProvRes", "frmPreventivi.txtPrezzo01", "frmTrovaClienti.txtCognome"})
    EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name;
  for (const char* name : {"frmClienti.txtCodFisc", "frmClienti.txtEmail", "frmFlotta.txtTarga"})
    EXPECT_TRUE(trimming.contains(QString::fromLatin1(name))) << name;
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A line copied with the line break before it, or a range whose first cell is empty: the field
// takes the first line that holds more than blanks, as that line alone; a text of empty or blank
// lines puts nothing in.
TEST_F(OneLinePastesTest, ATextThatStartsWithEmptyOrBlankLinesGoesInAsItsFirstFilledLine) {
  const char* const kBefore[] = {"\n", "\r\n", "\r", " \r\n\r\n", "\t\n \n"};
  const char* const kOnlyBlank[] = {"\n", " \r\n", "\r\n\t\r\n "};
  QStringList faults;
  int plain = 0;
  int trimming = 0;
  ForEveryOneLineField([&](QLineEdit* edit, const QString& name) {
    ++(Trims(edit) ? trimming : plain);
    const QString line = Trims(edit) ? QStringLiteral(" Zeta ") : QStringLiteral("Zeta");
    for (const TextWayCase& w : kWays) {
      edit->setText(QStringLiteral("1"));
      BringIn(edit, w.way, line);
      const QString alone = edit->text();
      const auto fault = [&](const QString& text, const QString& expected) {
        faults << name + QStringLiteral(", ") + QLatin1String(w.name) +
                      QStringLiteral(": \"%1\" gave \"%2\", not \"%3\"")
                          .arg(QString(text).toHtmlEscaped(), edit->text(), expected);
      };
      for (const char* before : kBefore) {
        const QString text = QLatin1String(before) + line + QStringLiteral("\r\nRossi");
        edit->setText(QStringLiteral("1"));
        BringIn(edit, w.way, text);
        if (edit->text() != alone) fault(text, alone);
      }
      for (const char* blank : kOnlyBlank) {
        edit->setText(QStringLiteral("1"));
        BringIn(edit, w.way, QLatin1String(blank));
        if (edit->text() != "1") fault(QLatin1String(blank), QStringLiteral("1"));
      }
    }
  });
  EXPECT_GE(plain, 300);
  EXPECT_GE(trimming, 35);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// In a field that trims as the user types, a blank typed after the text goes at once: a piece
// pasted after the text with a blank in front reads as typing the same keys.
TEST_F(OneLinePastesTest, APieceWithABlankInFrontPastedAfterTheTextReadsAsTypingIt) {
  QStringList faults;
  int walked = 0;
  int checked = 0;
  ForEveryOneLineField([&](QLineEdit* edit, const QString& name) {
    if (!Trims(edit)) return;
    ++walked;
    // Digits pass every key filter of these fields; the code fills the field, if it has a limit.
    const int limit = InsertionLimitOf(FieldOf(edit));
    const int length = limit > 0 ? limit : 16;
    const QString code = QStringLiteral("1234567890").repeated(length / 10 + 1).left(length);
    const QString start = code.left(length / 2);
    const QString piece = QLatin1Char(' ') + code.mid(length / 2);
    edit->setText(start);
    QTest::keyClicks(FieldOf(edit), piece);
    const QString typed = edit->text();
    for (const TextWayCase& w : kWays) {
      // Not by Ctrl+V where the field's key rule discards it.
      edit->setText(start);
      BringIn(edit, w.way, piece.mid(1));
      if (edit->text() == start) continue;
      ++checked;
      edit->setText(start);
      BringIn(edit, w.way, piece);
      if (edit->text() != typed)
        faults << name + QStringLiteral(", ") + QLatin1String(w.name) +
                      QStringLiteral(": \"%1\", typed \"%2\"").arg(edit->text(), typed);
    }
  });
  EXPECT_GE(walked, 35);
  EXPECT_GE(checked, 3 * walked - 10);
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The pieces the users copy: the rest of a tax code, of an IBAN, an e-mail's domain, a plate's
// digits. The fleet's tax code upper-cases at the next key released, as it does when typed.
TEST_F(OneLinePastesTest, TheRestOfACodePastedWithABlankInFrontJoinsItsStart) {
  const struct {
    const char* window;
    const char* field;
    const char* start;
    const char* piece;
    const char* shown;
  } cases[] = {
      {"frmClienti", "txtCodFisc", "RSSMRA80", " a01h501u", "RSSMRA80A01H501U"},
      {"frmClienti", "txtIban", "IT60X054281110", " 1000000123456", "IT60X0542811101000000123456"},
      {"frmClienti", "txtEmail", "ab", " @x.it", "ab@x.it"},
      {"frmClienti", "txtPec", "PEC", " @x.it", "PEC@X.IT"},
      {"frmFlotta", "txtTarga", "ab", " 123cd", "AB123CD"},
      {"frmFlotta", "txtCodFisc", "rssmra80", " a01h501u", "RSSMRA80A01H501U"},
  };
  for (const auto& c : cases) {
    auto* edit = EditOf(component<QWidget>(c.window, c.field));
    ASSERT_NE(edit, nullptr) << c.field;
    for (const TextWayCase& w : kWays) {
      edit->setText(QString::fromLatin1(c.start));
      BringIn(edit, w.way, QString::fromLatin1(c.piece));
      QTest::keyClick(FieldOf(edit), Qt::Key_Shift);
      EXPECT_EQ(edit->text(), c.shown) << c.field << ", " << w.name;
    }
  }
}

}  // namespace
