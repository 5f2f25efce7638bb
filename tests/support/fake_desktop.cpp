#include "support/fake_desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include "common/archive_lock.h"
#include "common/program_folder.h"

FakeDesktop::FakeDesktop() { SetDesktop(this); }
FakeDesktop::~FakeDesktop() { SetDesktop(nullptr); }

namespace {
// Every box and print dialog stands over the window that asks for it.
QString AskingWindow(QWidget* asker, const QString& what) {
  if (!asker) {
    ADD_FAILURE() << "No window asks for " << what.toStdString();
    return {};
  }
  return asker->window()->objectName();
}
}  // namespace

BoxAnswer FakeDesktop::message(QWidget* asker, BoxKind kind, const QString& text) {
  const QCursor* pointer = QGuiApplication::overrideCursor();
  messages.append(
      {kind, text, AskingWindow(asker, text), pointer && pointer->shape() == Qt::WaitCursor});
  if (kind != BoxKind::Confirm) return BoxAnswer::Ok;
  if (onQuestion) onQuestion(messages.last());
  if (answers.empty()) return BoxAnswer::Yes;
  const BoxAnswer a = answers.front();
  answers.pop_front();
  return a;
}

int FakeDesktop::runModal(QDialog* window) {
  modalWindows.append(window->objectName());
  window->setResult(0);
  window->show();
  QApplication::processEvents();
  if (onModal) onModal(*window);
  if (window->isVisible()) window->close();
  QApplication::processEvents();
  return window->result();
}

void FakeDesktop::shellOpen(const QString& target) { opened.append(target); }

QString FakeDesktop::chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) {
  if (chosenFiles.empty()) return {};
  QString path = chosenFiles.front();
  chosenFiles.pop_front();
  return path;
}

namespace {
// Records the report, or fails with the reason the test set.
bool RecordReport(QList<PreparedReport>& into, const QString& failure, const PreparedReport& report,
                  QString* reason) {
  if (failure.isEmpty()) {
    into.append(report);
    return true;
  }
  if (reason) *reason = failure;
  return false;
}
}  // namespace

bool FakeDesktop::printReport(QWidget* asker, const PreparedReport& report, QString* reason) {
  AskingWindow(asker, QStringLiteral("the print dialog"));
  return RecordReport(printed, printFailure, report, reason);
}

bool FakeDesktop::previewReport(QWidget* asker, const PreparedReport& report, QString* reason) {
  AskingWindow(asker, QStringLiteral("the preview"));
  return RecordReport(previewed, previewFailure, report, reason);
}

TempProgramFolder::TempProgramFolder() : previous_(ProgramFolder()) {
  SetProgramFolder(dir_.path());
}
TempProgramFolder::~TempProgramFolder() {
  SetProgramFolder(previous_);
  // Names a save moved aside are removed by a thread of their own: done before the folder
  // goes, or that thread could make its bin in a folder half removed and leave it behind.
  ArchiveLock::WaitForRemovals();
}
QString TempProgramFolder::path() const { return ProgramFolder(); }
