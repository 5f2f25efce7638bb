#pragma once
// The year panel `panAvvio` of an editor that opens on a year (the contract editor; the
// reservation and maintenance editors build theirs on the same year rule): it fills the window
// and hides the form `panContainer` until "Apri" has a four-digit year (`ChooseArchiveYear`).
// Its hidden `lblFile` keeps the year's file.
#include <QString>
#include <optional>

class ImageButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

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
