// The buttons of every window: none stands as a dialog's default; Enter presses the focused one,
// in a dialog too, while Enter in a field keeps the field's own meaning; Qt's message boxes keep
// their default button.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "common/ui/desktop.h"
#include "common/ui/message_box.h"
#include "rates_warehouse/frm_aliquote_iva.h"
#include "support/result_list_driver.h"
#include "support/window_names.h"
#include "support/window_set_fixture.h"

namespace {

using CommandButtonsTest = WindowSetTest;

// The first field of `window` on screen that takes the focus, if it has one.
QWidget* FirstField(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                       qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
    if (field && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
  }
  return nullptr;
}

TEST_F(CommandButtonsTest, NoButtonOfAnyWindowStandsAsTheDefaultWhateverHasTheFocus) {
  QStringList defaults;  // a button once, with the focus where it first stood as a default
  QSet<QString> met, withField;
  ForEveryWindow([&](QWidget* window) {
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    if (buttons.isEmpty()) return;
    met.insert(window->objectName());
    window->show();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    const auto check = [&](const QWidget* focused) {
      for (const QPushButton* b : buttons) {
        const QString name = window->objectName() + "." + b->objectName();
        if ((b->isDefault() || b->autoDefault()) && defaults.filter(name + " ").isEmpty())
          defaults << name + " with the focus on " + focused->objectName();
      }
    };
    if (QWidget* field = FirstField(window)) {
      field->setFocus();
      withField.insert(window->objectName());
      check(field);
    }
    // A focused button is one Enter presses, and no default either.
    for (QPushButton* b : buttons)
      if (b->isVisible() && b->isEnabled() && b->focusPolicy() != Qt::NoFocus) {
        b->setFocus();
        check(b);
      }
    window->hide();
  });
  EXPECT_TRUE(defaults.isEmpty()) << defaults.join(QLatin1Char('\n')).toStdString();
  // Where the default frame was once seen: with the cursor in a field, and on a dialog without
  // fields.
  for (const char* name :
       {"frmTrovaClienti", "frmTrovaContrattiNSC", "frmAliquoteIva", "frmDatiPneumatici"})
    EXPECT_TRUE(withField.contains(QString::fromUtf8(name))) << name;
  EXPECT_TRUE(met.contains(QStringLiteral("frmStampaRicorso")));
}

TEST_F(CommandButtonsTest, InADialogEnterRunsAlongTheFieldsAndPressesOnlyAFocusedButton) {
  const struct {
    Qt::Key enter;
    const char* button;
    bool written;
  } cases[] = {{Qt::Key_Return, "btnAnnulla", false}, {Qt::Key_Enter, "btnApplica", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    QFile::remove(folder.file("Tessalia.ini"));
    QWidget owner;
    bool closed = false;
    WhileShown<TfrmAliquoteIva>(desktop, [&](TfrmAliquoteIva& d) {
      ASSERT_EQ(QApplication::focusWidget(), d.txtIva01);
      // The ring of the three rates, round and back to the first: no button is pressed.
      for (QLineEdit* next : {d.txtIva02, d.txtIva03, d.txtIva01}) {
        QTest::keyClick(QApplication::focusWidget(), c.enter);
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_TRUE(d.isVisible());
      }
      EXPECT_FALSE(QFile::exists(folder.file("Tessalia.ini")));
      Part<QPushButton>(d, c.button)->setFocus();
      QTest::keyClick(QApplication::focusWidget(), c.enter);
      closed = !d.isVisible();
    });
    OpenVatRates(&owner);
    desktop.onModal = nullptr;
    EXPECT_TRUE(closed);
    EXPECT_EQ(QFile::exists(folder.file("Tessalia.ini")), c.written);
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// Closes with a third answer a box still open after `ms`: a key that did nothing fails the test
// instead of leaving it waiting.
class OpenBoxGuard {
 public:
  explicit OpenBoxGuard(int ms) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        closed_ = true;
        box->done(0);
      }
    });
    timer_.start(ms);
  }
  bool closed() const { return closed_; }

 private:
  QTimer timer_;
  bool closed_ = false;
};

// Qt's own message boxes, as the program shows them: the box's default button keeps its frame,
// and Enter on another focused button presses that one.
TEST(QtMessageBoxes, KeepTheirDefaultButton) {
  const struct {
    BoxKind kind;
    const char* defaultButton;
    const char* focused;
    BoxAnswer answer;
  } cases[] = {{BoxKind::Confirm, "Sì", "No", BoxAnswer::No},
               {BoxKind::Warning, "OK", "Annulla", BoxAnswer::Cancel},
               {BoxKind::Plain, "OK", "OK", BoxAnswer::Ok}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.defaultButton);
    QString defaultText;
    bool focusedAutoDefault = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      for (QAbstractButton* b : box->buttons()) {
        auto* button = qobject_cast<QPushButton*>(b);
        // The letter that answers is marked in the caption.
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        if (button->isDefault()) defaultText = caption;
        if (caption != QString::fromUtf8(c.focused)) continue;
        focusedAutoDefault = button->autoDefault();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
      }
      if (box->isVisible()) box->done(0);
    });
    // Whatever happens above, the box does not stay open.
    const OpenBoxGuard guard(5000);
    QWidget asker;
    EXPECT_EQ(RealDesktop().message(&asker, c.kind, QStringLiteral("Prova")), c.answer);
    EXPECT_EQ(defaultText, QString::fromUtf8(c.defaultButton));
    EXPECT_TRUE(focusedAutoDefault);
  }
}

// A question answers to its buttons' letters, S for "Sì" and N for "No", with Alt or without;
// Enter and Escape keep their meaning. Each closes the box at once: a box left open a moment
// longer would take the keys typed right after the answer.
TEST(QtMessageBoxes, AQuestionAnswersToTheLettersOfItsButtons) {
  const struct {
    const char* keys;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    BoxAnswer answer;
  } cases[] = {{"S", Qt::Key_S, Qt::NoModifier, BoxAnswer::Yes},
               {"N", Qt::Key_N, Qt::NoModifier, BoxAnswer::No},
               {"Alt+S", Qt::Key_S, Qt::AltModifier, BoxAnswer::Yes},
               {"Alt+N", Qt::Key_N, Qt::AltModifier, BoxAnswer::No},
               {"Enter", Qt::Key_Return, Qt::NoModifier, BoxAnswer::Yes},
               {"Escape", Qt::Key_Escape, Qt::NoModifier, BoxAnswer::No}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // The key goes where the user's would, once the box is up: to its focused button, "Sì" as
    // the box opens.
    QTimer look;
    look.setInterval(20);
    bool closedAtOnce = false;
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible() || !box->focusWidget()) return;
      look.stop();
      QTest::keyClick(box->focusWidget(), c.key, c.modifiers);
      closedAtOnce = !box->isVisible();
    });
    look.start();
    const OpenBoxGuard guard(3000);
    QWidget asker;
    asker.show();
    SetDesktop(nullptr);  // the program's own boxes
    const bool yes = ConfirmBox(&asker, QStringLiteral("Procedere?"));
    EXPECT_FALSE(guard.closed()) << "the box stayed open";
    EXPECT_TRUE(closedAtOnce);
    EXPECT_EQ(yes, c.answer == BoxAnswer::Yes);
  }
}

}  // namespace
