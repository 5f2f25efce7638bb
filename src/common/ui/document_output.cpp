/*
 * Fills a report template from the texts a window shows and ends it as print, preview or PDF.
 * OutputDocument calls FillDocument, which finds the source window, applies the focused field's
 * exit rule, loads the template and sets each box from FillText, which reads the components
 * through ComponentText. The components are read during the call and no state is kept between
 * outputs.
 */
#include "common/ui/document_output.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "common/record.h"
#include "common/text.h"
#include "common/ui/field_rules.h"
#include "common/ui/message_box.h"
#include "common/ui/report_output.h"
#include "common/ui/windows.h"

// A null window falls through the casts, since qobject_cast of null gives null, and ends as an
// empty string.
QString ComponentText(const QWidget* window, const QString& component) {
  const QWidget* c = window ? OwnComponent<QWidget>(window, component) : nullptr;
  if (auto* edit = qobject_cast<const QLineEdit*>(c)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(c)) return combo->currentText();
  if (auto* label = qobject_cast<const QLabel*>(c)) return label->text();
  if (auto* box = qobject_cast<const QPlainTextEdit*>(c)) return box->toPlainText();
  if (auto* box = qobject_cast<const QTextEdit*>(c)) return box->toPlainText();
  if (auto* box = qobject_cast<const QCheckBox*>(c)) return YesNoText(box->isChecked());
  return QString();
}

DocumentFill PrintedAtFill(const char* box) {
  return {.box = QString::fromUtf8(box),
          .computed = [](const QWidget*) { return PrintTimestampText(); }};
}

DocumentFill SameNameFill(const char* name, const char* label) {
  return {.box = QString::fromUtf8(name), .value = {Fixed(label), Named(name)}};
}

QString FillText(const DocumentFill& fill, const QWidget* window) {
  // A computed value wins outright: onlyWith and value are not looked at.
  if (fill.computed) return fill.computed(window);
  auto valueOf = [window](const QString& name) { return Trim(ComponentText(window, name)); };
  // The test is on trimmed text, so a field holding only blanks counts as empty and drops its
  // label too.
  if (fill.onlyWith && valueOf(QString::fromUtf8(fill.onlyWith)).isEmpty()) return QString();
  return BuildValue(fill.value, valueOf);
}

namespace {
// The window whose components fill the document.
QWidget* SourceWindow(const DocumentOutput& document, const DocumentSource& source) {
  // The caller's window comes before the module window named in the table, which is looked up only
  // when the caller gave none.
  if (source.window || !document.window) return source.window;
  return FindModuleWindow(QString::fromUtf8(document.window));
}
}  // namespace

Report FillDocument(const DocumentOutput& document, const DocumentSource& source) {
  QWidget* window = SourceWindow(document, source);
  // Comes before the boxes are read, because the exit rule may rewrite the text of the field being
  // typed in.
  if (window && document.focusedExitRule) ApplyFocusedExitRule(window);
  Report report = LoadReport(QString::fromUtf8(document.templateFile));
  // Without a needed window the template is returned valid but untouched, keeping its own
  // orientation and logo.
  if (!report.isValid() || (!window && document.needsWindow)) return report;
  report.page.orientation = document.orientation;
  if (document.logoBox)
    if (ReportObject* logo = report.findObject(QString::fromUtf8(document.logoBox)))
      logo->picture = source.logo;
  // Boxes are set in table order, so of two fills for one box the later stays; a box absent from
  // the template is skipped.
  for (const DocumentFill& fill : document.fills)
    if (ReportObject* box = report.findObject(fill.box)) box->setText(FillText(fill, window));
  return report;
}

bool OutputDocument(const DocumentOutput& document, OutputEnding ending,
                    const DocumentSource& source, bool* opened) {
  const Report report = FillDocument(document, source);
  QWidget* asker = source.asker ? source.asker : SourceWindow(document, source);
  switch (ending) {
    case OutputEnding::Print: {
      if (!document.printFailure) return PrintReport(asker, report);
      QString reason;
      if (PrintReportQuietly(asker, report, &reason)) return true;
      WarningBox(asker, QString::fromUtf8(document.printFailure));
      return false;
    }
    case OutputEnding::Preview:
      return PreviewReport(asker, report);
    case OutputEnding::Pdf:
      return ExportReportPdf(asker, report,
                             {QString::fromUtf8(document.pdfFile), document.pdfInfo,
                              kCardPdfDoneQuestion, document.open},
                             opened);
  }
  // Reached only by a value outside the three enumerators.
  return false;
}
