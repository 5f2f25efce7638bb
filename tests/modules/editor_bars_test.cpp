// Where the editors' designs put their commands in a bar across the top of the card: each
// command in one row above the card, left to right as designed, the record position between the
// arrows, each group on its own backdrop where the design groups them; the ground each
// editor's design gives its sections, and the panel's on the window's gradient.
#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/window_set_fixture.h"

namespace {

// The client area of a maximised window on a 1366 x 768 desk, below the title bar.
constexpr QSize kDesk{1366, 749};

// A group of the bar, left to right: its backdrop (nullptr where the design draws none).
struct BarGroup {
  const char* backdrop;
  std::vector<const char*> items;
};
struct Bar {
  const char* window;
  std::vector<BarGroup> groups;
  // The pictures the design draws wider than the others.
  std::vector<const char*> wide;
};

const Bar kBars[] = {
    {"frmContrattiNSC",
     {{nullptr,
       {"cmdNuovo", "cmdImporta", "cmdSalva", "cmdTrova", "cmdFile", "cmdWord", "cmdStampa",
        "cmdDaSaldare", "cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo",
        "cmdEsporta", "cmdNumerazione", "cmdGuida", "cmdEsci"}}},
     {"cmdStampa"}},
    {"frmMulte",
     {{"shpNuovo", {"cmdNuovo", "cmdSalva", "cmdTrova"}},
      {"shpImporta", {"cmdImporta"}},
      {"shpStampa", {"cmdFile", "cmdStampa"}},
      {"shpRecord", {"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"}},
      {"shpSospeso", {"cmdSospeso"}},
      {"shpEsporta", {"cmdEsporta"}},
      {"shpEsci", {"cmdGuida", "cmdEsci"}}},
     {"cmdFile", "cmdStampa"}},
    {"frmTariffario",
     {{"shpNuovo", {"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova"}},
      {"shpStampa", {"cmdFile"}},
      {"shpAnteprima", {"cmdStampa"}},
      {"shpRecord", {"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"}},
      {"shpRiepiloghi", {"cmdEsporta", "cmdListino"}},
      {"shpEsci", {"cmdGuida", "cmdEsci"}}},
     {}},
};

class EditorBarsTest : public WindowSetTest {
 protected:
  // Shows `name` maximised on the desk with its card, also where a year must be chosen first.
  QWidget* openCard(const char* name) {
    QWidget* w = window(QString::fromUtf8(name));
    w->setWindowState(Qt::WindowNoState);
    w->resize(kDesk);
    w->show();
    if (auto* years = w->findChild<QWidget*>(QStringLiteral("panAvvio"))) years->hide();
    w->findChild<QWidget*>(QStringLiteral("panContainer"))->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    return w;
  }
  static QRect placeIn(const QWidget* w, const QWidget* part) {
    return QRect(part->mapTo(w, QPoint(0, 0)), part->size());
  }
  static QWidget* partOf(const QWidget* w, const char* name) {
    return w->findChild<QWidget*>(QString::fromUtf8(name));
  }
};

TEST_F(EditorBarsTest, CommandsStandInOneRowAboveTheCardInTheirDesignedOrder) {
  for (const Bar& bar : kBars) {
    SCOPED_TRACE(bar.window);
    QWidget* w = openCard(bar.window);
    QWidget* strip = partOf(w, "panControlli");
    ASSERT_TRUE(strip);
    const QRect barPlace = placeIn(w, strip);
    EXPECT_TRUE(w->rect().contains(barPlace));
    const int middle = placeIn(w, partOf(w, "cmdNuovo")).center().y();
    QRect previous;
    QRect previousBackdrop;
    for (const BarGroup& group : bar.groups) {
      QRect backdrop = barPlace;
      if (group.backdrop) {
        QWidget* shape = partOf(w, group.backdrop);
        ASSERT_TRUE(shape) << group.backdrop;
        backdrop = placeIn(w, shape);
        EXPECT_TRUE(barPlace.contains(backdrop)) << group.backdrop;
        if (!previousBackdrop.isNull()) {
          EXPECT_GT(backdrop.left(), previousBackdrop.right());
        }
        previousBackdrop = backdrop;
      }
      for (const char* name : group.items) {
        SCOPED_TRACE(name);
        QWidget* item = partOf(w, name);
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isVisible());
        const QRect at = placeIn(w, item);
        // One row: every item centred on the same line, each right of the one before, on its
        // group's backdrop, and nothing covers it: a click on its middle lands on it.
        EXPECT_LE(std::abs(at.center().y() - middle), 1);
        if (!previous.isNull()) {
          EXPECT_GT(at.left(), previous.right());
        }
        EXPECT_TRUE(backdrop.contains(at));
        EXPECT_EQ(w->childAt(at.center()), item);
        previous = at;
      }
    }
    for (const char* name : bar.wide)
      EXPECT_GT(partOf(w, name)->width(), partOf(w, "cmdNuovo")->width()) << name;
    // The card below the bar, the status strip below the card; no column, no strip of arrows.
    int cardBottom = 0;
    const QList<QWidget*> sections =
        w->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^shpSezione\\d+$")));
    ASSERT_GE(sections.size(), 3);
    for (QWidget* section : sections) {
      const QRect at = placeIn(w, section);
      EXPECT_GT(at.top(), barPlace.bottom()) << qPrintable(section->objectName());
      cardBottom = std::max(cardBottom, at.bottom());
    }
    const QRect status = placeIn(w, partOf(w, "shpInfo"));
    EXPECT_GT(status.top(), cardBottom);
    EXPECT_TRUE(w->rect().contains(status));
    EXPECT_EQ(partOf(w, "shpFrecce"), nullptr);
    EXPECT_EQ(partOf(w, "imgDecoro"), nullptr);
    w->hide();
  }
}

TEST_F(EditorBarsTest, SectionsStandOnTheGroundTheirDesignGives) {
  const QColor grey{0xE4, 0xE7, 0xEB};
  const QColor white{Qt::white};
  const struct {
    const char* window;
    QColor ground;
    int sections;
    bool everyOneWithIcon;
  } designs[] = {
      {"frmClienti", grey, 5, true},
      // The fleet editor differs from the customer editor only where its design says so.
      {"frmFlotta", grey, 4, false},
      {"frmMagazzino", grey, 4, false},
      {"frmTariffario", white, 6, false},
      {"frmMulte", white, 7, true},
  };
  for (const auto& d : designs) {
    SCOPED_TRACE(d.window);
    QWidget* w = openCard(d.window);
    const QList<QWidget*> sections =
        w->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^shpSezione\\d+$")));
    EXPECT_EQ(sections.size(), d.sections);
    for (QWidget* section : sections) {
      SCOPED_TRACE(section->objectName().toStdString());
      // Right of the fields and inside the border.
      const QImage shown = section->grab().toImage();
      EXPECT_EQ(shown.pixelColor(section->width() - 4, section->height() / 2), d.ground);
      if (d.everyOneWithIcon) {
        EXPECT_FALSE(
            section->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^ico"))).isEmpty());
      }
    }
    w->hide();
  }
}

TEST_F(EditorBarsTest, APanelWithoutAGradientOfItsOwnShowsNoEdgeOnTheWindowsGradient) {
  // Either the panel's own blue-to-white gradient, steel blue at its top, or the window's
  // going on behind it, with the same colour on both sides of the panel's top and bottom edges.
  const QColor steelBlue{0x46, 0x82, 0xB4};
  const struct {
    const char* window;
    bool ownGradient;
  } designs[] = {
      {"frmClienti", true},       {"frmFlotta", false},      {"frmContrattiNSC", false},
      {"frmPrenotazioni", false}, {"frmTariffario", false},  {"frmMagazzino", false},
      {"frmMulte", false},        {"frmScadenzario", false}, {"frmPreventivi", false},
      {"frmDDT", false},
  };
  const auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1 &&
           std::abs(a.blue() - b.blue()) <= 1;
  };
  for (const auto& d : designs) {
    SCOPED_TRACE(d.window);
    QWidget* w = openCard(d.window);
    const QRect panel = placeIn(w, partOf(w, "panContainer"));
    const QImage shown = w->grab().toImage();
    // Left of every part of the panel, beside its top and bottom edges.
    const int x = panel.left() + 2;
    const QColor insideTop = shown.pixelColor(x, panel.top() + 1);
    const QColor outsideTop = shown.pixelColor(x, panel.top() - 2);
    const QColor insideBottom = shown.pixelColor(x, panel.bottom() - 1);
    const QColor outsideBottom = shown.pixelColor(x, panel.bottom() + 2);
    w->hide();
    if (d.ownGradient) {
      EXPECT_TRUE(near(insideTop, steelBlue)) << insideTop.name().toStdString();
      continue;
    }
    EXPECT_TRUE(near(insideTop, outsideTop))
        << insideTop.name().toStdString() << " " << outsideTop.name().toStdString();
    EXPECT_TRUE(near(insideBottom, outsideBottom))
        << insideBottom.name().toStdString() << " " << outsideBottom.name().toStdString();
  }
}

}  // namespace
