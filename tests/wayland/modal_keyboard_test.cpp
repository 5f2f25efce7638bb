// On a Wayland desktop (KDE's, GNOME's, sway's compositor), with a keyboard and a mouse that
// reach the program through the compositor as a user's do: the customer finder and the save
// warning stand centred on the editor that asked, frame over frame, and a click on a window that
// a modal window of the program blocks never takes the keyboard from the modal window. The keys
// typed next reach it: the finder's field, the warning's default button. The keys typed right
// after a question is answered reach the window under it.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>
#include <optional>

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

// KDE's compositor draws the windows' frames itself and tells the program nothing of them: a
// script of its own, run through its session bus, sends back where the active window's frame and
// inside stand.
class KwinFrames final : public QDBusVirtualObject {
 public:
  // The frame around the active window; none where the compositor does not tell it.
  std::optional<QMargins> activeWindowFrame() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerService(kService) || !bus.registerVirtualObject(kPath, this))
      return std::nullopt;
    told_.reset();
    QTemporaryFile script(QDir::tempPath() + QStringLiteral("/movira-frame-XXXXXX.js"));
    if (script.open()) {
      script.write(QStringLiteral("const w = workspace.activeClient;\n"
                                  "if (w) callDBus('%1', '%2', '%1', 'frame',\n"
                                  "  w.frameGeometry.x, w.frameGeometry.y,\n"
                                  "  w.frameGeometry.width, w.frameGeometry.height,\n"
                                  "  w.bufferGeometry.x, w.bufferGeometry.y,\n"
                                  "  w.bufferGeometry.width, w.bufferGeometry.height);\n")
                       .arg(kService, kPath)
                       .toUtf8());
      script.close();
      const QString name = QStringLiteral("movira-frame-%1").arg(++asked_);
      const QDBusReply<int> id =
          bus.call(Call(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
                        QStringLiteral("loadScript"))
                   << script.fileName() << name);
      if (id.isValid() && id.value() >= 0) {
        bus.call(Call(QStringLiteral("/%1").arg(id.value()), QStringLiteral("org.kde.kwin.Script"),
                      QStringLiteral("run")));
        WaitFor([this] { return told_.has_value(); }, 5000);
      }
      bus.call(Call(QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"),
                    QStringLiteral("unloadScript"))
               << name);
    }
    bus.unregisterObject(kPath);
    return told_;
  }

  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const QVariantList told = message.arguments();
    if (message.member() != QLatin1String("frame") || told.size() != 8) return false;
    const auto at = [&told](int i) { return qRound(told.at(i).toDouble()); };
    const QRect frame(at(0), at(1), at(2), at(3));
    const QRect inside(at(4), at(5), at(6), at(7));
    told_ = QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                     frame.right() - inside.right(), frame.bottom() - inside.bottom());
    connection.send(message.createReply());
    return true;
  }

 private:
  static QDBusMessage Call(const QString& path, const QString& interface, const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), path, interface, method);
  }

  const QString kService = QStringLiteral("org.movira.WaylandTest");
  const QString kPath = QStringLiteral("/frame");
  std::optional<QMargins> told_;
  int asked_ = 0;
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

  // Where the window's inside stands on the screen. No client is told where its windows stand:
  // the pointer is taken to `near`, or a step beyond it, and the window reads where that is
  // inside it. Nothing when the window is not there.
  std::optional<QPoint> OriginOf(QWidget* window, QPoint near) {
    PointerInside pointer(window->windowHandle());
    for (int step = 0; step < 5; ++step) {
      const QPoint at = near + QPoint(step, step);
      hands(QStringLiteral("move %1 %2").arg(at.x()).arg(at.y()));
      if (WaitFor([&pointer] { return pointer.at.has_value(); }, 500)) {
        QTest::qWait(100);  // the last motion the compositor sent
        return at - *pointer.at;
      }
    }
    return std::nullopt;
  }

  // The frame around the window, which must be the active one: the one KDE's compositor draws
  // when the program runs there natively (it tells the program none, and draws none around a
  // window that draws its own caption), else the one the toolkit knows.
  std::optional<QMargins> FrameOf(QWidget* window) {
    const bool kwinDraws = QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
                           qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                               .split(QLatin1Char(':'))
                               .contains(QLatin1String("KDE"), Qt::CaseInsensitive);
    if (!kwinDraws) return window->windowHandle()->frameMargins();
    if (!window->isActiveWindow()) return std::nullopt;
    return kwinFrames.activeWindowFrame();
  }

  // The middle of the window's frame, from where its inside stands.
  static QPointF FrameMiddle(QWidget* window, QPoint origin, const QMargins& frame) {
    const QRect outer = QRect(origin, window->size()).marginsAdded(frame);
    return QRectF(outer).center();
  }

  // The customer editor, shown and active, and where it stands: it opens over the middle of the
  // screen. A point of it in its top-left corner is left free by the windows centred over it.
  void ShowTheEditor() {
    editor = window(QStringLiteral("frmClienti"));
    ASSERT_TRUE(ShowModuleWindow(QStringLiteral("frmClienti")));
    ASSERT_TRUE(WaitFor([this] { return editor->isActiveWindow(); })) << "no active editor";
    QTest::qWait(300);  // until the compositor has left it in its place
    const std::optional<QPoint> origin = OriginOf(editor, QPoint(683, 384));
    ASSERT_TRUE(origin.has_value()) << "the editor is not in the middle of the screen";
    editorOrigin = *origin;
    behind = editorOrigin + QPoint(12, 12);
    const std::optional<QMargins> frame = FrameOf(editor);
    ASSERT_TRUE(frame.has_value()) << "the compositor did not tell the editor's frame";
    editorFrame = *frame;
    // The figures, for whoever reads the test's output.
    std::printf("The editor's inside stands at %d, %d; its frame is %d, %d, %d, %d around it\n",
                editorOrigin.x(), editorOrigin.y(), editorFrame.left(), editorFrame.top(),
                editorFrame.right(), editorFrame.bottom());
  }

  // The modal window stands centred on the editor, frame over frame, within a few pixels.
  void ExpectCentredOnTheEditor(QWidget* modal) {
    const QPointF middle = FrameMiddle(editor, editorOrigin, editorFrame);
    const std::optional<QPoint> origin = OriginOf(modal, middle.toPoint());
    ASSERT_TRUE(origin.has_value()) << "the window is not over the editor's middle";
    const std::optional<QMargins> frame = FrameOf(modal);
    ASSERT_TRUE(frame.has_value()) << "the compositor did not tell the window's frame";
    const QPointF off = FrameMiddle(modal, *origin, *frame) - middle;
    EXPECT_LE(std::abs(off.x()), 3)
        << "the window stands at " << origin->x() << ", " << origin->y()
        << ", off the editor's middle by " << off.x() << ", " << off.y();
    EXPECT_LE(std::abs(off.y()), 3)
        << "the window stands at " << origin->x() << ", " << origin->y()
        << ", off the editor's middle by " << off.x() << ", " << off.y();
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

  // The modal window that the editor's button opens stands centred on the editor, three times.
  void ExpectOpensCentredOnTheEditor(const QString& button, const QString& kind) {
    ShowTheEditor();
    auto* opens = OwnComponent<QWidget>(editor, button);
    ASSERT_NE(opens, nullptr);
    for (int round = 1; round <= 3; ++round) {
      SCOPED_TRACE(round);
      WhileModal([opens] { QTest::mouseClick(opens, Qt::LeftButton); },
                 [&](QWidget* modal) {
                   EXPECT_TRUE(modal->inherits(qPrintable(kind)))
                       << modal->metaObject()->className();
                   ExpectCentredOnTheEditor(modal);
                 });
    }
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
  KwinFrames kwinFrames;
  QWidget* editor = nullptr;
  QPoint editorOrigin;
  QMargins editorFrame;
  QPoint behind;
  QObject watch;
  bool editorActivated = false;
};

TEST_F(ModalKeyboardWaylandTest, TheFinderStandsCentredOnTheEditor) {
  ExpectOpensCentredOnTheEditor(QStringLiteral("cmdTrova"), QStringLiteral("QDialog"));
}

TEST_F(ModalKeyboardWaylandTest, TheSaveWarningStandsCentredOnTheEditor) {
  ExpectOpensCentredOnTheEditor(QStringLiteral("cmdSalva"), QStringLiteral("QMessageBox"));
}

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
