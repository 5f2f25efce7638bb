// Test runner: one QApplication for the whole run, offscreen unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "common/runtime_folder.h"
#include "shell/desktop_platform.h"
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
  // Desk tests on a real desktop may choose the platform as the program does; the platform
  // that choice must come to is the variable's value.
  const QByteArray expected = qgetenv("MOVIRA_DEFAULT_PLATFORM");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && expected.isEmpty())
    qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<char*> arguments = expected.isEmpty() ? std::vector<char*>(argv, argv + argc + 1)
                                                    : ApplicationArguments(argc, argv);
  int count = static_cast<int>(arguments.size()) - 1;
  QApplication app(count, arguments.data());
  if (!expected.isEmpty() && QGuiApplication::platformName().toUtf8() != expected) {
    std::fprintf(stderr, "The program chose the platform %s, not %s\n",
                 qPrintable(QGuiApplication::platformName()), expected.constData());
    return 1;
  }
  PrepareApplication(app);
  ::testing::InitGoogleTest(&count, arguments.data());
  return RUN_ALL_TESTS();
}
