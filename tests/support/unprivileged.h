#pragma once
// Runs a check as an ordinary user: as root, permissions would not stop the program, so the
// check runs in a child process that has given up root (user "nobody").
#include <sys/wait.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <functional>

#include "support/quiet_fork.h"

// The user that checks run as when the tests run as root.
inline constexpr uid_t kUnprivilegedUser = 65534;  // nobody

// Makes `folder` usable by everyone, so that the unprivileged child can reach its files.
inline void OpenFolderToEveryone(const QString& folder) {
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

// Hands `folder` and everything in it to that user, so that only the permission bits decide
// what the unprivileged child may read and write there (nothing to do for an ordinary user).
inline void GiveFolderToUnprivileged(const QString& folder) {
  if (geteuid() != 0) return;
  const auto give = [](const QString& path) {
    return ::lchown(QFile::encodeName(path).constData(), kUnprivilegedUser, kUnprivilegedUser);
  };
  QDirIterator entries(folder,
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
  while (entries.hasNext()) give(entries.next());
  give(folder);
}

// The result of `check`, run without root rights.
inline bool RunUnprivileged(const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = QuietFork();
  if (child < 0) return false;
  if (child == 0) {
    const uid_t nobody = kUnprivilegedUser;
    if (setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0) _exit(3);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
