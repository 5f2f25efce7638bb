// Every result list is drawn as its window's design draws it: the title picture across the top,
// the two lines on finding, the search band with its magnifier, the list, the line on choosing
// a record in its colour, and the bottom row with "Chiudi" at the left, "Stampa" at the right
// and, where the window counts its lines, the count centred between them.
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <cstdlib>

#include "common/ui/result_list_window.h"
#include "support/designed_windows.h"
#include "support/window_set_fixture.h"

namespace {

// Where the line on choosing a record stands.
enum class Hint { UnderList, AboveList, None };

struct ListDesign {
  const char* window;
  bool countLine;
  Hint hint = Hint::UnderList;
  QColor hintColour = QColor(0xDC, 0x14, 0x3C);  // crimson
  // The lines on finding, top to bottom.
  std::vector<const char*> instructions = {"lblRigo01", "lblRigo02"};
};

const QColor kRed{0xFF, 0x00, 0x00};
const QColor kDarkCyan{0x00, 0x8B, 0x8B};

const ListDesign kDesigns[] = {
    // Finders: a count line.
    {"frmTrovaClienti", true},
    {"frmTrovaFlotta", true},
    {"frmTrovaContrattiNSC", true},
    {"frmImpPrenotazioni", true},
    {"frmTrovaPrenotazioni", true},
    {"frmTrovaTariffa", true},
    {"frmTrovaMagazzino", true},
    {"frmImportaMagazzinoDoc", true, Hint::AboveList},
    {"frmTrovaMulte", true, Hint::UnderList, kRed},
    {"frmImpContrattiNSC", true, Hint::UnderList, kRed},
    {"frmTrovaScadenzario", true},
    {"frmTrovaPreventivi", true},
    {"frmTrovaDDT", true},
    // Lists shown at once: no count line.
    {"frmRicontatta", false},
    {"frmDisponibili", false},
    {"frmDaSaldare", false},
    {"frmSottoscorta", false},
    {"frmValoreTotale", false},
    {"frmSospeso", false, Hint::UnderList, kRed},
    {"frmConfermati", false},
    {"frmNonConfermati", false},
    {"frmDaConfermare", false},
    {"frmSospesi", false},
    {"frmSospesiDDT", false},
    // The planner's summary chooses nothing: no line on choosing, its instructions one picture.
    {"frmRiepPrenotazioni", false, Hint::None, {}, {"icoIstruzioni01"}},
};

bool IsResultList(const QWidget* window) {
  return qobject_cast<const ResultListWindow*>(window) ||
         window->objectName() == QLatin1String("frmRiepPrenotazioni");
}

// A component's place on the result panel.
QRect On(const QWidget* panel, const QWidget* w) {
  return QRect(w->mapTo(panel, QPoint()), w->size());
}

template <class T = QWidget>
T* Shown(QWidget* panel, const char* name) {
  auto* w = panel->findChild<T*>(QString::fromUtf8(name));
  EXPECT_NE(w, nullptr) << name;
  if (w) {
    EXPECT_TRUE(w->isVisible()) << name << " hidden";
  }
  return w;
}

bool SameRow(const QRect& a, const QRect& b) {
  return std::abs(a.center().y() - b.center().y()) <= 2;
}

QString Name(const QColor& colour) { return colour.name(); }

using ResultListLayoutTest = WindowSetTest;

TEST_F(ResultListLayoutTest, EveryResultListStandsAsItsDesignDrawsIt) {
  ForEveryDesignedWindow(kDesigns, IsResultList, [&](QWidget* w, const ListDesign& design) {
    auto* panel = w->findChild<QWidget*>("panContainer", Qt::FindDirectChildrenOnly);
    ASSERT_NE(panel, nullptr);
    w->show();
    // A finder shows its result panel after "Cerca": it is drawn the same before.
    panel->show();
    panel->raise();
    QApplication::processEvents();

    auto* imgLogo = Shown<QLabel>(panel, "imgLogo");
    auto* shpLente = Shown(panel, "shpLente");
    auto* imgLente = Shown<QLabel>(panel, "imgLente");
    auto* txtTrova = Shown(panel, "txtTrova");
    auto* btnTrova = Shown(panel, "btnTrova");
    auto* list = Shown(panel, "lstRecords");
    auto* btnChiudi = Shown<QPushButton>(panel, "btnChiudi");
    auto* btnStampa = Shown<QPushButton>(panel, "btnStampa");
    ASSERT_TRUE(imgLogo && shpLente && imgLente && txtTrova && btnTrova && list && btnChiudi &&
                btnStampa);

    // The title picture across the top, drawn for its place; the magnifier in its frame at the
    // left of the search field, "Trova" at its right.
    ASSERT_FALSE(imgLogo->pixmap().isNull()) << "no title picture";
    EXPECT_EQ(imgLogo->pixmap().size(), imgLogo->size());
    const QRect logo = On(panel, imgLogo);
    EXPECT_LT(logo.top(), 20);
    EXPECT_GE(logo.width(), panel->width() * 9 / 10);
    ASSERT_FALSE(imgLente->pixmap().isNull()) << "no magnifier";
    const QRect lens = On(panel, shpLente), find = On(panel, txtTrova);
    EXPECT_TRUE(lens.contains(On(panel, imgLente)));
    EXPECT_LT(lens.right(), find.left());
    EXPECT_LT(find.right(), On(panel, btnTrova).left());
    EXPECT_TRUE(SameRow(lens, find) && SameRow(find, On(panel, btnTrova)));

    // Top to bottom: the picture, the lines on finding, the search band, the list.
    int above = logo.bottom();
    for (const char* line : design.instructions) {
      if (QWidget* l = Shown(panel, line)) {
        EXPECT_GT(On(panel, l).top(), above) << line;
        above = On(panel, l).bottom();
      }
    }
    EXPECT_LT(above, lens.top());
    const QRect rows = On(panel, list);
    EXPECT_GT(rows.top(), std::max(lens.bottom(), find.bottom()));

    // The line on choosing a record, in its colour, under the list or above it.
    auto* lblRigo03 = panel->findChild<QLabel*>("lblRigo03");
    int lowest = rows.bottom();
    if (design.hint == Hint::None) {
      EXPECT_EQ(lblRigo03, nullptr);
    } else {
      ASSERT_NE(lblRigo03, nullptr);
      EXPECT_TRUE(lblRigo03->isVisible());
      const QRect hint = On(panel, lblRigo03);
      if (design.hint == Hint::UnderList) {
        EXPECT_EQ(lblRigo03->text(),
                  "Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
        EXPECT_GT(hint.top(), rows.bottom());
        lowest = hint.bottom();
      } else {
        EXPECT_EQ(lblRigo03->text(), "Richiamare i dati di una scheda selezionandola con un clic.");
        EXPECT_LT(hint.bottom(), rows.top());
        EXPECT_GT(hint.top(), find.bottom());
      }
      EXPECT_EQ(Name(lblRigo03->palette().color(QPalette::WindowText)), Name(design.hintColour));
    }

    // The bottom row: "Chiudi" at the left, "Stampa" at the right, under everything else.
    const QRect close = On(panel, btnChiudi), print = On(panel, btnStampa);
    EXPECT_EQ(btnChiudi->text(), "Chiudi");
    EXPECT_EQ(btnStampa->text(), "Stampa");
    EXPECT_TRUE(SameRow(close, print));
    EXPECT_LT(close.right(), print.left());
    EXPECT_LT(close.left(), panel->width() / 10);
    EXPECT_GT(print.right(), panel->width() * 9 / 10);
    EXPECT_GT(close.top(), lowest);

    // The count line centred between them where the window counts, none where it does not.
    auto* lblTrovate = panel->findChild<QLabel*>("lblTrovate");
    if (!design.countLine) {
      EXPECT_EQ(lblTrovate, nullptr);
    } else {
      ASSERT_NE(lblTrovate, nullptr);
      EXPECT_TRUE(lblTrovate->isVisible());
      const QRect count = On(panel, lblTrovate);
      EXPECT_TRUE(lblTrovate->alignment() & Qt::AlignHCenter);
      EXPECT_LE(std::abs((count.left() + count.right()) - (close.right() + print.left())), 2);
      EXPECT_GT(count.left(), close.right());
      EXPECT_LT(count.right(), print.left());
      EXPECT_TRUE(SameRow(count, close));
      EXPECT_EQ(Name(lblTrovate->palette().color(QPalette::WindowText)), Name(kDarkCyan));
    }
    w->hide();
  });
}

}  // namespace
