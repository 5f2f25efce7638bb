// The windows that open maximised fill the screen under the window manager, the modal ones too:
// a manager that obeys what a window says it allows (XFCE's) maximises a dialog only when the
// dialog says it may be maximised. They belong to the window that opened them, as its dialogs
// do, but while full screen.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "real_desk.h"
#include "support/window_set_fixture.h"

inline void PrintTo(const QSize& size, std::ostream* os) {
  *os << size.width() << " x " << size.height();
}

namespace {

// Watches from a timer, which runs inside a modal window's own event loop too, for the modal
// window named `name`: each time the window manager has left it one size for half a second, keeps
// that size, as the X server has it, and the window it is told the modal one belongs to, and
// takes the next step with it; after the last one it closes the window.
class ModalMeasurer {
 public:
  using Step = std::function<void(QWidget* modal)>;
  ModalMeasurer(const char* name, std::vector<Step> steps)
      : name_(QString::fromLatin1(name)), steps_(std::move(steps)) {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
  }
  bool done() const { return std::size_t(sizes.size()) > steps_.size(); }
  QList<QSize> sizes;
  QList<xcb_window_t> owners;

 private:
  void look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (done() || !modal || modal->objectName() != name_ || !ViewableOnServer(modal)) return;
    const QSize now = ServerSize(modal);
    if (now != last_ || !still_.isValid()) {
      last_ = now;
      still_.start();
      return;
    }
    if (still_.elapsed() < 500) return;
    sizes << now;
    owners << OwnerHintOnServer(modal);
    still_.invalidate();
    if (done())
      modal->close();
    else
      steps_[std::size_t(sizes.size() - 1)](modal);
  }
  const QString name_;
  const std::vector<Step> steps_;
  QTimer timer_;
  QSize last_;
  QElapsedTimer still_;
};

class MaximisedWindowsDeskTest : public RealDeskTest {
 protected:
  struct Measured {
    QList<QSize> sizes;
    QList<xcb_window_t> owners;
  };
  // Clicks `command` of the module window `name` and measures the modal window it opens, as it
  // opens and after each step.
  Measured Opened(const char* name, const char* command, const char* opened,
                  std::vector<ModalMeasurer::Step> steps = {}) {
    QWidget* editor = window(QString::fromLatin1(name));
    EXPECT_TRUE(WaitFor([editor] { return editor->isActiveWindow(); }, 10000)) << name;
    QTest::qWait(300);
    ModalMeasurer measured(opened, std::move(steps));
    ClickOn(OwnComponent<QWidget>(editor, QString::fromLatin1(command)));
    EXPECT_TRUE(WaitFor([&measured] { return measured.done(); }, 20000))
        << opened << " never stood still";
    EXPECT_TRUE(WaitFor([] { return !QApplication::activeModalWidget(); }));
    return {measured.sizes, measured.owners};
  }
};

// The whole screen but for the window manager's title bar and panels.
void ExpectCoversTheScreen(const QSize& size) {
  EXPECT_GE(size.width(), 1300) << size.width() << " x " << size.height();
  EXPECT_GE(size.height(), 680) << size.width() << " x " << size.height();
}

// The fleet card's print preview and the price list, opened as the user opens them, cover the
// 1366 x 768 screen and belong to the editor that opened them; the preview's "Schermo intero"
// takes all of the screen, standing alone, and gives back the maximised window, the editor's
// again.
TEST_F(MaximisedWindowsDeskTest, ThePreviewAndThePriceListOpenMaximised) {
  OpenFromMainMenu("btnAutomezzi");
  const auto fullScreen = [](QWidget* preview) {
    const auto* button = OwnComponent<QPushButton>(preview, QStringLiteral("btnSchermoIntero"));
    const QPoint at = button->mapToGlobal(button->rect().center());
    XdotoolInLoop(
        {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  };
  const Measured preview =
      Opened("frmFlotta", "cmdAnteprima", "frmAnteprima", {fullScreen, fullScreen});
  ASSERT_EQ(preview.sizes.size(), 3);
  ExpectCoversTheScreen(preview.sizes[0]);
  EXPECT_EQ(preview.sizes[1], QSize(1366, 768));
  EXPECT_EQ(preview.sizes[2], preview.sizes[0]);
  const auto fleet = xcb_window_t(window(QStringLiteral("frmFlotta"))->winId());
  EXPECT_EQ(preview.owners, (QList<xcb_window_t>{fleet, XCB_NONE, fleet}));

  OpenFromMainMenu("btnTariffario");
  QWidget* menu = window(QStringLiteral("frmMenuTariffario"));
  ASSERT_TRUE(WaitFor([menu] { return menu->isActiveWindow(); }, 10000));
  QTest::qWait(300);
  ClickOn(OwnComponent<QWidget>(menu, QStringLiteral("btnTariffario")));
  const Measured list = Opened("frmTariffario", "cmdListino", "frmListino");
  ASSERT_EQ(list.sizes.size(), 1);
  ExpectCoversTheScreen(list.sizes[0]);
  EXPECT_EQ(list.owners,
            QList<xcb_window_t>{xcb_window_t(window(QStringLiteral("frmTariffario"))->winId())});
}

}  // namespace
