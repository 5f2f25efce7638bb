#include "common/ui/record_card_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "common/record.h"
#include "common/report_documents.h"
#include "common/ui/field_rules.h"
#include "common/ui/report_output.h"
#include "common/ui/windows.h"

QString ComponentText(const QWidget* window, const QString& component) {
  const QWidget* c = window ? window->findChild<QWidget*>(component) : nullptr;
  if (auto* edit = qobject_cast<const QLineEdit*>(c)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(c)) return combo->currentText();
  if (auto* label = qobject_cast<const QLabel*>(c)) return label->text();
  if (auto* box = qobject_cast<const QPlainTextEdit*>(c)) return box->toPlainText();
  if (auto* box = qobject_cast<const QTextEdit*>(c)) return box->toPlainText();
  if (auto* box = qobject_cast<const QCheckBox*>(c)) return YesNoText(box->isChecked());
  return QString();
}

bool PrintRecordCard(const RecordCardSetup& card, CardEnding ending) {
  QWidget* window = FindModuleWindow(QString::fromUtf8(card.window));
  if (window) ApplyFocusedExitRule(window);
  QList<CardRow> rows;
  for (const CardRowSource& row : card.rows)
    rows.append({QString::fromUtf8(row.label),
                 BuildValue(row.value, [window](const QString& name) {
                   return ComponentText(window, name);
                 })});
  const Report report =
      card.templateFile
          ? RecordCardReport(QString::fromUtf8(card.title), rows, QImage(),
                             QString::fromUtf8(card.templateFile))
          : RecordCardReport(QString::fromUtf8(card.title), rows);
  switch (ending) {
    case CardEnding::Print:
      return PrintReport(report);
    case CardEnding::Preview:
      return PreviewReport(report);
    case CardEnding::Pdf:
      return ExportReportPdf(report, {QString::fromUtf8(card.pdfFile), kRecordCardPdfInfo,
                                      kCardPdfDoneQuestion, card.open});
  }
  return false;
}
