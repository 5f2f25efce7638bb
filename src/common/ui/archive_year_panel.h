#pragma once
// The year step's card, one look for every window that opens on a year: a white card with a
// heading, the lines that tell what to do, the year large and bold (Verdana 28) centred in its
// field and "Apri" beside it. The contract editor's year panel `panAvvio` is that card alone,
// over the whole window, hiding the form `panContainer` until "Apri" has a four-digit year
// (`ChooseArchiveYear`); the reservation and maintenance editors and the pickers with a year of
// their own put the same card on their own year panels.
#include <QString>
#include <optional>
#include <vector>

class ImageButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// A text of the card and the name of its label.
struct YearCardText {
  QString name;
  QString text;
};

struct YearCardSetup {
  int width = 560;
  YearCardText heading;             // Verdana 16 bold, wrapped to the card
  std::vector<YearCardText> lines;  // Verdana 12 below the heading, each wrapped to the card
  bool helpAndExit = false;         // `imgGuida` and `imgEsci` at the card's foot, right
};

struct YearCard {
  QFrame* shpAnno;
  QLineEdit* txtAnno;  // four digits; Enter moves to "Apri"
  QPushButton* btnApri;
  ImageButton* imgGuida = nullptr;
  ImageButton* imgEsci = nullptr;
};

// Makes the card `shpAnno` on `parent`, as high as what it holds; the caller places it.
YearCard BuildYearCard(QWidget* parent, const YearCardSetup& setup);
// Places the card in the middle of its parent, `top` pixels from its top (centred when
// negative).
void CentreYearCard(const YearCard& card, int top = -1);

struct ArchiveYearPanel {
  QWidget* panAvvio;
  QLineEdit* txtAnno;  // four digits; Enter moves to "Apri"
  QPushButton* btnApri;
  QLabel* lblApri;
  QLabel* lblFile;  // design text "FilePath"
  ImageButton* imgGuida;
  ImageButton* imgEsci;
};

// Builds the panel over the whole of `window` (a module frame), with `heading` above the year.
ArchiveYearPanel BuildArchiveYearPanel(QWidget* window, const QString& heading);

// Shows the year panel instead of the form: the year field holds the current year and the
// focus.
void ShowYearPanel(const ArchiveYearPanel& panel, QWidget* form);
// The year step: on a valid year `lblFile` names the year's file (`extension`), the form
// takes the panel's place and the year is returned; otherwise the warning, the focus back on
// the year, and nothing else changes.
std::optional<QString> OpenArchiveYear(const ArchiveYearPanel& panel, QWidget* form,
                                       const QString& extension);
