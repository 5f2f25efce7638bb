/*
 * Keeps one process-wide folder path, empty until set, and builds file paths by putting it before
 * a name.
 */
#include "common/program_folder.h"

namespace {
QString& folder() {
  static QString value;
  return value;
}
}  // namespace

QString ProgramFolder() { return folder(); }

void SetProgramFolder(const QString& path) {
  folder() = path;
  if (!folder().isEmpty() && !folder().endsWith(QLatin1Char('/'))) folder() += QLatin1Char('/');
}

QString ProgramFile(const QString& name) { return folder() + name; }
