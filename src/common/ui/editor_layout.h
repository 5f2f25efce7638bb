#pragma once
// The look the archive editors share: a card of grey sections, each with its icon, captions
// above the fields; a white column of command images; the navigation strip with the record
// position; the blue status strip. Each editor describes its card in tables.
#include <QAbstractButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <span>

#include "common/ui/widgets.h"

class QLabel;
class QWidget;

enum class EntryKind { Edit, Combo, CheckBox };

struct CardSection {
  const char* shape;      // the grey frame, `shpSezione..`
  const char* iconFrame;  // `bkgSezione..`
  const char* icon;       // `icoSezione..`
  const char* picture;    // the icon's picture
  int rows;
};

struct CardEntry {
  const char* component;
  const char* caption;  // the label above the field; a check box's own text
  int section;          // index into the sections
  int row;              // within the section
  int x;                // from the left of the section's field area
  int width;
  EntryKind kind = EntryKind::Edit;
  bool centred = false;
};

// A small button right beside a field.
struct CardButton {
  const char* component;
  const char* picture;
  const char* beside;
};

struct CardLayout {
  QRect area;  // the sections share it top to bottom
  std::span<const CardSection> sections;
  std::span<const CardEntry> entries;
  std::span<const CardButton> buttons;
};

// Creates the sections and their fields on `panel`. Fields are bold Verdana 12, captions
// (`tit` + the field's word) Verdana 9; the fields' rules are attached afterwards.
void BuildCard(QWidget* panel, const CardLayout& layout);

// The panel's own blue-to-white gradient.
void PaintPanelGradient(QWidget* panel);

struct CommandPlace {
  const char* component;
  const char* picture;
};
// Stacks the command images (146 x 38) top to bottom in the white column `panControlli`, with
// the decorative picture `imgDecoro` below them. Commands that already exist on the panel (the
// editor frame's help and exit, redrawn at that size) are moved into the column.
inline constexpr QSize kCommandImage{146, 38};
void BuildCommandColumn(QWidget* panel, const QRect& column, std::span<const CommandPlace> commands,
                        const QString& decoration);

// The strip `shpFrecce`: `cmdPrimo`, `cmdIndietro`, the position `lblPosizione` (Verdana 12
// bold, centred, empty), `cmdAvanti`, `cmdUltimo`, left to right.
void BuildNavigationStrip(QWidget* panel, const QRect& strip);

// The blue strip `shpInfo` with the status text `panInfo` (Tahoma 12) showing `idle`.
QLabel* BuildStatusStrip(QWidget* panel, const QRect& strip, const QString& idle);

// A command or button of a window and the slot its click runs.
template <class W>
struct ClickHandler {
  const char* component;
  void (W::*handler)();
};
template <class W, std::size_t N>
void BindClicks(W* window, const ClickHandler<W> (&handlers)[N]) {
  for (const ClickHandler<W>& h : handlers) {
    QWidget* c = window->template findChild<QWidget*>(QString::fromUtf8(h.component));
    if (auto* button = qobject_cast<QAbstractButton*>(c))
      QObject::connect(button, &QAbstractButton::clicked, window, h.handler);
    else if (auto* image = qobject_cast<ClickableLabel*>(c))
      QObject::connect(image, &ClickableLabel::clicked, window, h.handler);
    else
      qFatal("No command %s in %s", h.component, qPrintable(window->objectName()));
  }
}
