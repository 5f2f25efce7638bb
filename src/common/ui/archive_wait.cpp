#include "common/ui/archive_wait.h"

#include <unistd.h>

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include "common/archive_lock.h"
#include "common/ui/x_server.h"

namespace {

// The process whose windows the pointer belongs to: a child made by fork() shares its
// connection to the X server, and must not write on it.
pid_t gProgram = 0;

void ShowWaiting(bool waiting) {
  // Lists read on threads of their own; only the windows' thread has a pointer to change.
  if (::getpid() != gProgram || !qGuiApp || QThread::currentThread() != qGuiApp->thread()) return;
  if (waiting)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
  // The event loop does not turn during the wait, so the change is sent to the X server here,
  // where it would otherwise wait in the connection's buffer. Only sent: no event is handled,
  // so no click of the user's starts another command in the middle of this one.
  if (xcb_connection_t* connection = XConnection()) xcb_flush(connection);
}

}  // namespace

void InstallArchiveWaitPointer() {
  gProgram = ::getpid();
  ArchiveLock::SetWaitHook(ShowWaiting);
}
