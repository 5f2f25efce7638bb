// The window under the windows that close takes the keyboard again, on a real X server under a
// window manager, with the real mouse and keyboard: two closes in a row (a box, then the dialog
// that asked it; the preview, then the print dialog that opened it) leave the contract editor
// the active window, taking the keys typed, every time; the keys typed right after a question is
// answered reach it, however soon they come; a program that takes the keyboard as they close
// keeps it.
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/ui/message_box.h"
#include "real_desk.h"
#include "support/window_set_fixture.h"

namespace {

// One step of a round: in the modal window named (a message box where the name is null), a click
// on the button named, or captioned, so (the letter that answers marked or not); or, with keys,
// those xdotool commands run (the answer and what the user types right after it).
struct Click {
  const char* window;
  const char* button;
  const char* keys = nullptr;
};

// Clicks its way through the modal windows a command opens, with the real mouse, from a timer,
// which runs inside their own event loops too: each click once its window is the active one and
// has stood still for a moment (the manager may still be placing or maximising it), and only
// once the window clicked before is no longer the one the program waits on.
class ModalClicks {
 public:
  explicit ModalClicks(std::vector<Click> clicks) : clicks_(std::move(clicks)) {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
  }
  bool done() const { return next_ == clicks_.size() && typing_.state() == QProcess::NotRunning; }

 private:
  void look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (next_ == clicks_.size() || (clicked_ && clicked_ == modal)) return;
    const Click& click = clicks_[next_];
    const bool named = click.window ? modal && modal->objectName() == click.window
                                    : qobject_cast<QMessageBox*>(modal) != nullptr;
    if (!named || !modal->isActiveWindow() || !ViewableOnServer(modal)) return;
    if (modal != still_ || modal->geometry() != place_) {
      still_ = modal;
      place_ = modal->geometry();
      since_.start();
      return;
    }
    if (since_.elapsed() < 300) return;
    QStringList commands;
    if (click.button) {
      QAbstractButton* button = nullptr;
      for (QAbstractButton* candidate : modal->findChildren<QAbstractButton*>())
        if (candidate->isVisible() && (candidate->objectName() == click.button ||
                                       QString(candidate->text()).remove(QLatin1Char('&')) ==
                                           QString::fromUtf8(click.button)))
          button = candidate;
      if (!button) return;
      const QPoint at = button->mapToGlobal(button->rect().center());
      // Waiting for the pointer to move would wait for ever where it stands there already, as
      // over the same box round after round: the server takes the move before the click anyway.
      commands << "mousemove";
      if (!click.keys) commands << "--sync";
      commands << QString::number(at.x()) << QString::number(at.y()) << "click"
               << "1";
    }
    if (click.keys) {
      // Typed while the program goes on, as the user's keys come.
      typing_.start(QStringLiteral("xdotool"),
                    commands + QString::fromLatin1(click.keys).split(' '));
    } else {
      XdotoolInLoop(commands);
    }
    clicked_ = modal;
    ++next_;
  }

  const std::vector<Click> clicks_;
  std::size_t next_ = 0;
  QTimer timer_;
  QProcess typing_;
  QPointer<QWidget> clicked_, still_;
  QRect place_;
  QElapsedTimer since_;
};

// Two closes in a row from the contract editor: the command that opens the first window, and
// the clicks through the windows it opens.
struct DoubleClose {
  const char* name;
  const char* command;
  std::vector<Click> clicks;
};

const DoubleClose kExportAnswered{
    "the export's questions",
    "cmdWord",
    {{"frmStampaContrattoNSC", "btnStampa"}, {nullptr, "Sì"}, {nullptr, "No"}}};
const DoubleClose kPreviewClosed{
    "the preview", "cmdStampa", {{"frmStampaLav", "btnAnteprima"}, {"frmAnteprima", "btnChiudi"}}};

class WindowOrderDeskTest : public RealDeskTest {
 protected:
  // The contract editor on the year it shows, its place field holding the keyboard.
  void OpenTheEditor() {
    editor = window(QStringLiteral("frmContrattiNSC"));
    OpenFromMainMenu("btnContratti");
    auto* year = OwnComponent<QLineEdit>(editor, QStringLiteral("txtAnno"));
    ASSERT_TRUE(WaitFor([this, year] { return editor->isActiveWindow() && year->hasFocus(); }));
    Xdotool({"key", "Return"});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(WaitFor([year] { return !year->isVisible(); }));
    QTest::qWait(300);
    place = OwnComponent<QLineEdit>(editor, QStringLiteral("txtLuogo"));
    ASSERT_NE(place, nullptr);
    ClickOn(place);
    ASSERT_TRUE(WaitFor([this] { return place->hasFocus(); }));
  }

  // Clicks the command and through the windows it opens, until the last of them has closed.
  void Through(const DoubleClose& closes) {
    ModalClicks clicks(closes.clicks);
    ClickOn(OwnComponent<QWidget>(editor, QString::fromLatin1(closes.command)));
    ASSERT_TRUE(
        WaitFor([&clicks] { return clicks.done() && !QApplication::activeModalWidget(); }, 20000))
        << "the windows did not all open and close";
  }

  QWidget* editor = nullptr;
  QLineEdit* place = nullptr;
};

// Ten rounds of each: after the second close the editor is the active window on the server and
// takes the keys typed into the field that had the focus.
TEST_F(WindowOrderDeskTest, TheEditorTakesTheKeyboardAgainAfterTwoClosesInARow) {
  OpenTheEditor();
  for (const DoubleClose* closes : {&kExportAnswered, &kPreviewClosed}) {
    SCOPED_TRACE(closes->name);
    for (int round = 1; round <= 10; ++round) {
      SCOPED_TRACE(round);
      place->clear();
      Through(*closes);
      const bool active = WaitFor(
          [this] { return ActiveAndFocusedOnServer(editor) && editor->isActiveWindow(); }, 3000);
      EXPECT_TRUE(active) << "active on the server: " << ActiveOnServer()
                          << ", focus: " << FocusOnServer() << ", the editor: " << editor->winId();
      if (!active) {
        ClickOn(place);  // as the user has to, for the next round
        ASSERT_TRUE(WaitFor([this] { return place->hasFocus(); }));
        continue;
      }
      EXPECT_TRUE(place->hasFocus());
      Xdotool({"type", "--delay", "40", "via"});
      EXPECT_EQ(place->text(), QStringLiteral("via"));
    }
  }
}

// Another program's window, created on a connection of its own, made active by the manager as
// the export's windows close: it keeps the keyboard.
TEST_F(WindowOrderDeskTest, AProgramThatTakesTheKeyboardAsTheWindowsCloseKeepsIt) {
  OpenTheEditor();
  // Its windows go with the connection, whatever the test's end.
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
      xcb_connect(nullptr, nullptr), xcb_disconnect);
  xcb_connection_t* other = connection.get();
  ASSERT_EQ(xcb_connection_has_error(other), 0);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
  const xcb_window_t foreign = xcb_generate_id(other);
  xcb_create_window(other, XCB_COPY_FROM_PARENT, foreign, screen->root, 100, 100, 400, 300, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  const char title[] = "Documento";
  xcb_change_property(other, XCB_PROP_MODE_REPLACE, foreign, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      std::strlen(title), title);
  xcb_map_window(other, foreign);
  xcb_flush(other);
  // Made active as a taskbar does for the user.
  const auto activate = [other, foreign, screen] {
    xcb_client_message_event_t ask;
    std::memset(&ask, 0, sizeof ask);
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = foreign;
    ask.type = NamedAtom(Connection(), "_NET_ACTIVE_WINDOW");
    ask.data.data32[0] = 2;
    xcb_send_event(other, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(other);
  };
  ASSERT_TRUE(WaitFor([foreign] { return ViewableOnServer(foreign); }));
  activate();
  ASSERT_TRUE(WaitFor([foreign] { return ActiveOnServer() == foreign; }));
  Xdotool({"windowactivate", "--sync", QString::number(editor->winId())});
  ASSERT_TRUE(WaitFor([this] { return ActiveAndFocusedOnServer(editor) && place->hasFocus(); }));

  class WhenItHides final : public QObject {
   public:
    explicit WhenItHides(std::function<void()> then) : then_(std::move(then)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Hide &&
          watched->objectName() == QLatin1String("frmStampaContrattoNSC"))
        then_();
      return false;
    }

   private:
    std::function<void()> then_;
  } hook(activate);  // at the moment the dialog goes
  qApp->installEventFilter(&hook);
  Through(kExportAnswered);
  qApp->removeEventFilter(&hook);
  ASSERT_TRUE(WaitFor([foreign] { return ActiveOnServer() == foreign; }));
  QTest::qWait(2000);  // longer than the program looks after a close
  EXPECT_EQ(ActiveOnServer(), foreign);
  EXPECT_EQ(FocusOnServer(), foreign);
  EXPECT_FALSE(editor->isActiveWindow());
}

// The keys a user types straight after answering a question: the answer, then, 60 or 150 ms
// later, three letters, all as xdotool's commands.
QString AnswerThenType(const char* answer, const char* pause) {
  return QStringLiteral("key %1 sleep %2 type --delay 30 abc").arg(answer, pause);
}

// Every letter typed after the answer lands in the field under the question, in order, however
// soon it comes: after a question over the editor answered with N, S, Enter or Escape, after a
// box answered with a click, and after the export's last question, answered with N or Escape,
// which closes the dialog that asked too.
TEST_F(WindowOrderDeskTest, TheKeysTypedRightAfterAnAnswerReachTheWindowUnder) {
  OpenTheEditor();
  struct Answer {
    const char* key;
    bool yes;
  };
  const auto typedAfter = [this](const QString& what) {
    const bool landed = WaitFor([this] { return place->text() == QStringLiteral("abc"); }, 2000);
    EXPECT_TRUE(landed) << what.toStdString() << ": \"" << place->text().toStdString() << "\"";
    if (!landed) {
      ClickOn(place);  // as the user has to, for the next round
      ASSERT_TRUE(WaitFor([this] { return place->hasFocus(); }));
    }
  };
  for (const char* pause : {"0.06", "0.15"}) {
    for (const Answer& answer :
         {Answer{"n", false}, Answer{"s", true}, Answer{"Return", true}, Answer{"Escape", false}}) {
      for (int round = 1; round <= 3; ++round) {
        const QString keys = AnswerThenType(answer.key, pause);
        place->clear();
        const QByteArray command = keys.toLatin1();
        ModalClicks typing({{nullptr, nullptr, command.constData()}});
        EXPECT_EQ(ConfirmBox(place, QStringLiteral("Proseguire?")), answer.yes) << answer.key;
        ASSERT_TRUE(WaitFor([&typing] { return typing.done(); }, 10000));
        typedAfter(keys + QStringLiteral(", round %1").arg(round));
      }
    }
    // A box answered with a click.
    for (int round = 1; round <= 3; ++round) {
      const QByteArray keys = QStringLiteral("sleep %1 type --delay 30 abc").arg(pause).toLatin1();
      place->clear();
      ModalClicks typing({{nullptr, "OK", keys.constData()}});
      WarningBox(place, QStringLiteral("Attenzione: proseguire."));
      ASSERT_TRUE(WaitFor([&typing] { return typing.done(); }, 10000));
      typedAfter(QStringLiteral("OK clicked, ") + QString::fromLatin1(keys) +
                 QStringLiteral(", round %1").arg(round));
    }
    for (const char* answer : {"n", "Escape"}) {
      for (int round = 1; round <= 3; ++round) {
        const QByteArray keys = AnswerThenType(answer, pause).toLatin1();
        place->clear();
        Through({"the export's questions",
                 "cmdWord",
                 {{"frmStampaContrattoNSC", "btnStampa"},
                  {nullptr, "Sì"},
                  {nullptr, nullptr, keys.constData()}}});
        typedAfter(QStringLiteral("the export, ") + QString::fromLatin1(keys) +
                   QStringLiteral(", round %1").arg(round));
      }
    }
  }
}

}  // namespace
