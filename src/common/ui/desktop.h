#pragma once
// Every contact with the user's desktop goes through this one seam: main() installs the real
// one, tests install a fake that records what the program asked for.
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;
struct PreparedReport;

enum class BoxKind { Warning, Info, Error, Confirm, Plain };
enum class BoxAnswer { Ok, Cancel, Yes, No };

class Desktop {
 public:
  virtual ~Desktop() = default;
  // A modal message box of one of the five kinds, over the window that asks.
  virtual BoxAnswer message(QWidget* asker, BoxKind kind, const QString& text) = 0;
  // Runs an on-demand window modally; returns its result code.
  virtual int runModal(QDialog* window) = 0;
  // Hands a file, a web address or a "mailto:" link to the user's programs.
  virtual void shellOpen(const QString& target) = 0;
  // Asks for a file to open; empty when the user cancels.
  virtual QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
  // Offers the print dialog for the default printer and prints the report; a cancelled dialog
  // is no failure. False with the reason when printing failed.
  virtual bool printReport(QWidget* asker, const PreparedReport& report, QString* reason) = 0;
  // Shows the report in the modal preview window; false with the reason when it cannot.
  virtual bool previewReport(QWidget* asker, const PreparedReport& report, QString* reason) = 0;
  // Starts playing a sound file while the user goes on working; a file that is missing or
  // cannot be played gives no sound and no message.
  virtual void playSound(const QString& file) {}
  // Stops the sound, if a file was given.
  virtual void stopSound() {}
};

Desktop& CurrentDesktop();
// Installs `desktop` (not owned); nullptr puts back the real one.
void SetDesktop(Desktop* desktop);
// The real desktop, on Qt's own dialogs and QDesktopServices.
Desktop& RealDesktop();
