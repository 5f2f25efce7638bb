// On KDE's Wayland compositor, with a keyboard and a mouse that reach the program through the
// compositor as a user's do: a click on a window that a modal window of the program blocks never
// takes the keyboard from the modal window. The keys typed next reach it: the customer finder's
// field, the save warning's default button. The keys typed right after a question is answered
// reach the window under it.
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "common/ui/desktop.h"
#include "common/ui/message_box.h"
#include "common/ui/windows.h"
#include "support/wait_for.h"
#include "support/window_set_fixture.h"

namespace {

// The compositor's keyboard and mouse: the fake-input client, one command at a time, each done
// once the compositor has taken it.
class Hands {
 public:
  Hands() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(qEnvironmentVariable("MOVIRA_WAYLAND_INPUT"), QStringList());
  }
  ~Hands() {
    process_.closeWriteChannel();
    if (!process_.waitForFinished(3000)) process_.kill();
  }
  bool started() { return process_.waitForStarted(5000); }

  void operator()(const QString& command) {
    process_.write(command.toUtf8() + '\n');
    ASSERT_TRUE(WaitFor([this] { return process_.canReadLine(); })) << command.toStdString();
    ASSERT_EQ(process_.readLine().trimmed(), QByteArray("ok")) << command.toStdString();
  }
  void clickAt(QPoint at) {
    (*this)(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y()));
    (*this)(QStringLiteral("click"));
  }

 private:
  QProcess process_;
};

// Where the pointer stands inside a window, as the window reads it.
class PointerInside final : public QObject {
 public:
  explicit PointerInside(QWindow* window) { window->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
      at = static_cast<QSinglePointEvent*>(event)->position().toPoint();
    return false;
  }
  std::optional<QPoint> at;
};

class ModalKeyboardWaylandTest : public WindowSetTest {
 protected:
  void SetUp() override {
    WindowSetTest::SetUp();
    std::printf("The platform: %s\n", qPrintable(QGuiApplication::platformName()));
    ASSERT_TRUE(hands.started()) << "no fake-input client in MOVIRA_WAYLAND_INPUT";
    SetDesktop(nullptr);  // the real boxes
  }
  void TearDown() override {
    for (QWidget* shown : QApplication::topLevelWidgets()) shown->hide();
    SetDesktop(&desktop);
    WindowSetTest::TearDown();
  }

  // The customer editor, shown and active, and a point of the screen in its top-left corner,
  // which the windows centred over it leave free. No client is told where its windows stand:
  // the pointer is taken to the middle of the screen, where the editor is, and the editor reads
  // where that is inside it.
  void ShowTheEditor() {
    editor = window(QStringLiteral("frmClienti"));
    ASSERT_TRUE(ShowModuleWindow(QStringLiteral("frmClienti")));
    ASSERT_TRUE(WaitFor([this] { return editor->isActiveWindow(); })) << "no active editor";
    QTest::qWait(300);  // until the compositor has left it in its place
    PointerInside pointer(editor->windowHandle());
    const QPoint middle(683, 384);
    for (int step = 0; step < 5 && !pointer.at; ++step) {
      hands(QStringLiteral("move %1 %2").arg(middle.x() + step).arg(middle.y() + step));
      WaitFor([&pointer] { return pointer.at.has_value(); }, 500);
    }
    ASSERT_TRUE(pointer.at.has_value()) << "the editor is not in the middle of the screen";
    behind = middle + QPoint(4, 4) - *pointer.at + QPoint(12, 12);
  }

  // Runs `steps` inside the modal window's own event loop, which `open` starts, and closes the
  // modal window after them whatever they found.
  void WhileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& steps) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      QWidget* modal = nullptr;
      const bool shown = WaitFor([&modal] {
        modal = QApplication::activeModalWidget();
        return modal && modal->isActiveWindow();
      });
      EXPECT_TRUE(shown) << "no modal window took the keyboard";
      if (!shown) {
        if (modal) modal->close();
        return;
      }
      QTest::qWait(300);  // until the compositor has placed it
      steps(modal);
      ran = true;
      if (modal->isVisible()) modal->close();
    });
    open();
    EXPECT_TRUE(ran);
  }

  // Whether the compositor gave the editor the keyboard: the click did reach it. Through
  // XWayland the toolkit hands the keyboard on to the modal window before it tells of it.
  bool ClickReachedTheEditor() const {
    return editorActivated || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  }
  void WatchTheEditor() {
    editorActivated = false;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &watch, [this](QWindow* w) {
      if (w && w == editor->windowHandle()) editorActivated = true;
    });
  }

  Hands hands;
  QWidget* editor = nullptr;
  QPoint behind;
  QObject watch;
  bool editorActivated = false;
};

TEST_F(ModalKeyboardWaylandTest, TheFinderKeepsTheKeysTypedAfterAClickOnTheEditorBehindIt) {
  ShowTheEditor();
  auto* find = OwnComponent<QWidget>(editor, QStringLiteral("cmdTrova"));
  ASSERT_NE(find, nullptr);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    QString typed;
    WhileModal([find] { QTest::mouseClick(find, Qt::LeftButton); },
               [&](QWidget* finder) {
                 EXPECT_EQ(finder->objectName(), QStringLiteral("frmTrovaClienti"));
                 auto* field = qobject_cast<QLineEdit*>(finder->focusWidget());
                 ASSERT_NE(field, nullptr) << "no field with the focus";
                 hands(QStringLiteral("type Co"));
                 ASSERT_TRUE(WaitFor([field] { return field->text() == QStringLiteral("Co"); }))
                     << field->text().toStdString();
                 WatchTheEditor();
                 hands.clickAt(behind);
                 hands(QStringLiteral("type nti"));
                 WaitFor([field] { return field->text() == QStringLiteral("Conti"); }, 2000);
                 typed = field->text();
                 EXPECT_TRUE(finder->isActiveWindow());
               });
    EXPECT_TRUE(ClickReachedTheEditor()) << "the click did not reach the editor";
    EXPECT_EQ(typed, QStringLiteral("Conti"));
  }
}

TEST_F(ModalKeyboardWaylandTest, TheSaveWarningTakesEnterAfterAClickOnTheEditorBehindIt) {
  ShowTheEditor();
  auto* save = OwnComponent<QWidget>(editor, QStringLiteral("cmdSalva"));
  ASSERT_NE(save, nullptr);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    bool answered = false;
    WhileModal([save] { QTest::mouseClick(save, Qt::LeftButton); },
               [&](QWidget* box) {
                 EXPECT_NE(qobject_cast<QMessageBox*>(box), nullptr);
                 WatchTheEditor();
                 hands.clickAt(behind);
                 hands(QStringLiteral("key 28"));  // Enter
                 answered = WaitFor([box] { return !box->isVisible(); }, 2000);
               });
    EXPECT_TRUE(ClickReachedTheEditor()) << "the click did not reach the editor";
    EXPECT_TRUE(answered) << "Enter did not answer the box";
  }
}

// The keys typed straight after a question is answered with its letter reach the field under it.
TEST_F(ModalKeyboardWaylandTest, TheKeysTypedRightAfterAnAnswerReachTheFieldUnderTheQuestion) {
  ShowTheEditor();
  auto* surname = OwnComponent<QLineEdit>(editor, QStringLiteral("txtCognome"));
  ASSERT_NE(surname, nullptr);
  surname->setFocus();
  ASSERT_TRUE(WaitFor([surname] { return surname->hasFocus(); }));
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    surname->clear();
    bool yes = true;
    WhileModal([&yes, surname] { yes = ConfirmBox(surname, QStringLiteral("Proseguire?")); },
               [this](QWidget*) {
                 hands(QStringLiteral("key 49"));  // N
                 hands(QStringLiteral("type abc"));
               });
    EXPECT_FALSE(yes);
    EXPECT_TRUE(WaitFor([surname] { return surname->text() == QStringLiteral("abc"); }, 2000))
        << surname->text().toStdString();
  }
}

}  // namespace
