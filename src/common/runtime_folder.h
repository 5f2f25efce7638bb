#pragma once
// Qt wants a private runtime folder (XDG_RUNTIME_DIR) and warns on every start without one.
// Tests and tools that run outside a desktop session get a temporary one for their run.
#include <QFile>
#include <QTemporaryDir>

class RuntimeFolderForRun {
 public:
  RuntimeFolderForRun() {
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && dir_.isValid())
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
  }

 private:
  QTemporaryDir dir_;  // made private to this user, removed at the end of the run
};
