/*
 * Builds the year card from top to bottom and runs the year step that switches a window between
 * year panel and form. A running y carries the layout: each text is wrapped, measured and placed,
 * and the next item starts below it, so the card's height is known only at the end. The panel
 * builder puts one card on a panel and copies its pointers out for the functions that later swap
 * panel and form.
 */
#include "common/ui/archive_year_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/design_font.h"
#include "common/ui/editor_layout.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"
#include "common/ui/year_panel.h"

namespace {
constexpr int kMargin = 24;
constexpr QSize kYearField{160, 52};
constexpr QSize kApri{120, 36};
constexpr int kPicture = 48;

QLabel* CardText(QWidget* card, const YearCardText& text, int pixels, bool bold, int y, int width) {
  QLabel* label =
      MakeText(card, text.name, text.text, QStringLiteral("Verdana"), pixels, bold, kMargin, y);
  label->setWordWrap(true);
  label->setFixedWidth(width);
  // The width is fixed first because the height of wrapped text depends on it. Fixing the height
  // resizes the label at once, so the caller can read its geometry before anything is shown.
  label->setFixedHeight(label->heightForWidth(width));
  return label;
}
}  // namespace

YearCard BuildYearCard(QWidget* parent, const YearCardSetup& setup) {
  YearCard c{};
  c.shpAnno = MakeShape(parent, QStringLiteral("shpAnno"), QRect(0, 0, setup.width, 0),
                        QStringLiteral("background: white; border: 1px solid #AEB7C2; "
                                       "border-radius: 10px;"));
  const int width = setup.width - 2 * kMargin;
  int y = 20;
  // QRect::bottom() is top + height - 1, so the 1 gives the true lower edge: a heading 20 high at
  // y 20 has bottom 39, and the first line starts at 39 + 1 + 14 = 54.
  if (!setup.heading.text.isEmpty())
    y = CardText(c.shpAnno, setup.heading, 16, true, y, width)->geometry().bottom() + 1 + 14;
  for (const YearCardText& line : setup.lines)
    y = CardText(c.shpAnno, line, 12, false, y, width)->geometry().bottom() + 1 + 6;
  y += 6;

  c.txtAnno = MakeYearField(c.shpAnno, QRect(QPoint(kMargin, y), kYearField), Qt::AlignCenter);
  c.btnApri = new QPushButton(QStringLiteral("Apri"), c.shpAnno);
  c.btnApri->setObjectName(QStringLiteral("btnApri"));
  c.btnApri->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  c.btnApri->setCursor(Qt::PointingHandCursor);
  // Centres the shorter button on the field: (52 - 36) / 2 puts it 8 pixels below the field's top,
  // at x 24 + 160 + 16 = 200.
  c.btnApri->setGeometry(QRect(
      QPoint(kMargin + kYearField.width() + 16, y + (kYearField.height() - kApri.height()) / 2),
      kApri));
  AttachYearRule(c.txtAnno, c.btnApri);
  int height = y + kYearField.height() + kMargin;

  if (setup.helpAndExit) {
    // The height already includes the 24-pixel margin under the field, so the pictures start 20
    // pixels below it.
    const int top = height - 4;
    c.imgGuida = new ImageButton(c.shpAnno, QStringLiteral("imgGuida"),
                                 PicturePath(QStringLiteral("menu_guida")), kPicture, kPicture);
    // At width 560 help starts at 436 and exit at 492, which leaves 8 pixels between them and 20
    // at the card's edge.
    c.imgGuida->move(setup.width - 2 * kPicture - 28, top);
    c.imgEsci = new ImageButton(c.shpAnno, QStringLiteral("imgEsci"),
                                PicturePath(QStringLiteral("menu_esci")), kPicture, kPicture);
    c.imgEsci->move(setup.width - kPicture - 20, top);
    height = top + kPicture + 20;
  }
  c.shpAnno->setFixedSize(setup.width, height);
  return c;
}

void CentreYearCard(const YearCard& card, int top) {
  const QWidget* parent = card.shpAnno->parentWidget();
  const QSize size = card.shpAnno->size();
  card.shpAnno->move((parent->width() - size.width()) / 2,
                     top < 0 ? (parent->height() - size.height()) / 2 : top);
}

ArchiveYearPanel BuildArchiveYearPanel(QWidget* window, const QString& heading) {
  ArchiveYearPanel p{};
  p.panAvvio = new QWidget(window);
  p.panAvvio->setObjectName(QStringLiteral("panAvvio"));
  // The window's layout centres the form; the year panel spans the whole of it.
  if (auto* grid = qobject_cast<QGridLayout*>(window->layout()))
    grid->addWidget(p.panAvvio, 0, 0, 3, 3);

  auto* centre = new QGridLayout(p.panAvvio);
  const YearCard card = BuildYearCard(
      p.panAvvio, {.heading = {QStringLiteral("lblTitolo"), heading},
                   .lines = {{QStringLiteral("lblApri"),
                              QStringLiteral("Indicare l'anno solare e premere Apri.")}},
                   .helpAndExit = true});
  centre->addWidget(card.shpAnno, 0, 0, Qt::AlignCenter);
  p.txtAnno = card.txtAnno;
  p.btnApri = card.btnApri;
  // The card struct keeps no pointers to its text lines, so the label is fetched by the name given
  // in the setup above.
  p.lblApri = OwnComponent<QLabel>(card.shpAnno, QStringLiteral("lblApri"));
  p.imgGuida = card.imgGuida;
  p.imgEsci = card.imgEsci;
  p.lblFile = MakeHiddenLabel(p.panAvvio, QStringLiteral("lblFile"), QStringLiteral("FilePath"));
  return p;
}

void ShowYearPanel(const ArchiveYearPanel& panel, QWidget* form) {
  form->hide();
  panel.panAvvio->show();
  panel.txtAnno->setText(CurrentYearText());
  panel.txtAnno->setFocus(Qt::OtherFocusReason);
}

std::optional<QString> OpenArchiveYear(const ArchiveYearPanel& panel, QWidget* form,
                                       const QString& extension) {
  std::optional<QString> year = ChooseArchiveYear(panel.txtAnno, panel.lblFile, extension);
  if (!year) return year;
  panel.panAvvio->hide();
  form->show();
  return year;
}
