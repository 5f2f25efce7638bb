// Test runner: one QApplication for the whole run, offscreen unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "common/runtime_folder.h"
#include "shell/startup.h"

namespace {
// The offscreen platform complains about every fixed-size window; nothing to learn from it.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
  if (previousHandler) previousHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  previousHandler = qInstallMessageHandler(quietHandler);
  RuntimeFolderForRun runtime;
  // Desk tests on a real desktop may leave the choice to the toolkit, as the program does.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      !qEnvironmentVariableIsSet("MOVIRA_DEFAULT_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  PrepareApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
