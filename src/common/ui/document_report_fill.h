#pragma once
// Fills a document template (quotes, transport documents) from what the editor shows: fixed
// texts joined with the editor's components, the 30 item rows column by column and the totals.
#include <QImage>
#include <span>
#include <vector>

#include "common/value_pieces.h"

class Report;

// A template object and its text: fixed pieces and the editor's components, each trimmed.
struct DocumentText {
  const char* object;
  std::vector<ValuePiece> value;
  // Left empty, prefix included, when this component is empty.
  const char* onlyWith = nullptr;
};

// The number, date, issuer, customer, payment and notes of a document; the number follows
// `numberPrefix`, which lives for the whole run.
std::vector<DocumentText> DocumentHeaderTexts(const char* numberPrefix);

struct DocumentFill {
  const char* editor;  // the editor's window name
  std::span<const DocumentText> header;
  // The texts after the totals (a vehicle, a transport block).
  std::span<const DocumentText> footer;
};

void FillDocumentFromEditor(Report& report, const QImage& logo, const DocumentFill& fill);
