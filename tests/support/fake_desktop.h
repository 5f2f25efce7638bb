#pragma once
// The desktop as tests see it: message boxes are recorded and answered from a script, modal
// windows are handed to a callback instead of blocking, shell hand-offs are recorded.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>

#include "common/report.h"
#include "common/ui/desktop.h"

struct RecordedMessage {
  BoxKind kind;
  QString text;
  QString asker;             // the objectName of the window the box stands over
  bool busyPointer = false;  // the pointer showed busy while the box was up
};

class FakeDesktop final : public Desktop {
 public:
  FakeDesktop();
  ~FakeDesktop() override;

  BoxAnswer message(QWidget* asker, BoxKind kind, const QString& text) override;
  int runModal(QDialog* window) override;
  void shellOpen(const QString& target) override;
  QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
  bool printReport(QWidget* asker, const PreparedReport& report, QString* reason) override;
  bool previewReport(QWidget* asker, const PreparedReport& report, QString* reason) override;
  void playSound(const QString& file) override { sounds << file; }
  void stopSound() override { ++soundStops; }

  // Recorded calls.
  QList<RecordedMessage> messages;
  QStringList opened;
  QStringList modalWindows;  // objectNames of the windows run modally, in order

  // Answers for confirmation boxes, first to last; Yes when the script is empty.
  std::deque<BoxAnswer> answers;
  // Called with each confirmation box while it waits for its answer (after it is recorded):
  // what another desk does while the user is asked.
  std::function<void(const RecordedMessage&)> onQuestion;
  // Called with each modal window while it is shown; the window is closed afterwards
  // unless the callback closed it. Without a callback the window is just closed.
  std::function<void(QDialog&)> onModal;
  // Paths returned by chooseOpenFile, first to last; empty when the script is empty.
  std::deque<QString> chosenFiles;
  // Reports handed to the printer and to the preview, in order.
  QList<PreparedReport> printed;
  QList<PreparedReport> previewed;
  // When set, printing (or the preview) fails with this reason instead of recording.
  QString printFailure;
  QString previewFailure;
  // Sound files asked to play, in order, and how often the sound was asked to stop.
  QStringList sounds;
  int soundStops = 0;
};

// A temporary program folder for one test, installed for its lifetime.
class TempProgramFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();
  QString path() const;  // with a trailing "/"
  QString file(const QString& name) const { return path() + name; }

 private:
  QTemporaryDir dir_;
  QString previous_;
};
