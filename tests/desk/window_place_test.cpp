// Windows on a real X server under a window manager that frames them (run by
// scripts/under-window-manager.sh), or with none: the program knows where each window truly
// stands, so the lists, menus and message boxes it opens stand at their owners, and dragging a
// caption moves the window with the mouse.
#include <xcb/xcb.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "common/ui/dialogs/frm_calendario.h"
#include "common/ui/message_box.h"
#include "customers/frm_trova_clienti.h"
#include "planner/frm_intervallo.h"
#include "real_desk.h"
#include "reservations/frm_riep_prenotazioni.h"
#include "support/window_set_fixture.h"

inline void PrintTo(const QPoint& point, std::ostream* os) { *os << point.x() << ',' << point.y(); }
inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << rect.width() << 'x' << rect.height() << '+' << rect.x() << '+' << rect.y();
}

namespace {

// Where the X server has the window's client area (or a widget in it): the truth.
QPoint ServerPlace(const QWidget* widget) {
  const QWidget* window = widget->window();
  xcb_generic_error_t* error = nullptr;
  xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
      Connection(),
      xcb_translate_coordinates(Connection(), xcb_window_t(window->winId()), Root(), 0, 0), &error);
  QPoint place(-100000, -100000);
  if (reply && !error) place = QPoint(reply->dst_x, reply->dst_y) + widget->mapTo(window, QPoint());
  std::free(reply);
  std::free(error);
  return place;
}

QRect ServerRect(const QWidget* widget) { return QRect(ServerPlace(widget), widget->size()); }

// The window with the frame the window manager put around it, as the X server has it: the
// window's ancestor that is a child of the root (the window itself where nothing frames it),
// its X border included (a window's place is that of its inside, within the border).
QRect ServerFrame(const QWidget* widget) {
  xcb_window_t id = xcb_window_t(widget->window()->winId());
  for (int depth = 0; depth < 8; ++depth) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), id), nullptr);
    if (!tree) break;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (parent == Root() || parent == XCB_NONE) break;
    id = parent;
  }
  xcb_get_geometry_reply_t* size =
      xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), id), nullptr);
  xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
      Connection(), xcb_translate_coordinates(Connection(), id, Root(), 0, 0), nullptr);
  QRect frame;
  if (size && place)
    frame = QRect(place->dst_x - size->border_width, place->dst_y - size->border_width,
                  size->width + 2 * size->border_width, size->height + 2 * size->border_width);
  std::free(size);
  std::free(place);
  return frame;
}

// The program's own idea of the same place.
QPoint ProgramPlace(const QWidget* widget) { return widget->mapToGlobal(QPoint()); }

// Until the window manager has mapped the window and left it in one place for a while, and the
// events that came meanwhile are handled.
void WaitUntilPlaced(const QWidget* window) {
  ASSERT_TRUE(WaitFor([window] { return ViewableOnServer(window); })) << "never mapped";
  QPoint last = ServerPlace(window);
  QElapsedTimer still;
  still.start();
  ASSERT_TRUE(WaitFor([&] {
    const QPoint now = ServerPlace(window);
    if (now != last) {
      last = now;
      still.restart();
    }
    return still.elapsed() > 400;
  }));
}

// The place check: once placed, the program's idea of where the window stands, and of its
// size, is the server's.
void ExpectKnowsItsPlace(const QWidget* window) {
  WaitUntilPlaced(window);
  // Whatever the program still has to learn, it learns from events already sent.
  WaitFor(
      [window] {
        return ProgramPlace(window) == ServerPlace(window) && window->size() == ServerSize(window);
      },
      1000);
  EXPECT_EQ(ProgramPlace(window), ServerPlace(window))
      << window->objectName().toStdString() << " at " << ServerPlace(window).x() << ","
      << ServerPlace(window).y();
  EXPECT_EQ(window->size(), ServerSize(window)) << window->objectName().toStdString();
}

// A list, menu or box that opens at `owner` stands beside it, left edges aligned, touching or
// over it.
void ExpectOpensAt(const QWidget* popup, const QWidget* owner) {
  const QRect at = ServerRect(popup);
  const QRect by = ServerRect(owner);
  EXPECT_LE(std::abs(at.left() - by.left()), 2)
      << "opened at " << at.x() << "," << at.y() << ", owner at " << by.x() << "," << by.y();
  EXPECT_TRUE(at.adjusted(0, -2, 0, 2).intersects(by))
      << "opened at " << at.x() << "," << at.y() << " (" << at.height() << " high), owner at "
      << by.x() << "," << by.y();
}

// Opens the list of each combo shown in `window`, hands it to `look` once it is placed, and
// closes it again.
void ForEachOpenList(const QWidget* window,
                     const std::function<void(QComboBox* combo, QWidget* list)>& look) {
  for (QComboBox* combo : window->findChildren<QComboBox*>()) {
    if (!combo->isVisible()) continue;
    SCOPED_TRACE(combo->objectName().toStdString());
    combo->showPopup();
    QWidget* list = combo->view()->window();
    WaitUntilPlaced(list);
    look(combo, list);
    combo->hidePopup();
  }
}

class WindowPlaceTest : public WindowSetTest {
 protected:
  void SetUp() override {
    ASSERT_NE(Connection(), nullptr) << "runs on an X server only";
    if (WithoutWindowManager())
      ASSERT_FALSE(WindowManagerRuns()) << "a window manager runs";
    else
      ASSERT_TRUE(WaitFor(WindowManagerRuns, 10000)) << "no window manager";
    WindowSetTest::SetUp();
    // The editor the windows open from, maximised as the program shows its editors.
    editor = window(QStringLiteral("frmClienti"));
    editor->showMaximized();
    WaitUntilPlaced(editor);
  }
  void TearDown() override {
    editor->hide();
    WindowSetTest::TearDown();
  }
  template <class W>
  std::unique_ptr<W> open() {
    auto opened = std::make_unique<W>(editor);
    opened->show();
    return opened;
  }
  QWidget* editor = nullptr;
};

// Each kind of window, opened several times: a window manager that frames windows moves the
// frame after the window is mapped, and the toolkit catches that only some of the times.
TEST_F(WindowPlaceTest, EveryKindOfWindowKnowsWhereTheWindowManagerPutIt) {
  const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> kinds[] = {
      {"finder", [this] { return std::unique_ptr<QWidget>(open<TfrmTrovaClienti>()); }},
      {"small dialog", [this] { return std::unique_ptr<QWidget>(open<TfrmIntervallo>()); }},
      {"date picker", [this] { return std::unique_ptr<QWidget>(open<TfrmCalendario>()); }},
  };
  for (const auto& [kind, make] : kinds) {
    for (int opening = 1; opening <= 4; ++opening) {
      SCOPED_TRACE(std::string(kind) + ", opening " + std::to_string(opening));
      const std::unique_ptr<QWidget> opened = make();
      ExpectKnowsItsPlace(opened.get());
      // The figures, for whoever reads the test's output.
      std::printf("%s: the program says %d,%d, the X server %d,%d\n", kind,
                  ProgramPlace(opened.get()).x(), ProgramPlace(opened.get()).y(),
                  ServerPlace(opened.get()).x(), ServerPlace(opened.get()).y());
    }
  }
}

// The editors the user goes between, each maximised by the window manager when it shows: the
// program lays each out for the size the manager gave it.
TEST_F(WindowPlaceTest, EveryMaximisedEditorKnowsItsWholeGeometry) {
  editor->hide();
  for (int round = 1; round <= 3; ++round) {
    for (const char* name : {"frmTariffario", "frmMagazzino", "frmClienti", "frmFlotta"}) {
      SCOPED_TRACE(std::string(name) + ", round " + std::to_string(round));
      QWidget* shown = window(QString::fromUtf8(name));
      shown->showMaximized();
      ExpectKnowsItsPlace(shown);
      shown->hide();
      QApplication::processEvents();
    }
  }
  editor->showMaximized();
}

TEST_F(WindowPlaceTest, ListsAndMenusOpenAtTheirOwners) {
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    const auto interval = open<TfrmIntervallo>();
    WaitUntilPlaced(interval.get());
    ForEachOpenList(interval.get(),
                    [](QComboBox* combo, QWidget* list) { ExpectOpensAt(list, combo); });
  }
  // The date picker's month menu, at its month button.
  const auto picker = open<TfrmCalendario>();
  WaitUntilPlaced(picker.get());
  auto* month = picker->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
  ASSERT_NE(month, nullptr);
  bool seen = false;
  QTimer::singleShot(0, [&] {
    WaitFor([] { return QApplication::activePopupWidget() != nullptr; });
    QWidget* menu = QApplication::activePopupWidget();
    if (menu) {
      WaitUntilPlaced(menu);
      ExpectOpensAt(menu, month);
      seen = true;
      menu->close();
    }
  });
  month->showMenu();
  EXPECT_TRUE(seen);
}

// Where a dialog's frame stood when it was first on the screen and once the window manager left
// it, against the frame of the window that asked.
struct DialogPlaces {
  QRect first;
  QRect placed;
  QRect asker;
};

// A window just mapped, measured as it first stands and once the window manager left it.
void MeasureShown(const QWidget* shown, DialogPlaces& places) {
  places.first = ServerFrame(shown);
  WaitUntilPlaced(shown);
  places.placed = ServerFrame(shown);
}

// Runs `open`, which shows a dialog and returns once it is closed; the dialog, the active modal
// window once it shows, is measured and then closed.
DialogPlaces MeasureDialog(const QWidget* asker, const std::function<void()>& open) {
  DialogPlaces places;
  places.asker = ServerFrame(asker);
  QTimer::singleShot(0, [&] {
    QWidget* shown = nullptr;
    WaitFor([&] {
      shown = QApplication::activeModalWidget();
      return shown && shown != asker->window() && ViewableOnServer(shown);
    });
    if (!shown || shown == asker->window()) return;
    MeasureShown(shown, places);
    if (auto* dialog = qobject_cast<QDialog*>(shown)) dialog->done(0);
  });
  open();
  return places;
}

// Centred within a couple of pixels, in the place it first showed at.
void ExpectCentredOverTheAsker(const DialogPlaces& places, const char* what) {
  ASSERT_FALSE(places.placed.isNull()) << what << " never showed";
  const QPoint off = places.placed.center() - places.asker.center();
  std::printf("%s: frame %dx%d+%d+%d, centre %d,%d; the asker's frame centre %d,%d\n", what,
              places.placed.width(), places.placed.height(), places.placed.x(), places.placed.y(),
              places.placed.center().x(), places.placed.center().y(), places.asker.center().x(),
              places.asker.center().y());
  EXPECT_LE(std::abs(off.x()), 2) << what << ": centre off by " << off.x() << "," << off.y();
  EXPECT_LE(std::abs(off.y()), 2) << what << ": centre off by " << off.x() << "," << off.y();
  EXPECT_EQ(places.first, places.placed) << what << " jumped after it showed";
}

TEST_F(WindowPlaceTest, AMessageBoxStandsCentredOverTheWindowThatAsks) {
  SetDesktop(nullptr);  // the real boxes
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    // Over the maximised editor, and over a small dialog with its caption drawn by the program.
    const auto warn = [this] { WarningBox(editor, QStringLiteral("Attenzione: una prova.")); };
    ExpectCentredOverTheAsker(MeasureDialog(editor, warn), "box over the editor");
    // The small dialog asks for no frame of the manager's and gets none, whatever its owner has.
    DialogPlaces own;
    own.asker = ServerFrame(editor);
    const auto interval = open<TfrmIntervallo>();
    ASSERT_TRUE(WaitFor([&] { return ViewableOnServer(interval.get()); }));
    MeasureShown(interval.get(), own);
    ExpectCentredOverTheAsker(own, "small dialog over the editor");
    QString parent;
    const auto tell = [&] {
      QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget())
          if (box->parentWidget()) parent = box->parentWidget()->objectName();
      });
      InfoBox(interval.get(), QStringLiteral("Il codice digitato è VALIDO."));
    };
    ExpectCentredOverTheAsker(MeasureDialog(interval.get(), tell), "box over the small dialog");
    EXPECT_EQ(parent, interval->objectName());
  }
  SetDesktop(&desktop);
}

// The toolkit's own dialogs, a file dialog here, shown again too.
TEST_F(WindowPlaceTest, AToolkitDialogStandsCentredOverTheWindowThatAsks) {
  const auto interval = open<TfrmIntervallo>();
  WaitUntilPlaced(interval.get());
  QFileDialog files(interval.get(), QStringLiteral("Apri"));
  files.setOption(QFileDialog::DontUseNativeDialog);
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    ExpectCentredOverTheAsker(MeasureDialog(interval.get(), [&] { files.exec(); }),
                              "file dialog over the small dialog");
  }
}

// An asker near the screen's corner: the box keeps inside the screen, whole.
TEST_F(WindowPlaceTest, ABoxWithTooLittleRoomAroundItsAskerKeepsInsideTheScreen) {
  SetDesktop(nullptr);
  const auto interval = open<TfrmIntervallo>();
  WaitUntilPlaced(interval.get());
  const QRect screen = interval->screen()->geometry();
  interval->move(screen.right() - 120, screen.bottom() - 80);
  WaitUntilPlaced(interval.get());
  const DialogPlaces places = MeasureDialog(interval.get(), [&] {
    WarningBox(interval.get(), QStringLiteral("Una riga lunga quanto basta per uscire dallo "
                                              "schermo, se il riquadro non vi fosse tenuto."));
  });
  ASSERT_FALSE(places.placed.isNull());
  EXPECT_TRUE(screen.contains(places.placed))
      << "the box's frame stands at " << places.placed.x() << "," << places.placed.y() << ", "
      << places.placed.width() << "x" << places.placed.height();
  SetDesktop(&desktop);
}

// The reservation summaries' list-only combos and the interval's, each opened several times.
TEST_F(WindowPlaceTest, EveryComboDropsItsListUnderItWithBoundedRows) {
  QWidget* bookings = window(QStringLiteral("frmPrenotazioni"));
  const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> kinds[] = {
      {"daily summary",
       [bookings] { return std::unique_ptr<QWidget>(new TfrmRiepGiornalieroPren(bookings)); }},
      {"monthly summary",
       [bookings] { return std::unique_ptr<QWidget>(new TfrmRiepMensilePren(bookings)); }},
      {"interval", [this] { return std::unique_ptr<QWidget>(new TfrmIntervallo(editor)); }},
  };
  int measured = 0;
  for (const auto& [kind, make] : kinds) {
    for (int opening = 1; opening <= 3; ++opening) {
      SCOPED_TRACE(std::string(kind) + ", opening " + std::to_string(opening));
      const std::unique_ptr<QWidget> shown = make();
      shown->show();
      WaitUntilPlaced(shown.get());
      ForEachOpenList(shown.get(), [&, kind = kind](QComboBox* combo, QWidget* list) {
        const QRect at = ServerRect(list), by = ServerRect(combo);
        const int rowHeight = combo->view()->sizeHintForRow(0);
        const int rows = (combo->view()->viewport()->height() + rowHeight - 1) / rowHeight;
        std::printf("%s %s: list %d to %d, the combo's bottom %d; %d of %d rows\n", kind,
                    combo->objectName().toUtf8().constData(), at.top(), at.bottom(), by.bottom(),
                    rows, combo->count());
        EXPECT_TRUE(at.top() == by.bottom() || at.top() == by.bottom() + 1)
            << "list from " << at.top() << ", the combo from " << by.top() << " to " << by.bottom();
        EXPECT_EQ(at.left(), by.left());
        EXPECT_EQ(at.width(), by.width());
        EXPECT_LE(rows, combo->maxVisibleItems());
        EXPECT_EQ(combo->view()->verticalScrollBar()->isVisible(), combo->count() > rows);
        ++measured;
      });
    }
  }
  EXPECT_EQ(measured, 3 * (2 + 1 + 4));
}

TEST_F(WindowPlaceTest, DraggingTheCaptionMovesTheWindowAsFarAsTheMouseMoved) {
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    const auto interval = open<TfrmIntervallo>();
    ExpectKnowsItsPlace(interval.get());
    auto* caption = interval->findChild<QWidget*>(QStringLiteral("barraTitolo"));
    ASSERT_NE(caption, nullptr);
    const QPoint before = ServerPlace(interval.get());
    const QPoint grip = ServerPlace(caption) + QPoint(40, caption->height() / 2);
    const QPoint moved(-120 + 60 * opening, 70 - 40 * opening);
    Xdotool({"mousemove", "--sync", QString::number(grip.x()), QString::number(grip.y())});
    Xdotool({"mousedown", "1"});
    for (int step = 1; step <= 5; ++step) {
      const QPoint to = grip + moved * step / 5;
      Xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())});
    }
    Xdotool({"mouseup", "1"});
    WaitUntilPlaced(interval.get());
    EXPECT_EQ(ServerPlace(interval.get()) - before, moved);
    ExpectKnowsItsPlace(interval.get());
  }
}

}  // namespace
