#include "common/ui/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "common/shell_target.h"
#include "common/ui/desktop_services.h"
#include "common/ui/report_print.h"

namespace {

// The window a box or dialog stands over: the one that asks. Whichever window the window
// manager has made active is a guess, and a late one while a new window is being placed.
QWidget* OwnerFor(QWidget* asker) {
  if (asker) return asker->window();
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

class QtDesktop final : public Desktop {
 public:
  BoxAnswer message(QWidget* asker, BoxKind kind, const QString& text) override {
    QMessageBox box(OwnerFor(asker));
    box.setText(text);
    switch (kind) {
      case BoxKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Avviso"));
        break;
      case BoxKind::Info:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Informazione"));
        break;
      case BoxKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Errore"));
        break;
      case BoxKind::Confirm:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Conferma"));
        break;
      case BoxKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(QStringLiteral("Movira 4.0"));
        break;
    }
    if (kind == BoxKind::Confirm) {
      QPushButton* yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
      QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
      box.setDefaultButton(yes);
      box.setEscapeButton(no);
      box.exec();
      return box.clickedButton() == no ? BoxAnswer::No : BoxAnswer::Yes;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    if (kind != BoxKind::Plain)
      cancel = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.exec();
    return cancel && box.clickedButton() == cancel ? BoxAnswer::Cancel : BoxAnswer::Ok;
  }

  int runModal(QDialog* window) override { return window->exec(); }

  void shellOpen(const QString& target) override {
    // Nothing is reported either way: the user's desktop answers for itself.
    const QUrl url = ShellTargetUrl(target);
    if (url.isValid()) QDesktopServices::openUrl(url);
  }

  QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
  }

  bool printReport(QWidget* asker, const PreparedReport& report, QString* reason) override {
    return PrintWithDialog(report, OwnerFor(asker), reason);
  }

  bool previewReport(QWidget* asker, const PreparedReport& report, QString* reason) override {
    return ShowPreview(report, OwnerFor(asker), reason);
  }

  void playSound(const QString& file) override {
    // Without the module there is no sound, as with a file that cannot be played.
    if (const DesktopServices* services = DesktopModule(nullptr)) services->playSound(file);
  }

  void stopSound() override {
    if (const DesktopServices* services = DesktopModule(nullptr)) services->stopSound();
  }
};

Desktop* installed = nullptr;

}  // namespace

Desktop& RealDesktop() {
  static QtDesktop desktop;
  return desktop;
}

Desktop& CurrentDesktop() { return installed ? *installed : RealDesktop(); }

void SetDesktop(Desktop* desktop) { installed = desktop; }
