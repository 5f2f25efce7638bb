#pragma once
// The export of a rich-text document from the window on screen (the appeal letter, the
// long-form contract): a question first, the document written whole into the program's folder,
// then the offer to open it. A document that cannot be written is reported and leaves the
// earlier file as it was.
#include <QString>
#include <functional>

class QWidget;

#include "common/rtf_writer.h"

struct RtfExport {
  QString fileName;      // in the program's folder
  QString question;      // asked first; No writes nothing
  QString doneQuestion;  // asked once the file is written; unless No, the file is opened
};

// The export error of the rich-text documents.
extern const QString kRtfExportError;

// Runs the export; `build` makes the document once the user has confirmed. True when the file
// was written.
bool ExportRtfDocument(QWidget* asker, const RtfExport& target,
                       const std::function<RtfDocument()>& build);
