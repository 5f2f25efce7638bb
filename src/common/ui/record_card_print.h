#pragma once
// The information card of the archive editors (print, preview, PDF): one of the printed
// documents, its rows built from what the editor's components show. Each editor supplies its
// card as a table.
#include <QString>
#include <vector>

#include "common/ui/document_output.h"
#include "common/value_pieces.h"

class QWidget;

struct CardRowSource {
  const char* label;
  std::vector<ValuePiece> value;  // pieces named after the editor's components
};

struct RecordCardSetup {
  const char* window;  // the editor's global instance ("frmClienti")
  const char* title;
  std::vector<CardRowSource> rows;
  const char* pdfFile = nullptr;  // in the program's folder
  // Hands the quoted path of the written PDF to the user's programs.
  void (*open)(const QString& target) = nullptr;
  // The card's template among the report templates; nullptr: the common card.
  const char* templateFile = nullptr;
};

using CardEnding = OutputEnding;

// The card as a printed document: the title, rows 01 to rows.size() (label and value), the time
// of printing in the footer; rows beyond the given ones and the picture keep the template's.
// An editor that is not there prints its card with empty values.
DocumentOutput RecordCardDocument(const RecordCardSetup& card);

// Fills the card from the editor's components and ends it as asked. The field that has the
// focus gets its exit rule first. False when the ending failed (it has told the user).
bool PrintRecordCard(const RecordCardSetup& card, CardEnding ending);
