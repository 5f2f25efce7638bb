// The band and the status strip of every spreadsheet export and summary as drawn for each: the
// title picture in one line, the small hand where there is one, and the colour of the strip,
// the editors' strips with them; the grid's column titles.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QSet>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <cstdlib>

#include "common/ui/editor_layout.h"
#include "common/ui/export_window.h"
#include "support/designed_windows.h"
#include "support/window_set_fixture.h"

namespace {

const QColor kBlue = kStatusBlue;
const QColor kSlate{0x6A, 0x5A, 0xCD};
const QColor kBoardBlue{0x30, 0x30, 0xDD};

struct Band {
  const char* window;
  bool hand;
};

// Every export and summary, and whether the small hand stands in its band.
const Band kBands[] = {
    {"frmExpClienti", false},     {"frmExpFlotta", false},          {"frmExpContratti", false},
    {"frmExpPrenotazioni", true}, {"frmRiepGiornalieroPren", true}, {"frmRiepMensilePren", true},
    {"frmRiepAnnualePren", true}, {"frmExpTariffario", false},      {"frmExpMagazzino", true},
    {"frmExpMulte", false},       {"frmExpScadenzario", true},      {"frmExpImminenti", true},
    {"frmExpGiornaliere", true},  {"frmExpMensili", true},          {"frmExpPreventivi", false},
    {"frmExpDDT", false},
};

// Every window with a status strip, and the strip's colour.
const std::pair<const char*, QColor> kStrips[] = {
    {"frmExpClienti", kBlue},
    {"frmExpFlotta", kBlue},
    {"frmExpContratti", kSlate},
    {"frmExpPrenotazioni", kBlue},
    {"frmRiepGiornalieroPren", kBlue},
    {"frmRiepMensilePren", kBlue},
    {"frmRiepAnnualePren", kBlue},
    {"frmExpTariffario", kBlue},
    {"frmExpMagazzino", kSlate},
    {"frmExpMulte", kBlue},
    {"frmExpScadenzario", kSlate},
    {"frmExpImminenti", kSlate},
    {"frmExpGiornaliere", kSlate},
    {"frmExpMensili", kSlate},
    {"frmExpPreventivi", kBlue},
    {"frmExpDDT", kBlue},
    {"frmClienti", kBlue},
    {"frmFlotta", kSlate},
    {"frmContrattiNSC", kBlue},
    {"frmPrenotazioni", kBlue},
    {"frmPlanning", kBoardBlue},
    {"frmTariffario", kBlue},
    {"frmMagazzino", kSlate},
    {"frmMulte", kBlue},
    {"frmScadenzario", kBlue},
    {"frmPreventivi", kBlue},
    {"frmDDT", kBlue},
};

QRect Place(const QWidget* part, const QWidget* on) {
  return QRect(part->mapTo(on, QPoint()), part->size());
}

// The rows of `image` that hold ink darker than the ground.
std::pair<int, int> InkedRows(const QImage& image) {
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 128 && c.lightness() < 160) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  return {first, last};
}

using ExportLookTest = WindowSetTest;

TEST_F(ExportLookTest, EveryExportHasItsTitleInOneLineAndTheHandWhereItsDesignHasOne) {
  ForEveryDesignedWindow(
      kBands, [](QWidget* w) { return qobject_cast<ExportWindow*>(w) != nullptr; },
      [&](QWidget* w, const Band& band) {
        w->show();
        QApplication::processEvents();
        auto* panel = w->findChild<QWidget*>("panContainer", Qt::FindDirectChildrenOnly);
        ASSERT_NE(panel, nullptr);
        const QRect strip = Place(panel->findChild<QWidget*>("shpSfondo"), panel);
        const QRect logo = Place(panel->findChild<QWidget*>("imgLogo"), panel);
        const QRect exportCommand = Place(panel->findChild<QWidget*>("cmdEsporta"), panel);

        // The title: a picture in the band, left of the commands, its words in one line whole.
        const auto* imgLogo = panel->findChild<QLabel*>("imgLogo");
        ASSERT_FALSE(imgLogo->pixmap().isNull());
        EXPECT_TRUE(strip.contains(logo));
        EXPECT_LE(imgLogo->pixmap().width(), logo.width());
        EXPECT_LE(imgLogo->pixmap().height(), logo.height());
        const auto [first, last] = InkedRows(imgLogo->pixmap().toImage());
        EXPECT_GE(last - first + 1, 12) << "too small to read";
        EXPECT_LE(last - first + 1, 28) << "more than one line";

        const auto* hand = panel->findChild<QLabel*>("icoHand");
        EXPECT_EQ(hand != nullptr, band.hand);
        if (hand) {
          const QRect place = Place(hand, panel);
          EXPECT_TRUE(hand->isVisibleTo(panel));
          ASSERT_FALSE(hand->pixmap().isNull());
          EXPECT_EQ(hand->pixmap().size(), place.size());
          EXPECT_TRUE(strip.contains(place));
          // Between the title and the commands, pointing at them.
          EXPECT_GT(place.left(), logo.right());
          EXPECT_LT(place.right(), exportCommand.left());
          EXPECT_TRUE(
              place.intersects(QRect(0, exportCommand.top(), 10000, exportCommand.height())));
        } else {
          EXPECT_LT(logo.right(), exportCommand.left());
        }
        w->hide();
      });
}

TEST_F(ExportLookTest, EveryStatusStripStandsOnTheColourOfItsDesign) {
  using Strip = std::pair<const char*, QColor>;
  ForEveryDesignedWindow(
      kStrips, [](const Strip& strip) { return strip.first; },
      [](QWidget* w) { return w->findChild<QWidget*>("shpInfo") != nullptr; },
      [](QWidget* w, const Strip& strip) {
        // Near the top of the strip, clear of its text; a window is drawn the same whichever of
        // its panels shows first.
        auto* shpInfo = w->findChild<QWidget*>("shpInfo");
        const QColor shown = shpInfo->grab().toImage().pixelColor(shpInfo->width() / 2, 2);
        const QColor& designed = strip.second;
        EXPECT_LE(std::abs(shown.red() - designed.red()), 10) << qPrintable(shown.name());
        EXPECT_LE(std::abs(shown.green() - designed.green()), 10) << qPrintable(shown.name());
        EXPECT_LE(std::abs(shown.blue() - designed.blue()), 10) << qPrintable(shown.name());
      });
}

TEST_F(ExportLookTest, EveryStatusStripShowsEachOfItsHintsInOneLine) {
  // The strips are one line of Tahoma: every hint of the window, shown as the mouse reaches
  // each of its parts, fits in that line with the font that stands in for Tahoma.
  using Strip = std::pair<const char*, QColor>;
  ForEveryDesignedWindow(
      kStrips, [](const Strip& strip) { return strip.first; },
      [](QWidget* w) { return w->findChild<QWidget*>("shpInfo") != nullptr; },
      [](QWidget* w, const Strip&) {
        auto* panInfo = w->findChild<QLabel*>("panInfo");
        ASSERT_NE(panInfo, nullptr);
        EXPECT_FALSE(panInfo->wordWrap());
        const int room = panInfo->contentsRect().width();
        const auto fits = [&](const QString& text) {
          return panInfo->fontMetrics().horizontalAdvance(text) <= room;
        };
        EXPECT_TRUE(fits(panInfo->text())) << qPrintable(panInfo->text());
        QSet<QString> hints;
        for (QWidget* part : w->findChildren<QWidget*>()) {
          QEvent enter(QEvent::Enter);
          QApplication::sendEvent(part, &enter);
          QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), part->mapToGlobal(QPointF(1, 1)),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
          QApplication::sendEvent(part, &move);
          hints.insert(panInfo->text());
        }
        hints.remove(QString());
        EXPECT_GE(hints.size(), 3);
        for (const QString& hint : hints) EXPECT_TRUE(fits(hint)) << qPrintable(hint);
      });
}

// What a header draws as each column's title: the text, its place, its alignment and its font
// (the styles draw a highlighted section's title bold).
class TitleRecorder final : public QProxyStyle {
 public:
  struct Title {
    QString text;
    QRect place;
    Qt::Alignment alignment;
    QFont font;
  };
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        header && element == CE_HeaderLabel) {
      QFont font = painter->font();
      if (header->state & State_On) font.setBold(true);
      titles[header->section] = {header->text, header->rect, header->textAlignment, font};
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  mutable QMap<int, Title> titles;
};

TEST_F(ExportLookTest, EveryGridTitleShowsItsBeginningWhenSelectedCellsHighlightItsColumn) {
  int tooWide = 0;
  ForEveryExport([&](ExportWindow* w) {
    QTableView* grid = w->grid();
    QHeaderView* header = grid->horizontalHeader();
    TitleRecorder recorder;
    header->setStyle(&recorder);
    w->show();
    // Every column in view at once.
    grid->resize(header->length() + 40, grid->height());
    QApplication::processEvents();
    for (const bool selected : {false, true}) {
      SCOPED_TRACE(selected ? "a row's cells selected" : "nothing selected");
      if (selected) {
        // As clicking a cell and dragging along the row: every column holds a selected cell.
        QAbstractItemModel* model = grid->model();
        grid->selectionModel()->select(
            QItemSelection(model->index(0, 0), model->index(0, model->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
      }
      recorder.titles.clear();
      header->grab();
      ASSERT_EQ(recorder.titles.size(), header->count());
      for (int section = 0; section < header->count(); ++section) {
        const TitleRecorder::Title& title = recorder.titles[section];
        const QString whole = grid->model()->headerData(section, Qt::Horizontal).toString();
        SCOPED_TRACE(whole.toStdString());
        const QFontMetrics metrics(title.font);
        EXPECT_EQ(title.font.toString(), header->font().toString()) << "the title's font changed";
        // Nothing of what is drawn falls outside the section.
        EXPECT_LE(metrics.horizontalAdvance(title.text), title.place.width());
        if (metrics.horizontalAdvance(whole) <= title.place.width()) {
          EXPECT_EQ(title.text, whole);
          EXPECT_TRUE(title.alignment & Qt::AlignHCenter);
          continue;
        }
        // Too wide: its beginning from the left of the section, cut plainly at the right.
        ++tooWide;
        EXPECT_TRUE(title.alignment & Qt::AlignLeft);
        EXPECT_FALSE(title.text.isEmpty());
        EXPECT_TRUE(whole.startsWith(title.text)) << title.text.toStdString();
      }
    }
    w->hide();
    header->setStyle(nullptr);
  });
  EXPECT_GT(tooWide, 0) << "no title wider than its column was met";
}

TEST_F(ExportLookTest, TheSummariesSelectionLinesStandCentredInTheWindow) {
  QSet<QString> met;
  ForEveryWindow([&](QWidget* w) {
    auto* window = qobject_cast<ExportWindow*>(w);
    if (!window || !window->panAnno()) return;
    SCOPED_TRACE(w->objectName().toStdString());
    met.insert(w->objectName());
    // The year the caller hands over, then the window shows.
    window->lblAnno()->setText(QStringLiteral("2026"));
    w->show();
    QApplication::processEvents();
    // Across the window, from its left edge to its right.
    const double middle = w->width() / 2.0;
    const auto centreOf = [w](const QWidget* left, int width) {
      return left->mapTo(w, QPoint()).x() + width / 2.0;
    };
    const auto* prompt = window->panAnno()->findChild<QLabel*>(QStringLiteral("lblApri"));
    const auto* show = window->panAnno()->findChild<QWidget*>(QStringLiteral("btnVisualizza"));
    ASSERT_TRUE(prompt && show);
    EXPECT_NEAR(centreOf(prompt, prompt->fontMetrics().horizontalAdvance(prompt->text())), middle,
                2)
        << "the prompt";
    EXPECT_NEAR(centreOf(show, show->width()), middle, 2) << "Visualizza";
    // The lists, left to right, with the year after them.
    const QLabel* year = window->lblAnno();
    const int yearRight = year->x() + year->fontMetrics().horizontalAdvance(year->text());
    EXPECT_NEAR(centreOf(window->choice(0), yearRight - window->choice(0)->x()), middle, 2)
        << "the lists and the year";
    int right = -1;
    for (int i = 0; window->choice(i); ++i) {
      EXPECT_GT(window->choice(i)->x(), right);
      right = window->choice(i)->geometry().right();
    }
    EXPECT_GT(year->x(), right);
    w->hide();
  });
  EXPECT_EQ(met, (QSet<QString>{QStringLiteral("frmRiepGiornalieroPren"),
                                QStringLiteral("frmRiepMensilePren")}));
}

// How the grid's cells are painted: how a text too long is cut, -1 for a text wrapped.
class CellRecorder final : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // A text too wide is cut as its mode says on its one line; a wrapped text's last visible
    // line would end in an ellipsis whatever the mode.
    if (element == CE_ItemViewItem)
      if (const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option))
        cuts.insert(cell->features.testFlag(QStyleOptionViewItem::WrapText)
                        ? -1
                        : int(cell->textElideMode));
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  mutable QSet<int> cuts;
};

// A long text ("Note", say) shows its beginning, cut plainly at the cell's right edge as a
// column title that does not fit is: no ellipsis.
TEST_F(ExportLookTest, EveryGridCutsALongCellTextPlainly) {
  const int grids = ForEveryExport([&](ExportWindow* w) {
    QTableView* grid = w->grid();
    CellRecorder recorder;
    grid->setStyle(&recorder);
    w->show();
    grid->viewport()->grab();
    EXPECT_EQ(recorder.cuts, QSet<int>{Qt::ElideNone});
    w->hide();
    grid->setStyle(nullptr);
  });
  EXPECT_GE(grids, 16);
}

}  // namespace
