#pragma once
// A printed document as a table: its template, the boxes filled from what a window's components
// show as they stand (never from the archive, so an unsaved record prints as it stands), the
// firm's logo, the PDF file and its information, the words of a failed print. One function fills
// the template from the table and ends it as print, preview or PDF, for every window that prints.
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "common/pdf_writer.h"
#include "common/report.h"
#include "common/value_pieces.h"

class QWidget;

enum class OutputEnding { Print, Preview, Pdf };

// One box of the template and its text.
struct DocumentFill {
  QString box;
  // Fixed texts (a label before the value) and the window's components, each trimmed.
  std::vector<ValuePiece> value;
  // The box is left empty, label included, when this component is empty.
  const char* onlyWith = nullptr;
  // A value no component shows as text; when set, it replaces `value`. The window may be null.
  std::function<QString(const QWidget* window)> computed = nullptr;
};

struct DocumentOutput {
  const char* templateFile;  // under forms/reports/
  // The module window whose components fill the document; nullptr: the caller names it.
  const char* window = nullptr;
  std::vector<DocumentFill> fills;
  PageOrientation orientation = PageOrientation::Portrait;
  // The box that shows the firm's logo as the window loaded it; nullptr: the template's own.
  const char* logoBox = nullptr;
  // The field being typed in is printed as it will be stored.
  bool focusedExitRule = true;
  // Without its window the template prints as it stands; false: filled with empty values.
  bool needsWindow = true;
  const char* pdfFile = nullptr;  // in the program's folder
  PdfInfo pdfInfo;
  // Hands the quoted path of the written PDF to the user's programs.
  void (*open)(const QString& target) = nullptr;
  // A failed print is told in these words, as a warning, instead of the printer's reason.
  const char* printFailure = nullptr;
};

// What the window hands over when it prints.
struct DocumentSource {
  QWidget* window = nullptr;  // instead of the table's module window
  QImage logo;                // for the logo box
  QWidget* asker = nullptr;   // the window its dialogs and messages stand over; else `window`
};

// The time of printing ("Stampa eseguita in data ... alle ore ..."), in `box`.
DocumentFill PrintedAtFill(const char* box = "txtCalce");
// The box and the component of the same name, with a label before it.
DocumentFill SameNameFill(const char* name, const char* label = "");

// The text a component shows: an edit's or a combo's text, a label's, a text box's, a check
// box's YesNoFlag.
QString ComponentText(const QWidget* window, const QString& component);

// The text of a box as the table fills it from `window`.
QString FillText(const DocumentFill& fill, const QWidget* window);

// The template filled from the table; an unreadable template comes back invalid, unfilled.
Report FillDocument(const DocumentOutput& document, const DocumentSource& source = {});

// Fills the document and ends it as asked. False when the ending failed (the user has been
// told); `opened`, for a PDF, tells whether the user let the file open.
bool OutputDocument(const DocumentOutput& document, OutputEnding ending,
                    const DocumentSource& source = {}, bool* opened = nullptr);
