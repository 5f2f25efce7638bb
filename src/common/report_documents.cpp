/*
 * Fills the list template with a title and lines, leaving the layout into pages to prepare().
 */
#include "common/report_documents.h"

#include "common/text.h"

Report ListReport(const QString& title, const QStringList& lines) {
  Report report = LoadReport(QStringLiteral("riepilogo_dati"));
  if (!report.isValid()) return report;
  report.findObject(QStringLiteral("txtTitolo"))->setText(title);
  ReportObject* body = report.findObject(QStringLiteral("txtRiepilogo"));
  body->clear();
  for (const QString& line : lines) body->addLine(line);
  body->height = body->lines().size() * kListLineHeight;
  // A hundred lines make the text 1282.2 units high and its band 1292.2.
  report.findBand(QStringLiteral("MasterData"))->height = body->height + 10;
  return report;
}
