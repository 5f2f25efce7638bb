#pragma once
// The look the archive editors share: a card of sections, each with its icon, captions above
// the fields; the commands in a white column beside the navigation strip with the record
// position, or in a bar across the top; the blue status strip. Each editor describes its card
// and its commands in tables.
#include <QAbstractButton>
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "common/ui/field_rules.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"

class EditorFields;
class QLabel;
class QWidget;

// A label of the card shows a value large and bold, with no caption (the open year beside a
// date's day and month).
enum class EntryKind { Edit, Combo, CheckBox, Label };

struct CardSection {
  const char* shape;      // the grey frame, `shpSezione..`
  const char* iconFrame;  // `bkgSezione..`; nullptr for a section without icon
  const char* icon;       // `icoSezione..`
  const char* picture;    // the icon's picture
  int rows;
  // A section may stand beside the one before it, on the same top; `left` and `width` place
  // it within the area (a width of 0 reaches the area's right edge).
  bool besidePrevious = false;
  int left = 0;
  int width = 0;
};

// A further icon inside a section, at `x` from the left of the section's field area, for a
// section whose fields fall into two groups.
struct CardIcon {
  const char* iconFrame;
  const char* icon;
  const char* picture;
  int section;
  int x;
};

struct CardEntry {
  const char* component;
  const char* caption;  // the label above the field; a check box's or a label's own text
  int section;          // index into the sections
  int row;              // within the section
  int x;                // from the left of the section's field area
  int width;
  EntryKind kind = EntryKind::Edit;
  bool centred = false;
  // A combo's list; without one a combo lists the province codes.
  std::span<const char* const> items = {};
  int pixels = 0;  // a label's font size; 0: the card's
  // The caption stands before the field on its line, as the first words of a sentence the
  // field completes; the field follows it. Otherwise the caption stands above the field.
  bool captionBefore = false;
};

// How a small button beside a field looks: a bare picture with the hand cursor, or a framed
// push button, as its window's design draws it.
enum class ButtonLook { Picture, Framed };

// A small button right beside a field.
struct CardButton {
  const char* component;
  const char* picture;  // nullptr for a framed button that carries `text` instead
  const char* beside;
  const char* text = nullptr;  // "Calcola"
  int width = 0;               // a framed button's; 0: the small button's width
  int gap = 5;                 // from the field's right edge
  ButtonLook look = ButtonLook::Picture;
};

// A titled frame (" Data partenza: ") around entries of one row of a section. The row makes
// room for the title above its captions and for the frame below its fields.
struct CardGroup {
  const char* component;  // `grp` + its words
  const char* title;
  int section;
  int row;
  int x;      // its first entry's, from the left of the section's field area
  int width;  // to the right edge of its last entry, label or button
};

// The sections' ground: the editors' usual light grey, or white where a window's design draws
// white sections.
enum class SectionGround { Grey, White };
QColor SectionGroundColour(SectionGround ground);

struct CardLayout {
  QRect area;  // the sections share it top to bottom
  std::span<const CardSection> sections;
  std::span<const CardButton> buttons;
  std::span<const CardIcon> icons = {};
  std::span<const CardGroup> groups = {};
  // A card with room stands its fields a focus frame's width below their captions, so that
  // the frame of the field in focus keeps clear of its caption.
  bool captionsClearOfFocusFrames = false;
  SectionGround ground = SectionGround::Grey;
};

// Creates the sections, their groups and their fields on `panel`. Fields and check boxes are
// bold Verdana 12, captions (`tit` + the field's word) and group titles plain Verdana 12, all
// in pixels; the buttons beside the fields take no focus, so Tab goes from field to field. The
// fields' rules are attached afterwards. Returns the captions and the groups.
std::vector<QWidget*> BuildCard(QWidget* panel, const CardLayout& layout,
                                std::span<const CardEntry> entries);

// The ":" between an hour field of the card and the minutes field after it.
QLabel* AddTimeColon(QWidget* hourField, const QString& objectName);

// The panel's own blue-to-white gradient.
void PaintPanelGradient(QWidget* panel);
// The ground a window's design gives it: a plain colour, or the blue-to-white gradient for an
// invalid colour.
void PaintGround(QWidget* widget, const QColor& plain);

// A frame drawn with `style` (a background shape, a box behind a label).
class QFrame;
QFrame* MakeShape(QWidget* parent, const QString& name, const QRect& geometry,
                  const QString& style);

struct CommandPlace {
  const char* component;
  const char* picture;  // in a toolbar, nullptr for the record position `lblPosizione`
  // In a toolbar, the backdrop `component` behind the commands after it, up to the next group.
  bool group = false;
};
// A toolbar's group of commands on its own backdrop.
inline constexpr CommandPlace CommandGroup(const char* backdrop) {
  return {backdrop, nullptr, true};
}
// Stacks the command images (146 x 38) top to bottom in the white column `panControlli`, with
// the decorative picture `imgDecoro` below them. Commands that already exist on the panel (the
// editor frame's help and exit, redrawn at that size) are moved into the column.
inline constexpr QSize kCommandImage{146, 38};
void BuildCommandColumn(QWidget* panel, const QRect& column, std::span<const CommandPlace> commands,
                        const QString& decoration);

// The strip `shpFrecce`: `cmdPrimo`, `cmdIndietro`, the position `lblPosizione` (Verdana 12
// bold, centred, empty), `cmdAvanti`, `cmdUltimo`, left to right.
void BuildNavigationStrip(QWidget* panel, const QRect& strip);

// The white strip `panControlli` across `strip` holding `commands` in one row, left to right,
// each image at its picture's size, the record position where the table puts it; what the
// images leave of the strip goes evenly between them. Where the table groups the commands, the
// commands of a group stand close together on their backdrop and what is left goes evenly
// between the groups. Commands that already exist on the panel are moved into the strip, as
// into the column.
inline constexpr QSize kToolbarImage{56, 48};
void BuildCommandToolbar(QWidget* panel, const QRect& strip,
                         std::span<const CommandPlace> commands);

// The grounds of the status strips: the program's blue, and the slate blue some designs give.
inline constexpr QColor kStatusBlue{0x2E, 0x75, 0xB6};
inline constexpr QColor kSlateBlue{0x6A, 0x5A, 0xCD};
// The strip `shpInfo` with the status text `panInfo` (Tahoma 12) showing `idle`, on a band
// of `ground` that darkens towards its foot.
QLabel* BuildStatusStrip(QWidget* panel, const QRect& strip, const QString& idle,
                         const QColor& ground = kStatusBlue);

// Where an editor's commands stand: in a column at the right of the card, with the arrows and
// the record position in a strip below it, or in a toolbar above the card.
enum class CommandPlacement { Column, Toolbar };

// The editors' panel (995 x 692). Beside a column: the card at the left, the commands at the
// right, the status strip and the navigation strip below. Below a toolbar: the card across
// the panel, the status strip below it.
inline constexpr QRect kEditorCardArea{10, 10, 812, 612};
inline constexpr QRect kToolbarCardArea{10, 74, 975, 570};

// A whole editor panel in one table.
struct EditorPanelSetup {
  CardLayout card;
  // Top to bottom in a column; left to right in a toolbar, the arrows and the record
  // position among them.
  std::span<const CommandPlace> commands;
  const char* decoration;             // the picture below the commands of a column
  const char* idleText;               // the status strip's text until the first hint
  QColor statusGround = kStatusBlue;  // the status strip's band
  // Hidden labels on the panel besides those of the field rows not on the card; each starts
  // with its name without "lbl" as its text.
  std::span<const char* const> hiddenLabels;
  // Opens the date picker for a CalendarDate field; empty: the card has none.
  std::function<void(QWidget* field)> pickDate;
  std::span<const CommandHint> hints;
  // What empties the status strip, besides the window itself and the card's captions.
  std::span<const char* const> hintReset;
  // The field rows: the card's entries, the field rules and, joining `hints`, their hints.
  const EditorFields& fields;
  CommandPlacement placement = CommandPlacement::Column;
  // The panel's own blue-to-white gradient where the window's design gives it one; otherwise the
  // window's gradient goes on behind the panel, which shows no edge of its own.
  bool ownGradient = false;
};
// Builds the panel of `window`, then attaches the field rules and the hints; returns
// `panInfo`. The commands every archive editor shares have their common hint unless `hints`
// gives one of their own. The window's own help and exit commands must already have their command
// size.
QLabel* BuildEditorPanel(QWidget* window, QWidget* panel, const EditorPanelSetup& setup);

// A command or button of a window and the slot its click runs.
template <class W>
struct ClickHandler {
  const char* component;
  void (W::*handler)();
};
template <class W, std::size_t N>
void BindClicks(W* window, const ClickHandler<W> (&handlers)[N]) {
  for (const ClickHandler<W>& h : handlers) {
    QWidget* c = OwnComponent<QWidget>(window, QString::fromUtf8(h.component));
    if (auto* button = qobject_cast<QAbstractButton*>(c))
      QObject::connect(button, &QAbstractButton::clicked, window, h.handler);
    else if (auto* image = qobject_cast<ClickableLabel*>(c))
      QObject::connect(image, &ClickableLabel::clicked, window, h.handler);
    else
      qFatal("No command %s in %s", h.component, qPrintable(window->objectName()));
  }
}
