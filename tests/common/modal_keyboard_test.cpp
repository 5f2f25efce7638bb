// A window that a modal window blocks, given the keyboard by the window system (as a Wayland
// compositor gives it to a window clicked behind the modal one, and may not give it back): the
// keys and the input method's text sent to it reach the modal window's focused field, each once;
// the modal window is the application's active one meanwhile, so its shortcuts are those in
// force, not the blocked window's. Once the modal window closes, the window with the keyboard is
// the active one again and takes the keys itself.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "support/wait_for.h"

namespace {

// A window with a field and a shortcut of its own.
struct Window {
  std::unique_ptr<QWidget> widget;
  QLineEdit* field = nullptr;
  int shortcuts = 0;

  Window(QWidget* owner, Qt::WindowType type, QPoint at) : widget(new QWidget(owner, type)) {
    auto* layout = new QVBoxLayout(widget.get());
    field = new QLineEdit(widget.get());
    layout->addWidget(field);
    auto* save = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), widget.get());
    QObject::connect(save, &QShortcut::activated, [this] { ++shortcuts; });
    widget->resize(200, 80);
    widget->move(at);
  }
};

// Keys as the window system sends them to `window`: queued, and handed on as it hands them on.
void Type(QWindow* window, const QString& letters, Qt::KeyboardModifiers modifiers = {}) {
  for (const QChar letter : letters) {
    const int key = Qt::Key_A + (letter.unicode() - u'a');
    const QString text = modifiers ? QString() : QString(letter);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
          window, type, key, modifiers, text);
  }
  QWindowSystemInterface::flushWindowSystemEvents();
}

// The window system gives `window` the keyboard.
void GiveKeyboard(QWidget* window) {
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::AsynchronousDelivery>(
      window->windowHandle());
  QWindowSystemInterface::flushWindowSystemEvents();
  QApplication::processEvents();
}

struct Modality {
  const char* name;
  Qt::WindowModality modality;
  bool blocksOtherWindows;  // those not under the modal window's owner
};

class ModalKeyboardTest : public ::testing::TestWithParam<Modality> {};

TEST_P(ModalKeyboardTest, KeysSentToABlockedWindowReachTheModalWindowsFocusedField) {
  Window owner(nullptr, Qt::Window, QPoint(100, 100));
  Window other(nullptr, Qt::Window, QPoint(400, 100));
  owner.widget->show();
  other.widget->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.widget.get()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(other.widget.get()));
  owner.field->setFocus();
  other.field->setFocus();
  Window modal(owner.widget.get(), Qt::Dialog, QPoint(150, 150));
  modal.widget->setWindowModality(GetParam().modality);
  modal.widget->show();
  modal.field->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(modal.widget.get()));
  // A window system that keeps the keyboard on the window clicked, as sway does, whatever the
  // program asks.
  modal.widget->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus);

  // Clicked behind the modal window, the owner gets the keyboard and keeps it.
  GiveKeyboard(owner.widget.get());
  ASSERT_EQ(QGuiApplication::focusWindow(), owner.widget->windowHandle());
  EXPECT_TRUE(modal.widget->isActiveWindow());
  Type(owner.widget->windowHandle(), QStringLiteral("ab"));
  Type(modal.widget->windowHandle(), QStringLiteral("c"));
  QInputMethodEvent written;
  written.setCommitString(QStringLiteral("d"));
  QApplication::sendEvent(owner.field, &written);
  EXPECT_EQ(modal.field->text(), QStringLiteral("abcd"));
  EXPECT_EQ(owner.field->text(), QString());
  Type(owner.widget->windowHandle(), QStringLiteral("s"), Qt::ControlModifier);
  EXPECT_EQ(modal.shortcuts, 1);
  EXPECT_EQ(owner.shortcuts, 0);

  // Another window of the program: blocked too by an application-modal window, its own under a
  // window-modal one.
  GiveKeyboard(other.widget.get());
  Type(other.widget->windowHandle(), QStringLiteral("e"));
  EXPECT_EQ(other.field->text(), GetParam().blocksOtherWindows ? QString() : QStringLiteral("e"));
  EXPECT_EQ(modal.field->text(),
            GetParam().blocksOtherWindows ? QStringLiteral("abcde") : QStringLiteral("abcd"));

  // The modal window closes while the owner has the keyboard: the owner is active again.
  GiveKeyboard(owner.widget.get());
  modal.widget->hide();
  EXPECT_TRUE(WaitFor([&owner] { return owner.widget->isActiveWindow(); }, 1000));
  Type(owner.widget->windowHandle(), QStringLiteral("f"));
  EXPECT_EQ(owner.field->text(), QStringLiteral("f"));
  EXPECT_EQ(modal.field->text().size(), GetParam().blocksOtherWindows ? 5 : 4);
}

INSTANTIATE_TEST_SUITE_P(Modalities, ModalKeyboardTest,
                         ::testing::Values(Modality{"ApplicationModal", Qt::ApplicationModal, true},
                                           Modality{"WindowModal", Qt::WindowModal, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
