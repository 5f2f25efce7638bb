// Every field with a typing limit, in every window, takes an insertion whole or not at all: a
// paste, a drop or a paste over a selection after which the text would pass the limit inserts
// nothing and leaves the text, the selection and the caret as they were; one that exactly fills
// the field is taken whole. A field that trims as the user types measures the text trimmed.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <functional>

#include "common/text.h"
#include "common/ui/field_rules.h"
#include "support/paste.h"
#include "support/window_names.h"
#include "support/window_set_fixture.h"

namespace {

using InsertionLimitsTest = WindowSetTest;

struct Shown {
  QString text;
  int caret;
  int selectionStart;
  QString selected;
  bool operator==(const Shown&) const = default;
};

Shown ShownIn(const QLineEdit* edit) {
  return {edit->text(), edit->cursorPosition(), edit->selectionStart(), edit->selectedText()};
}

QString Describe(const Shown& s) {
  return QStringLiteral("\"%1\" caret %2 selected \"%3\" from %4")
      .arg(s.text)
      .arg(s.caret)
      .arg(s.selected)
      .arg(s.selectionStart);
}

enum class Way { Paste, PasteOverSelection, Drop };

struct Case {
  Way way;
  const char* name;
};

constexpr Case kCases[] = {{Way::Paste, "a paste"},
                           {Way::PasteOverSelection, "a paste over a selection"},
                           {Way::Drop, "a drop"}};

// The field before the insertion: some text with the caret inside it, or two of its characters
// selected from right to left; as much as leaves room for one character at least.
void Prepare(QLineEdit* edit, Way way, int limit) {
  edit->setText(QStringLiteral("1234").left(std::min(4, limit - 1)));
  if (way == Way::PasteOverSelection && edit->text().size() >= 3)
    edit->setSelection(3, -2);
  else
    edit->setCursorPosition(std::min(1, int(edit->text().size())));
}

// The characters the field has room for, once the insertion has taken the selection's place.
int Room(const QLineEdit* edit, int limit) {
  return limit - int(edit->text().size()) + int(edit->selectedText().size());
}

// Inserts `text` the case's way; true when the field reports a drop taken (a paste always).
bool Insert(QLineEdit* edit, Way way, const QString& text) {
  if (way == Way::Drop) return DropAtEnd(edit, text);
  EXPECT_TRUE(PasteWithMenu(edit, text)) << edit->objectName().toStdString();
  return true;
}

// Every field of every window with a typing limit the user can type into, by its name.
void ForEveryLimitedField(
    const std::function<void(QLineEdit* edit, const QString& name, int limit)>& check) {
  ForEveryWindow([&](QWidget* window) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
      const int limit = InsertionLimitOf(edit);
      if (limit == 0 || edit->window() != window || edit->isReadOnly()) continue;
      check(edit,
            window->objectName() + QLatin1Char('.') +
                (edit->objectName().isEmpty() ? edit->parentWidget()->objectName()
                                              : edit->objectName()),
            limit);
    }
  });
}

TEST_F(InsertionLimitsTest, AnInsertionPastTheLimitInsertsNothingAndOneThatFillsItGoesInWhole) {
  QStringList faults;
  QStringList walked;
  ForEveryLimitedField([&](QLineEdit* edit, const QString& name, int limit) {
    walked << name;
    for (const Case& c : kCases) {
      const QString how = name + QStringLiteral(", ") + QLatin1String(c.name);
      // One character too many: nothing changes, and a drop is refused.
      Prepare(edit, c.way, limit);
      const Shown before = ShownIn(edit);
      const bool taken = Insert(edit, c.way, QString(Room(edit, limit) + 1, u'9'));
      if (ShownIn(edit) != before)
        faults << how + QStringLiteral(" one past the limit: ") + Describe(before) +
                      QStringLiteral(" became ") + Describe(ShownIn(edit));
      if (c.way == Way::Drop && taken)
        faults << how + QStringLiteral(" one past the limit: the drop was taken");
      // Exactly the room left: all of it goes in.
      Prepare(edit, c.way, limit);
      const QString filling(Room(edit, limit), u'9');
      if (!Insert(edit, c.way, filling) || edit->text().size() != limit ||
          !edit->text().contains(filling))
        faults << how + QStringLiteral(" that fills the field: \"%1\"").arg(edit->text());
    }
  });
  // Among them the editors' fields, the finders' criteria, the dialogs' and the one-day booking.
  EXPECT_GE(walked.size(), 600) << walked.join(' ').toStdString();
  EXPECT_TRUE(walked.contains(QStringLiteral("frmGiorno.txtPrenotazione")))
      << walked.join(' ').toStdString();
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// A code copied from an e-mail, a PDF or a spreadsheet cell comes with blanks or a line break
// at its ends. A field that trims as the user types measures an insertion as trimmed: what fits
// so is taken and reads as typing it gives; one character more is refused. A field that keeps
// its blanks measures them; a line break and what follows it never go in.
struct Padding {
  const char* name;
  const char* before;
  const char* after;
};

constexpr Padding kPaddings[] = {{"blanks around", " ", " "},
                                 {"a line break after", "", "\n"},
                                 {"a blank before and a line break after", " ", "\r\n"},
                                 {"a tab before", "\t", ""}};

// The field empty, or all of its text selected from right to left, as a user pasting over it.
void PrepareWhole(QLineEdit* edit, Way way, int limit) {
  if (way == Way::PasteOverSelection) {
    edit->setText(QStringLiteral("12").left(limit));
    edit->setSelection(int(edit->text().size()), -int(edit->text().size()));
  } else {
    edit->clear();
  }
}

TEST_F(InsertionLimitsTest, AFieldThatTrimsMeasuresAnInsertionAsTrimmed) {
  QStringList faults;
  QStringList trimming;
  ForEveryLimitedField([&](QLineEdit* edit, const QString& name, int limit) {
    const bool trims = InsertionMeasureOf(edit) == LimitMeasure::Trimmed;
    if (trims) trimming << name;
    // Typed key by key into the empty field, digits pass every key filter of these fields.
    const QString code = QStringLiteral("1234567890").repeated(limit / 10 + 1).left(limit);
    QWidget* field = qobject_cast<QComboBox*>(edit->parentWidget()) ? edit->parentWidget() : edit;
    edit->clear();
    QTest::keyClicks(field, code);
    const QString typed = edit->text();
    for (const Case& c : kCases) {
      for (const Padding& p : kPaddings) {
        const QString how = name + QStringLiteral(", ") + QLatin1String(c.name) +
                            QStringLiteral(" with ") + QLatin1String(p.name);
        const QString before = QString::fromLatin1(p.before);
        const QString after = QString::fromLatin1(p.after);
        PrepareWhole(edit, c.way, limit);
        Shown shown = ShownIn(edit);
        const bool taken = Insert(edit, c.way, before + code + after);
        const bool fits = trims || FirstLine(before + code + after).size() <= limit;
        if (fits && (!taken || edit->text() != (trims ? typed : code)))
          faults << how + QStringLiteral(": \"%1\", typed \"%2\"").arg(edit->text(), typed);
        if (!fits && ((taken && c.way == Way::Drop) || ShownIn(edit) != shown))
          faults << how + QStringLiteral(": taken, \"%1\"").arg(edit->text());
        // One character more than fits once trimmed.
        PrepareWhole(edit, c.way, limit);
        shown = ShownIn(edit);
        if ((Insert(edit, c.way, before + code + QLatin1Char('9') + after) && c.way == Way::Drop) ||
            ShownIn(edit) != shown)
          faults << how + QStringLiteral(" one past the limit: \"%1\"").arg(edit->text());
      }
    }
  });
  // The tax codes, IBANs, provinces, plates and e-mail addresses of the editors and dialogs.
  for (const char* name : {"frmClienti.txtCodFisc", "frmClienti.txtIban", "frmClienti.txtProvRes",
                           "frmClienti.txtEmail", "frmFlotta.txtCodFisc", "frmCodFisc.txtCodFisc",
                           "frmIban.txtIban", "frmTariffario.txtIban"})
    EXPECT_TRUE(trimming.contains(QString::fromLatin1(name))) << name;
  EXPECT_FALSE(trimming.contains(QStringLiteral("frmGiorno.txtPrenotazione")));
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

}  // namespace
