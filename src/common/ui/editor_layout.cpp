#include "common/ui/editor_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPushButton>
#include <vector>

#include "common/ui/field_rules.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"

namespace {

// Card geometry, in pixels.
constexpr int kPadding = 8;        // inside a section, above the first and below the last row
constexpr int kRowHeight = 47;     // caption, field and the gap to the next caption
constexpr int kCaptionHeight = 16;
constexpr int kFieldHeight = 28;
constexpr int kFieldArea = 58;     // left of it: the section's icon
constexpr int kIconFrame = 42;
constexpr int kButtonWidth = 34;

QFont VerdanaFont(int pointSize, bool bold) {
  QFont font(QStringLiteral("Verdana"), pointSize);
  font.setBold(bold);
  return font;
}

QFrame* AddShape(QWidget* parent, const QString& name, const QRect& geometry,
                 const QString& style) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setGeometry(geometry);
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(name, style));
  return frame;
}

int SectionHeight(int rows) { return kPadding + rows * kRowHeight + kPadding / 2; }

QWidget* MakeEntry(QWidget* section, const CardEntry& entry) {
  const QString name = QString::fromUtf8(entry.component);
  const QString caption = QString::fromUtf8(entry.caption);
  const int top = kPadding + entry.row * kRowHeight;
  const int x = kFieldArea + entry.x;
  if (entry.kind == EntryKind::CheckBox) {
    auto* box = new QCheckBox(caption, section);
    box->setObjectName(name);
    box->setFont(VerdanaFont(10, true));
    box->setCursor(Qt::PointingHandCursor);
    box->setGeometry(x, top + kCaptionHeight, entry.width, kFieldHeight);
    return box;
  }
  auto* label = new QLabel(caption, section);
  label->setObjectName(QStringLiteral("tit") + name.mid(3));
  label->setFont(VerdanaFont(9, false));
  label->setGeometry(x, top, std::max(entry.width, label->sizeHint().width()), kCaptionHeight);

  QWidget* field;
  if (entry.kind == EntryKind::Combo) {
    auto* combo = new QComboBox(section);
    MakeProvinceCombo(combo);
    field = combo;
  } else {
    auto* edit = new QLineEdit(section);
    if (entry.centred) edit->setAlignment(Qt::AlignCenter);
    field = edit;
  }
  field->setObjectName(name);
  field->setFont(VerdanaFont(12, true));
  if (auto* combo = qobject_cast<QComboBox*>(field)) combo->lineEdit()->setFont(field->font());
  field->setGeometry(x, top + kCaptionHeight, entry.width, kFieldHeight);
  return field;
}

}  // namespace

void PaintPanelGradient(QWidget* panel) {
  QLinearGradient gradient(0, 0, 0, 1);
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, QColor(0x46, 0x82, 0xB4));
  gradient.setColorAt(1, Qt::white);
  QPalette palette = panel->palette();
  palette.setBrush(QPalette::Window, gradient);
  panel->setPalette(palette);
  panel->setAutoFillBackground(true);
}

void BuildCard(QWidget* panel, const CardLayout& layout) {
  int natural = 0;
  for (const CardSection& s : layout.sections) natural += SectionHeight(s.rows);
  const int count = int(layout.sections.size());
  // What the sections leave of the area goes into the gaps between them.
  const int gap = count > 1 ? (layout.area.height() - natural) / (count - 1) : 0;

  std::vector<QWidget*> sections;
  int y = layout.area.top();
  for (const CardSection& s : layout.sections) {
    const QRect box(layout.area.left(), y, layout.area.width(), SectionHeight(s.rows));
    QFrame* section = AddShape(panel, QString::fromUtf8(s.shape), box,
                               QStringLiteral("background: #E4E7EB; border: 1px solid #AEB7C2;"
                                              " border-radius: 8px;"));
    QFrame* iconFrame =
        AddShape(section, QString::fromUtf8(s.iconFrame),
                 QRect(kPadding, kPadding + 4, kIconFrame, kIconFrame),
                 QStringLiteral("background: white; border: 1px solid #AEB7C2; border-radius: 6px;"));
    MakePicture(iconFrame, QString::fromUtf8(s.icon), PicturePath(QString::fromUtf8(s.picture)),
                (kIconFrame - 32) / 2, (kIconFrame - 32) / 2, 32, 32);
    sections.push_back(section);
    y += box.height() + gap;
  }

  for (const CardEntry& entry : layout.entries) MakeEntry(sections[std::size_t(entry.section)], entry);

  for (const CardButton& b : layout.buttons) {
    QWidget* field = panel->findChild<QWidget*>(QString::fromUtf8(b.beside));
    if (!field) qFatal("No field %s for the button %s", b.beside, b.component);
    auto* button = new QPushButton(field->parentWidget());
    button->setObjectName(QString::fromUtf8(b.component));
    button->setIcon(QIcon(PicturePath(QString::fromUtf8(b.picture))));
    button->setIconSize(QSize(20, 20));
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(field->geometry().right() + 5, field->y(), kButtonWidth, kFieldHeight);
  }
}

void BuildCommandColumn(QWidget* panel, const QRect& column, std::span<const CommandPlace> commands,
                        const QString& decoration) {
  AddShape(panel, QStringLiteral("panControlli"), column,
           QStringLiteral("background: white; border: 1px solid #AEB7C2; border-radius: 8px;"));
  const int x = column.left() + (column.width() - kCommandImage.width()) / 2;
  int y = column.top() + 8;
  for (const CommandPlace& c : commands) {
    const QString name = QString::fromUtf8(c.component);
    const QString picture = PicturePath(QString::fromUtf8(c.picture));
    auto* button = panel->findChild<ImageButton*>(name, Qt::FindDirectChildrenOnly);
    if (!button) button = new ImageButton(panel, name, picture, kCommandImage.width(), kCommandImage.height());
    button->move(x, y);
    button->raise();
    y += kCommandImage.height() + 5;
  }
  // The picture fills what is left of the column, keeping its proportions.
  const QSize natural = QImageReader(PicturePath(decoration)).size();
  const int room = column.bottom() - 8 - y;
  if (!natural.isValid() || room <= 0) return;
  const QSize size = natural.scaled(column.width() - 16, room, Qt::KeepAspectRatio);
  MakePicture(panel, QStringLiteral("imgDecoro"), PicturePath(decoration),
              column.left() + (column.width() - size.width()) / 2, y + (room - size.height()) / 2,
              size.width(), size.height());
}

void BuildNavigationStrip(QWidget* panel, const QRect& strip) {
  QFrame* frame = AddShape(panel, QStringLiteral("shpFrecce"), strip,
                           QStringLiteral("background: white; border: 1px solid #AEB7C2;"
                                          " border-radius: 8px;"));
  constexpr int kArrow = 30;
  const int top = (strip.height() - kArrow) / 2;
  const int inner = strip.width() - 16;
  const struct {
    const char* name;
    const char* picture;
    int x;
  } arrows[] = {
      {"cmdPrimo", "cmd_primo", 8},
      {"cmdIndietro", "cmd_indietro", 8 + kArrow + 6},
      {"cmdAvanti", "cmd_avanti", 8 + inner - 2 * kArrow - 6},
      {"cmdUltimo", "cmd_ultimo", 8 + inner - kArrow},
  };
  for (const auto& a : arrows) {
    auto* arrow = new ImageButton(frame, QString::fromUtf8(a.name),
                                  PicturePath(QString::fromUtf8(a.picture)), kArrow, kArrow);
    arrow->move(a.x, top);
  }
  auto* position = new QLabel(frame);
  position->setObjectName(QStringLiteral("lblPosizione"));
  position->setFont(VerdanaFont(12, true));
  position->setAlignment(Qt::AlignCenter);
  const int left = 8 + 2 * kArrow + 12;
  position->setGeometry(left, 0, strip.width() - 2 * left, strip.height());
}

QLabel* BuildStatusStrip(QWidget* panel, const QRect& strip, const QString& idle) {
  QFrame* frame = AddShape(panel, QStringLiteral("shpInfo"), strip,
                           QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                          " stop:0 #2E75B6, stop:1 #1F4E79);"
                                          " border-radius: 8px;"));
  auto* info = new QLabel(idle, frame);
  info->setObjectName(QStringLiteral("panInfo"));
  info->setFont(QFont(QStringLiteral("Tahoma"), 12));
  info->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  info->setGeometry(14, 0, strip.width() - 28, strip.height());
  info->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  return info;
}
