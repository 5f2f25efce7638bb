#include "common/ui/editor_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <string_view>
#include <vector>

#include "common/ui/design_font.h"
#include "common/ui/editor_fields.h"
#include "common/ui/field_events.h"
#include "common/ui/field_rules.h"
#include "common/ui/import_pictures.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"

namespace {

// Card geometry, in pixels.
constexpr int kPadding = 8;     // inside a section, above the first and below the last row
constexpr int kRowHeight = 47;  // caption, field and the gap to the next caption
constexpr int kCaptionHeight = 16;
constexpr int kFieldHeight = 28;
constexpr int kFieldArea = 58;  // left of it: the section's icon
constexpr int kIconFrame = 42;
constexpr int kButtonWidth = 34;

// The card's font: Verdana 12 pixels, bold for the fields, the check boxes and the record
// position, plain for the captions.
constexpr int kCardFontPixels = 12;
QFont VerdanaFont(bool bold) {
  return DesignFont(QStringLiteral("Verdana"), kCardFontPixels, bold);
}

// A rounded, bordered shape painted by itself: a style sheet would do the same, but it would
// also style every field inside the shape, and a field painted through a style sheet takes
// several times longer (a record loaded into an editor repaints them all).
class ShapeFrame final : public QFrame {
 public:
  // `style`: "background: <colour or vertical two-stop qlineargradient>; border: <n>px solid
  // <colour>; border-radius: <n>px;", each part optional.
  ShapeFrame(QWidget* parent, const QString& style) : QFrame(parent) {
    static const QRegularExpression kGradient(
        QStringLiteral("stop:0 (#[0-9A-Fa-f]{6}|\\w+), stop:1 (#[0-9A-Fa-f]{6}|\\w+)"));
    static const QRegularExpression kBackground(
        QStringLiteral("background: (#[0-9A-Fa-f]{6}|\\w+)"));
    static const QRegularExpression kBorder(
        QStringLiteral("border: (\\d+)px solid (#[0-9A-Fa-f]{6}|\\w+)"));
    static const QRegularExpression kRadius(QStringLiteral("border-radius: (\\d+)px"));
    if (const auto m = kGradient.match(style); m.hasMatch()) {
      top_ = QColor(m.captured(1));
      bottom_ = QColor(m.captured(2));
    } else if (const auto b = kBackground.match(style); b.hasMatch()) {
      top_ = bottom_ = QColor(b.captured(1));
    }
    if (const auto m = kBorder.match(style); m.hasMatch()) {
      borderWidth_ = m.captured(1).toInt();
      border_ = QColor(m.captured(2));
    }
    if (const auto m = kRadius.match(style); m.hasMatch()) radius_ = m.captured(1).toInt();
    // What stands on a plain shape takes its colours from it, as it would from a style sheet's
    // background: a field's frame is drawn in that colour darkened.
    if (top_.isValid() && top_ == bottom_) {
      QPalette plain = palette();
      plain.setColor(QPalette::Window, top_);
      setPalette(plain);
    }
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, top_);
    fill.setColorAt(1, bottom_);
    const QBrush brush = top_.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush);
    // Behind a field that changed only the inside of the shape shows: it is filled plainly,
    // since the smoothed outline is worked out whole even where little of it is painted, and
    // costs more than the field itself.
    if (insideOutline(event->region())) {
      if (top_.isValid())
        for (const QRect& part : event->region()) painter.fillRect(part, brush);
      return;
    }
    painter.setRenderHint(QPainter::Antialiasing, radius_ > 0);
    const qreal half = borderWidth_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setBrush(brush);
    painter.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
    painter.drawRoundedRect(box, radius_, radius_);
  }

  // Whether `region` keeps clear of the border, the pixels smoothed beside it and the corners.
  bool insideOutline(const QRegion& region) const {
    const int edge = borderWidth_ + 1;
    const int corner = edge + radius_;
    const QRect inside = rect().adjusted(edge, edge, -edge, -edge);
    for (const QRect& part : region) {
      if (!inside.contains(part)) return false;
      const bool besideCornerColumn = part.left() < corner || part.right() >= width() - corner;
      const bool besideCornerRow = part.top() < corner || part.bottom() >= height() - corner;
      if (besideCornerColumn && besideCornerRow) return false;
    }
    return true;
  }

 private:
  QColor top_, bottom_, border_;
  int borderWidth_ = 0;
  int radius_ = 0;
};

QFrame* AddShape(QWidget* parent, const QString& name, const QRect& geometry,
                 const QString& style) {
  auto* frame = new ShapeFrame(parent, style);
  frame->setObjectName(name);
  frame->setGeometry(geometry);
  return frame;
}

// Room a row with groups takes above its captions (the titles) and below its fields (the
// frames, with a gap to the next row's captions). The frames keep clear of what they hold, the
// focus frames around the fields included: the frame stands `kGroupMargin` left of the group's
// first place and its entries `kGroupIndent` further right of it.
constexpr int kGroupAbove = 14;
constexpr int kGroupBelow = 12;
constexpr int kGroupFrameBelow = 10;
constexpr int kGroupMargin = 6;
constexpr int kGroupIndent = 6;

constexpr int kFieldAreaWithoutIcon = 12;

bool RowHasGroup(const CardLayout& layout, int section, int row) {
  return std::any_of(layout.groups.begin(), layout.groups.end(),
                     [&](const CardGroup& g) { return g.section == section && g.row == row; });
}

// How far an entry stands right of its place: inside a group, clear of the group's frame.
int GroupIndent(const CardLayout& layout, const CardEntry& entry) {
  const bool grouped =
      std::any_of(layout.groups.begin(), layout.groups.end(), [&](const CardGroup& g) {
        return g.section == entry.section && g.row == entry.row && entry.x >= g.x &&
               entry.x < g.x + g.width;
      });
  return grouped ? kGroupIndent : 0;
}

// Between a caption and its field.
int CaptionGap(const CardLayout& layout) {
  return layout.captionsClearOfFocusFrames ? kFocusFrameMargin : 0;
}

// The top of a row's captions within its section.
int RowTop(const CardLayout& layout, int section, int row) {
  int top = kPadding + row * (kRowHeight + CaptionGap(layout));
  for (int r = 0; r < row; ++r)
    if (RowHasGroup(layout, section, r)) top += kGroupAbove + kGroupBelow;
  if (RowHasGroup(layout, section, row)) top += kGroupAbove;
  return top;
}

int SectionHeight(const CardLayout& layout, int section) {
  return RowTop(layout, section, layout.sections[std::size_t(section)].rows) + kPadding / 2;
}

int FieldArea(const CardSection& section) {
  return section.iconFrame ? kFieldArea : kFieldAreaWithoutIcon;
}

void AddIcon(QWidget* section, const char* frameName, const char* iconName, const char* picture,
             int x) {
  QFrame* iconFrame = AddShape(
      section, QString::fromUtf8(frameName), QRect(x, kPadding + 4, kIconFrame, kIconFrame),
      QStringLiteral("background: white; border: 1px solid #AEB7C2; border-radius: 6px;"));
  MakePicture(iconFrame, QString::fromUtf8(iconName), PicturePath(QString::fromUtf8(picture)),
              (kIconFrame - 32) / 2, (kIconFrame - 32) / 2, 32, 32);
}

// Makes the entry and its caption, `top` being its row's and `fieldTop` its field's; the caption
// joins `captions`.
QWidget* MakeEntry(QWidget* section, int fieldArea, int top, int fieldTop, const CardEntry& entry,
                   std::vector<QWidget*>& captions) {
  const QString name = QString::fromUtf8(entry.component);
  const QString caption = QString::fromUtf8(entry.caption);
  const int x = fieldArea + entry.x;
  if (entry.kind == EntryKind::Label) {
    auto* label = new QLabel(caption, section);
    label->setObjectName(name);
    label->setFont(DesignFont(QStringLiteral("Verdana"),
                              entry.pixels > 0 ? entry.pixels : kCardFontPixels, true));
    label->setGeometry(x, fieldTop, entry.width, kFieldHeight);
    return label;
  }
  if (entry.kind == EntryKind::CheckBox) {
    auto* box = new QCheckBox(caption, section);
    box->setObjectName(name);
    box->setFont(VerdanaFont(true));
    box->setCursor(Qt::PointingHandCursor);
    box->setGeometry(x, fieldTop, entry.width, kFieldHeight);
    return box;
  }
  auto* label = new QLabel(caption, section);
  label->setObjectName(QStringLiteral("tit") + name.mid(3));
  label->setFont(VerdanaFont(false));
  int fieldX = x;
  if (entry.captionBefore) {
    constexpr int kCaptionGap = 10;
    label->setGeometry(x, fieldTop, label->sizeHint().width(), kFieldHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fieldX = x + label->width() + kCaptionGap;
  } else {
    label->setGeometry(x, top, std::max(entry.width, label->sizeHint().width()), kCaptionHeight);
  }
  captions.push_back(label);

  QWidget* field;
  if (entry.kind == EntryKind::Combo) {
    auto* combo = new QComboBox(section);
    if (entry.items.empty()) {
      MakeProvinceCombo(combo);
    } else {
      QStringList items;
      for (const char* item : entry.items) items.append(QString::fromUtf8(item));
      MakeListCombo(combo, items);
    }
    field = combo;
  } else {
    auto* edit = new QLineEdit(section);
    if (entry.centred) edit->setAlignment(Qt::AlignCenter);
    field = edit;
  }
  field->setObjectName(name);
  field->setFont(VerdanaFont(true));
  if (auto* combo = qobject_cast<QComboBox*>(field)) combo->lineEdit()->setFont(field->font());
  field->setGeometry(fieldX, fieldTop, entry.width, kFieldHeight);
  return field;
}

}  // namespace

QFrame* MakeShape(QWidget* parent, const QString& name, const QRect& geometry,
                  const QString& style) {
  return AddShape(parent, name, geometry, style);
}

void PaintPanelGradient(QWidget* panel) { PaintGradientGround(panel, kDialogBlue); }

void PaintGround(QWidget* widget, const QColor& plain) {
  if (!plain.isValid()) return PaintPanelGradient(widget);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, plain);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QColor SectionGroundColour(SectionGround ground) {
  return ground == SectionGround::White ? QColor(Qt::white) : QColor(0xE4, 0xE7, 0xEB);
}

std::vector<QWidget*> BuildCard(QWidget* panel, const CardLayout& layout,
                                std::span<const CardEntry> entries) {
  // The sections stand in rows of the card, one row or two beside each other.
  int natural = 0;
  int rowsOfSections = 0;
  for (std::size_t i = 0; i < layout.sections.size(); ++i) {
    if (layout.sections[i].besidePrevious) continue;
    natural += SectionHeight(layout, int(i));
    ++rowsOfSections;
  }
  // What the sections leave of the area goes into the gaps between them.
  const int gap = rowsOfSections > 1 ? (layout.area.height() - natural) / (rowsOfSections - 1) : 0;

  std::vector<QWidget*> sections;
  int y = layout.area.top();
  int previousTop = y;
  for (std::size_t i = 0; i < layout.sections.size(); ++i) {
    const CardSection& s = layout.sections[i];
    const int top = s.besidePrevious ? previousTop : y;
    const int left = layout.area.left() + s.left;
    const int width = s.width > 0 ? s.width : layout.area.right() + 1 - left;
    const QRect box(left, top, width, SectionHeight(layout, int(i)));
    QFrame* section =
        AddShape(panel, QString::fromUtf8(s.shape), box,
                 QStringLiteral("background: %1; border: 1px solid #AEB7C2; border-radius: 8px;")
                     .arg(SectionGroundColour(layout.ground).name()));
    if (s.iconFrame) AddIcon(section, s.iconFrame, s.icon, s.picture, kPadding);
    sections.push_back(section);
    previousTop = top;
    y = std::max(y, top + box.height() + gap);
  }

  for (const CardIcon& icon : layout.icons) {
    const CardSection& s = layout.sections[std::size_t(icon.section)];
    AddIcon(sections[std::size_t(icon.section)], icon.iconFrame, icon.icon, icon.picture,
            FieldArea(s) + icon.x);
  }

  // The groups first: behind the entries they hold.
  std::vector<QWidget*> captions;
  for (const CardGroup& g : layout.groups) {
    auto* group = new GroupFrame(QString::fromUtf8(g.title), sections[std::size_t(g.section)],
                                 QString::fromUtf8(g.component));
    group->setFont(VerdanaFont(false));
    group->setFocusPolicy(Qt::NoFocus);
    const int top = RowTop(layout, g.section, g.row);
    group->setGeometry(
        FieldArea(layout.sections[std::size_t(g.section)]) + g.x - kGroupMargin, top - kGroupAbove,
        g.width + 2 * (kGroupMargin + kGroupIndent),
        kGroupAbove + kCaptionHeight + CaptionGap(layout) + kFieldHeight + kGroupFrameBelow);
    captions.push_back(group);
  }
  for (const CardEntry& entry : entries) {
    const int top = RowTop(layout, entry.section, entry.row);
    MakeEntry(sections[std::size_t(entry.section)],
              FieldArea(layout.sections[std::size_t(entry.section)]) + GroupIndent(layout, entry),
              top, top + kCaptionHeight + CaptionGap(layout), entry, captions);
  }

  // An import names no picture: its picture comes from the one table of import pictures.
  const QString window = panel->window()->objectName();
  for (const CardButton& b : layout.buttons) {
    QWidget* field = OwnComponent<QWidget>(panel, QString::fromUtf8(b.beside));
    if (!field) qFatal("No field %s for the button %s", b.beside, b.component);
    const QString name = QString::fromUtf8(b.component);
    const QString picture = FieldButtonPicture(window, b.component, b.picture);
    const int x = field->geometry().right() + b.gap;
    if (b.look == ButtonLook::Picture) {
      // The picture alone at the size it is drawn in, level with the field's middle.
      if (picture.isEmpty() || b.text)
        qFatal("The button %s of %s is a bare picture: it needs a picture and no text", b.component,
               qPrintable(window));
      const QSize size = QImageReader(picture).size();
      auto* image =
          new ImageButton(field->parentWidget(), name, picture, size.width(), size.height());
      image->move(x, field->y() + (field->height() - size.height()) / 2);
      continue;
    }
    auto* button = new QPushButton(field->parentWidget());
    button->setObjectName(name);
    // The picture at the size it is drawn in.
    if (!picture.isEmpty()) {
      button->setIcon(QIcon(picture));
      button->setIconSize(QImageReader(picture).size());
    }
    if (b.text) {
      button->setText(QString::fromUtf8(b.text));
      button->setFont(VerdanaFont(true));
    }
    button->setCursor(Qt::PointingHandCursor);
    // A mouse command: Tab goes on to the next field.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(x, field->y(), b.width > 0 ? b.width : kButtonWidth, kFieldHeight);
  }
  return captions;
}

QLabel* AddTimeColon(QWidget* hourField, const QString& objectName) {
  return MakeText(hourField->parentWidget(), objectName, QStringLiteral(":"),
                  QStringLiteral("Verdana"), 14, true, hourField->geometry().right() + 6,
                  hourField->y() + 4);
}

namespace {

// The white shape that holds the commands, a column or a toolbar.
void AddCommandPanel(QWidget* panel, const QRect& place) {
  AddShape(panel, QStringLiteral("panControlli"), place,
           QStringLiteral("background: white; border: 1px solid #AEB7C2; border-radius: 8px;"));
}

// The command image `c` on the panel, of `size`; one the panel already has is only moved.
ImageButton* PlaceCommand(QWidget* panel, const CommandPlace& c, QSize size) {
  const QString name = QString::fromUtf8(c.component);
  auto* button = panel->findChild<ImageButton*>(name, Qt::FindDirectChildrenOnly);
  if (!button)
    button = new ImageButton(panel, name, PicturePath(QString::fromUtf8(c.picture)), size.width(),
                             size.height());
  button->raise();
  return button;
}

QLabel* AddPositionLabel(QWidget* parent, const QRect& place) {
  auto* position = new QLabel(parent);
  position->setObjectName(QStringLiteral("lblPosizione"));
  position->setFont(VerdanaFont(true));
  position->setAlignment(Qt::AlignCenter);
  position->setGeometry(place);
  return position;
}

}  // namespace

void BuildCommandColumn(QWidget* panel, const QRect& column, std::span<const CommandPlace> commands,
                        const QString& decoration) {
  AddCommandPanel(panel, column);
  const int x = column.left() + (column.width() - kCommandImage.width()) / 2;
  int y = column.top() + 8;
  for (const CommandPlace& c : commands) {
    PlaceCommand(panel, c, kCommandImage)->move(x, y);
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
  const int left = 8 + 2 * kArrow + 12;
  AddPositionLabel(frame, QRect(left, 0, strip.width() - 2 * left, strip.height()));
}

void BuildCommandToolbar(QWidget* panel, const QRect& strip,
                         std::span<const CommandPlace> commands) {
  constexpr int kInset = 6;
  constexpr QSize kPosition{60, 28};
  // Within a group: the gap between its commands and its backdrop's margin around them.
  constexpr int kGroupGap = 3;
  constexpr int kGroupMargin = 2;
  AddCommandPanel(panel, strip);
  struct Item {
    const CommandPlace* place;
    QSize size;
  };
  struct Group {
    const char* backdrop;  // nullptr: a command of a table without groups, alone
    std::vector<Item> items;
    int width = 0;
  };
  std::vector<Group> groups;
  for (const CommandPlace& c : commands) {
    if (c.group) {
      groups.push_back({c.component, {}});
      continue;
    }
    // Each image at its picture's size; the wider ones are drawn wider.
    QSize size = kPosition;
    if (c.picture) {
      auto* existing = panel->findChild<ImageButton*>(QString::fromUtf8(c.component),
                                                      Qt::FindDirectChildrenOnly);
      size = existing ? existing->size()
                      : QImageReader(PicturePath(QString::fromUtf8(c.picture))).size();
    }
    if (groups.empty() || !groups.back().backdrop) groups.push_back({nullptr, {}});
    groups.back().items.push_back({&c, size});
  }
  // Every backdrop as high as the highest image of the bar and its margins.
  int tallest = 0;
  for (const Group& g : groups)
    for (const Item& item : g.items) tallest = std::max(tallest, item.size.height());
  const int backdropHeight = tallest + 2 * kGroupMargin;
  int used = 0;
  for (Group& g : groups) {
    for (const Item& item : g.items) g.width += item.size.width();
    g.width += kGroupGap * (int(g.items.size()) - 1);
    if (g.backdrop) g.width += 2 * kGroupMargin;
    used += g.width;
  }
  const int gaps = std::max<int>(int(groups.size()) - 1, 1);
  const int room = strip.width() - 2 * kInset - used;
  int x = strip.left() + kInset;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    int at = x;
    if (g.backdrop) {
      AddShape(
          panel, QString::fromUtf8(g.backdrop),
          QRect(x, strip.top() + (strip.height() - backdropHeight) / 2, g.width, backdropHeight),
          QStringLiteral("background: #EAF1F8; border: 1px solid #C5D3E2;"
                         " border-radius: 7px;"));
      at += kGroupMargin;
    }
    for (const Item& item : g.items) {
      const QPoint place(at, strip.top() + (strip.height() - item.size.height()) / 2);
      if (item.place->picture)
        PlaceCommand(panel, *item.place, item.size)->move(place);
      else
        AddPositionLabel(panel, QRect(place, item.size))->raise();
      at += item.size.width() + kGroupGap;
    }
    // The room left over goes between the groups: the last ends as far from the strip's right
    // edge as the first stands from its left.
    x += g.width + room * int(i + 1) / gaps - room * int(i) / gaps;
  }
}

QLabel* BuildStatusStrip(QWidget* panel, const QRect& strip, const QString& idle,
                         const QColor& ground) {
  QFrame* frame = AddShape(panel, QStringLiteral("shpInfo"), strip,
                           QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                          " stop:0 %1, stop:1 %2);"
                                          " border-radius: 8px;")
                               .arg(ground.name(), ground.darker(150).name()));
  auto* info = new QLabel(idle, frame);
  info->setObjectName(QStringLiteral("panInfo"));
  info->setFont(DesignFont(QStringLiteral("Tahoma"), 12));
  info->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  info->setGeometry(14, 0, strip.width() - 28, strip.height());
  info->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  return info;
}

namespace {

const CommandHint kSharedHints[] = {
    {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdDuplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdFile", "Allega file alla scheda corrente."},
    {"cmdSalva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova una scheda in archivio."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
    {"cmdStampa", "Stampa la scheda corrente."},
    {"cmdPDF", "Esporta la scheda in formato PDF."},
    {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
};

// The editor's own hints, its fields' and the shared ones of the commands it has.
std::vector<CommandHint> PanelHints(QWidget* window, const EditorPanelSetup& setup) {
  std::vector<CommandHint> hints(setup.hints.begin(), setup.hints.end());
  hints.insert(hints.end(), setup.fields.hints().begin(), setup.fields.hints().end());
  for (const CommandHint& shared : kSharedHints) {
    const auto own = [&](const CommandHint& hint) {
      return std::string_view(hint.component) == shared.component;
    };
    if (std::none_of(hints.begin(), hints.end(), own) &&
        OwnComponent<QWidget>(window, QString::fromUtf8(shared.component)))
      hints.push_back(shared);
  }
  return hints;
}

}  // namespace

QLabel* BuildEditorPanel(QWidget* window, QWidget* panel, const EditorPanelSetup& setup) {
  if (setup.ownGradient) PaintPanelGradient(panel);
  const std::vector<QWidget*> captions = BuildCard(panel, setup.card, setup.fields.entries());
  QRect statusStrip;
  if (setup.placement == CommandPlacement::Toolbar) {
    constexpr QRect kToolbar{10, 10, 975, kToolbarImage.height() + 8};
    BuildCommandToolbar(panel, kToolbar, setup.commands);
    statusStrip = QRect(10, 652, 975, 30);
  } else {
    constexpr QRect kCommandColumn{830, 10, 155, 612};
    BuildCommandColumn(panel, kCommandColumn, setup.commands, QString::fromUtf8(setup.decoration));
    BuildNavigationStrip(panel, QRect(652, 632, 333, 50));
    statusStrip = QRect(10, 632, 632, 50);
  }
  QLabel* panInfo =
      BuildStatusStrip(panel, statusStrip, QString::fromUtf8(setup.idleText), setup.statusGround);
  for (std::span<const char* const> labels : {setup.fields.hiddenLabels(), setup.hiddenLabels})
    for (const char* name : labels) {
      // A value the card shows is held by its own widget, never by a hidden twin.
      if (OwnComponent<QWidget>(window, QString::fromUtf8(name)))
        qFatal("Hidden label %s made twice in %s", name, qPrintable(window->objectName()));
      MakeHiddenLabel(panel, QString::fromUtf8(name), QString::fromUtf8(name + 3));
    }

  ApplyFieldRules(window, {.rules = setup.fields.rules(), .pickDate = setup.pickDate});
  BindCommandHints(window, panInfo, PanelHints(window, setup));
  std::vector<QWidget*> background{window};
  background.insert(background.end(), captions.begin(), captions.end());
  for (const char* name : setup.hintReset) {
    QWidget* part = OwnComponent<QWidget>(window, QString::fromUtf8(name));
    if (!part) qFatal("No component %s in %s", name, qPrintable(window->objectName()));
    background.push_back(part);
  }
  BindHintReset(panInfo, background);
  return panInfo;
}
