#include "common/report_documents.h"

#include "common/text.h"

Report RecordCardReport(const QString& title, const QList<CardRow>& rows, const QImage& picture,
                        const QString& templateFile) {
  Report report = LoadReport(templateFile);
  if (!report.isValid()) return report;
  report.page.orientation = PageOrientation::Portrait;
  if (ReportObject* logo = report.findObject(QStringLiteral("imgLogo")); logo && !picture.isNull())
    logo->picture = picture;
  report.findObject(QStringLiteral("txtTitolo"))->setText(title);
  for (int i = 0; i < rows.size() && i < kCardRowCount; ++i) {
    const QString number = TwoDigits(i + 1);
    report.findObject(QStringLiteral("titCampo") + number)->setText(rows.at(i).label);
    report.findObject(QStringLiteral("txtCampo") + number)->setText(rows.at(i).value);
  }
  report.findObject(QStringLiteral("txtCalce"))->setText(PrintTimestampText());
  return report;
}

Report ListReport(const QString& title, const QStringList& lines) {
  Report report = LoadReport(QStringLiteral("riepilogo_dati"));
  if (!report.isValid()) return report;
  report.findObject(QStringLiteral("txtTitolo"))->setText(title);
  ReportObject* body = report.findObject(QStringLiteral("txtRiepilogo"));
  body->clear();
  for (const QString& line : lines) body->addLine(line);
  body->height = body->lines().size() * kListLineHeight;
  report.findBand(QStringLiteral("MasterData"))->height = body->height + 10;
  return report;
}
