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
#include "common/ui/year_panel.h"

namespace {
constexpr int kBoxWidth = 560;
constexpr int kBoxHeight = 300;
}  // namespace

ArchiveYearPanel BuildArchiveYearPanel(QWidget* window, const QString& heading) {
  ArchiveYearPanel p{};
  p.panAvvio = new QWidget(window);
  p.panAvvio->setObjectName(QStringLiteral("panAvvio"));
  // The window's layout centres the form; the year panel spans the whole of it.
  if (auto* grid = qobject_cast<QGridLayout*>(window->layout()))
    grid->addWidget(p.panAvvio, 0, 0, 3, 3);

  auto* centre = new QGridLayout(p.panAvvio);
  QFrame* box = MakeShape(p.panAvvio, QStringLiteral("shpAnno"), QRect(0, 0, kBoxWidth, kBoxHeight),
                          QStringLiteral("background: white; border: 1px solid #AEB7C2; "
                                         "border-radius: 10px;"));
  box->setFixedSize(kBoxWidth, kBoxHeight);
  centre->addWidget(box, 0, 0, Qt::AlignCenter);

  QLabel* title = MakeText(box, QStringLiteral("lblTitolo"), heading, QStringLiteral("Verdana"), 16,
                           true, 24, 20);
  title->setFixedWidth(kBoxWidth - 48);
  title->setWordWrap(true);
  title->adjustSize();
  p.lblApri = MakeText(box, QStringLiteral("lblApri"),
                       QStringLiteral("Indicare l'anno solare e premere Apri."),
                       QStringLiteral("Verdana"), 12, false, 24, 90);

  p.txtAnno = MakeYearField(box, QRect(24, 124, 160, 52), Qt::AlignCenter);

  p.btnApri = new QPushButton(QStringLiteral("Apri"), box);
  p.btnApri->setObjectName(QStringLiteral("btnApri"));
  p.btnApri->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  p.btnApri->setCursor(Qt::PointingHandCursor);
  p.btnApri->setGeometry(200, 132, 120, 36);
  AttachYearRule(p.txtAnno, p.btnApri);

  p.imgGuida = new ImageButton(box, QStringLiteral("imgGuida"),
                               PicturePath(QStringLiteral("menu_guida")), 48, 48);
  p.imgGuida->move(kBoxWidth - 124, kBoxHeight - 72);
  p.imgEsci = new ImageButton(box, QStringLiteral("imgEsci"),
                              PicturePath(QStringLiteral("menu_esci")), 48, 48);
  p.imgEsci->move(kBoxWidth - 68, kBoxHeight - 72);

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
