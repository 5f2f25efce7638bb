// The desktop module: printing and the reminder sound are loaded on first use, from beside the
// program; a missing module is reported as a print failure, never taken for a print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "common/report_documents.h"
#include "common/ui/desktop_services.h"
#include "common/ui/report_print.h"
#include "report_test_support.h"
#include "support/print.h"

namespace {

PreparedReport OnePage() {
  return ListReport(QStringLiteral("Riepilogo"), {QStringLiteral("una riga")}).prepare();
}

TEST(DesktopModule, AMissingModuleIsAPrintFailureWithItsReason) {
  FixedClock clock;
  QString reason;
  // The test program has no module beside it.
  EXPECT_FALSE(PrintWithDialog(OnePage(), nullptr, &reason));
  EXPECT_TRUE(reason.startsWith(QStringLiteral("il modulo di stampa non è disponibile (")))
      << reason.toStdString();

  reason.clear();
  EXPECT_EQ(LoadDesktopModule(QStringLiteral("/nessuna/cartella/movira_desktop.so"), &reason),
            nullptr);
  EXPECT_FALSE(reason.isEmpty());
}

TEST(DesktopModule, TheBuiltModuleOffersThePrintDialogAndPlaysNoMissingSound) {
  FixedClock clock;
  QString reason;
  const DesktopServices* services =
      LoadDesktopModule(QStringLiteral(MOVIRA_DESKTOP_MODULE_FILE), &reason);
  ASSERT_NE(services, nullptr) << reason.toStdString();
  bool dialogShown = false;
  // The user cancels the dialog: no failure, nothing printed.
  QTimer::singleShot(0, [&dialogShown] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialogShown = true;
      dialog->reject();
    }
  });
  EXPECT_TRUE(services->printWithDialog(OnePage(), nullptr, &reason)) << reason.toStdString();
  EXPECT_TRUE(dialogShown);
  // A sound file that is not there plays nothing and says nothing.
  services->playSound(QStringLiteral("/nessuna/cartella/Avviso.mp3"));
  services->stopSound();
}

}  // namespace
