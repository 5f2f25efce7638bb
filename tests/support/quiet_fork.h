#pragma once
// fork() for tests whose process may have the lock remover's thread at work. A child made while
// another thread holds a lock of the memory allocator waits for it for ever (the sanitizers'
// allocator does not take its locks back at fork): the remover first finishes what it has, and
// is left waiting, holding nothing.
#include <unistd.h>

#include "common/archive_lock.h"

inline pid_t QuietFork() {
  ArchiveLock::WaitForRemovals();
  return fork();
}
