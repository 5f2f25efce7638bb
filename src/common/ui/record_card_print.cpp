/*
 * Turns an editor's card table into a list of box fills for a report template, then passes the
 * document and the chosen ending to the shared output code, whose result goes back to the caller.
 */
#include "common/ui/record_card_print.h"

#include <algorithm>

#include "common/report_documents.h"
#include "common/text.h"

DocumentOutput RecordCardDocument(const RecordCardSetup& card) {
  DocumentOutput document{
      .templateFile = card.templateFile ? card.templateFile : "scheda_informativa",
      .window = card.window,
      .needsWindow = false,
      .pdfFile = card.pdfFile,
      .pdfInfo = kRecordCardPdfInfo,
      .open = card.open,
  };
  document.fills.push_back({.box = QStringLiteral("txtTitolo"), .value = {Fixed(card.title)}});
  // Rows past kCardRowCount are dropped without notice.
  const int rows = std::min(int(card.rows.size()), kCardRowCount);
  for (int i = 0; i < rows; ++i) {
    // Boxes count from 1: the row at index 0 fills titCampo01 and txtCampo01.
    const QString number = TwoDigits(i + 1);
    const CardRowSource& row = card.rows[std::size_t(i)];
    document.fills.push_back(
        {.box = QStringLiteral("titCampo") + number, .value = {Fixed(row.label)}});
    document.fills.push_back({.box = QStringLiteral("txtCampo") + number, .value = row.value});
  }
  document.fills.push_back(PrintedAtFill());
  return document;
}

bool PrintRecordCard(const RecordCardSetup& card, CardEnding ending) {
  return OutputDocument(RecordCardDocument(card), ending);
}
