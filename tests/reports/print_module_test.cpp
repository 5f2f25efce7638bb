// The print module: loaded on the first print, beside the program; a missing one is reported as a
// print failure, never taken for a print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "common/pdf_writer.h"
#include "common/report_documents.h"
#include "common/ui/report_painter.h"
#include "common/ui/report_print.h"
#include "report_test_support.h"
#include "support/print.h"

namespace {

PreparedReport OnePage() {
  return ListReport(QStringLiteral("Riepilogo"), {QStringLiteral("una riga")}).prepare();
}

TEST(PrintModule, AMissingModuleIsAPrintFailureWithItsReason) {
  FixedClock clock;
  QString reason;
  // The test program has no module beside it.
  EXPECT_FALSE(PrintWithDialog(OnePage(), nullptr, &reason));
  EXPECT_TRUE(reason.startsWith(QStringLiteral("il modulo di stampa non è disponibile ("))) << reason.toStdString();

  reason.clear();
  EXPECT_EQ(LoadPrintModule(QStringLiteral("/nessuna/cartella/movira_print.so"), &reason), nullptr);
  EXPECT_TRUE(reason.startsWith(QStringLiteral("il modulo di stampa non è disponibile ("))) << reason.toStdString();
}

TEST(PrintModule, TheBuiltModuleOffersThePrintDialogThroughItsEntry) {
  FixedClock clock;
  QString reason;
  const PrintEntry entry = LoadPrintModule(QStringLiteral(MOVIRA_PRINT_MODULE_FILE), &reason);
  ASSERT_NE(entry, nullptr) << reason.toStdString();
  const PrintHost host{&PaintReportPage, &PdfDocument};
  bool dialogShown = false;
  // The user cancels the dialog: no failure, nothing printed.
  QTimer::singleShot(0, [&dialogShown] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialogShown = true;
      dialog->reject();
    }
  });
  EXPECT_TRUE(entry(&host, OnePage(), nullptr, &reason)) << reason.toStdString();
  EXPECT_TRUE(dialogShown);
}

}  // namespace
