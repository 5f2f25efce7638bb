#pragma once
// Runs a check as an ordinary user: as root, permissions would not stop the program, so the
// check runs in a child process that has given up root (user "nobody").
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <functional>

// Makes `folder` usable by everyone, so that the unprivileged child can reach its files.
inline void OpenFolderToEveryone(const QString& folder) {
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

// The result of `check`, run without root rights.
inline bool RunUnprivileged(const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const uid_t nobody = 65534;
    if (setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0) _exit(3);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
