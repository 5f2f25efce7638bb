#pragma once
// The information card of the archive editors (print, preview, PDF): the rows are built from
// what the editor's components show, never from the archive, so an unsaved card prints as it
// stands. Each editor supplies its card as a table.
#include <QString>
#include <vector>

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

enum class CardEnding { Print, Preview, Pdf };

// The text a component shows: an edit's or a combo's text, a label's, a text box's, a check
// box's YesNoFlag.
QString ComponentText(const QWidget* window, const QString& component);

// Fills the card from the editor's components and ends it as asked. The field that has the
// focus gets its exit rule first. False when the ending failed (it has told the user).
bool PrintRecordCard(const RecordCardSetup& card, CardEnding ending);
