#pragma once
// Another desk that holds an archive's lock while this desk runs a command, with the wait
// shortened, and what this desk's pointer showed meanwhile. The wait runs on the windows'
// thread, which does nothing else until it ends: the program's own wait hook is watched at the
// start and at the end of each wait, not replaced.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QStringList>
#include <chrono>
#include <optional>

#include "common/archive_lock.h"
#include "common/ui/record_editor.h"
#include "support/fake_desktop.h"

class HeldByAnotherDesk {
 public:
  explicit HeldByAnotherDesk(const QString& archive,
                             std::chrono::milliseconds wait = std::chrono::milliseconds(200))
      : lock_(archive) {
    ArchiveLock::SetTimingForTests({.wait = wait, .staleAge = std::chrono::seconds(30)});
    held_ = lock_.acquire();
    EXPECT_TRUE(held_) << "the other desk could not take the lock";
    Current() = this;
    program_ = ArchiveLock::SetWaitHook(&Watch);
  }
  ~HeldByAnotherDesk() {
    release();
    ArchiveLock::SetWaitHook(program_);
    Current() = nullptr;
    ArchiveLock::SetTimingForTests(ArchiveLock::DefaultTiming());
  }
  HeldByAnotherDesk(const HeldByAnotherDesk&) = delete;
  HeldByAnotherDesk& operator=(const HeldByAnotherDesk&) = delete;

  // The other desk is done with the archive.
  void release() {
    if (held_) lock_.release();
    held_ = false;
  }

  // The command waited once, with the busy pointer, and then told the user that the archive is
  // in use, in one box of kind `kind` with the pointer given back.
  void expectToldInUse(const QList<RecordedMessage>& told, BoxKind kind) const {
    QStringList texts;
    for (const RecordedMessage& m : told) texts << m.text;
    ASSERT_EQ(told.size(), 1) << texts.join(" | ").toStdString();
    EXPECT_EQ(told[0].kind, kind);
    EXPECT_EQ(told[0].text, ArchiveBusyError);
    EXPECT_FALSE(told[0].busyPointer);
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(" | ").toStdString();
  }

  // Waits that ended since the lock was taken.
  int waits = 0;
  // What the pointer did wrong during them; empty when it showed busy from each wait's start to
  // its end, and what it showed before afterwards.
  QStringList faults;

 private:
  static HeldByAnotherDesk*& Current() {
    static HeldByAnotherDesk* current = nullptr;
    return current;
  }
  static std::optional<Qt::CursorShape> Pointer() {
    const QCursor* shown = QGuiApplication::overrideCursor();
    return shown ? std::optional(shown->shape()) : std::nullopt;
  }
  static void Watch(bool waiting) {
    HeldByAnotherDesk& self = *Current();
    if (waiting) {
      if (self.waiting_) self.faults << "a wait began within another";
      self.waiting_ = true;
      self.before_ = Pointer();
      if (self.program_) self.program_(true);
      if (Pointer() != Qt::WaitCursor) self.faults << "no busy pointer as the wait began";
      return;
    }
    if (Pointer() != Qt::WaitCursor) self.faults << "no busy pointer as the wait ended";
    if (self.program_) self.program_(false);
    if (Pointer() != self.before_) self.faults << "the pointer not given back after the wait";
    self.waiting_ = false;
    ++self.waits;
  }

  ArchiveLock lock_;
  bool held_ = false;
  ArchiveLock::WaitHook program_ = nullptr;
  bool waiting_ = false;
  std::optional<Qt::CursorShape> before_;
};
