#include "common/ui/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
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

// Qt's own file dialog opens too small for its detail view, and sizes the columns for texts of
// its own: the size, type and date of the files read cut. It opens this large, within the
// screen, and its columns take what they show. Where it stands is the place rule's: centred
// over the window that asks once it shows.
constexpr QSize kFileDialogSize{900, 560};
// Kept for the window manager's frame and the screen's edges.
constexpr QSize kScreenMargin{16, 48};

void FitFileDialog(QFileDialog& dialog, const QWidget* asker) {
  const QScreen* screen = asker ? asker->screen() : QGuiApplication::primaryScreen();
  QSize size = kFileDialogSize;
  if (screen) size = size.boundedTo(screen->availableGeometry().size() - kScreenMargin);
  dialog.resize(size);
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* files = dialog.findChild<QFileSystemModel*>();
  if (!details || !files) return;
  // The last column, the date, reaches the view's right edge, whatever the dialog remembered.
  details->header()->setStretchLastSection(true);
  // Each folder's files are read in the background: the size and type follow when they are in.
  QObject::connect(files, &QFileSystemModel::directoryLoaded, details, [details] {
    for (int column = 1; column + 1 < details->header()->count(); ++column)
      details->resizeColumnToContents(column);
  });
}

// A letter answers a question at once, as Enter and Escape do: the toolkit presses the button
// with a tenth of a second's show, and the box, open meanwhile, would take the keys typed right
// after the answer.
class LettersAnswerAtOnce final : public QObject {
 public:
  explicit LettersAnswerAtOnce(QMessageBox* box) : QObject(box), box_(box) {
    box->installEventFilter(this);
    for (QAbstractButton* button : box->buttons()) button->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
      return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    QAbstractButton* answer = nullptr;
    for (QAbstractButton* button : box_->buttons()) {
      const QKeySequence letter = QKeySequence::mnemonic(button->text());
      if (!letter.isEmpty() && letter[0].key() == key->key()) answer = button;
    }
    if (!answer) return false;
    // With Alt the letter would come as the button's shortcut: it comes as a key instead.
    if (event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    answer->click();
    return true;
  }

 private:
  QMessageBox* box_;
};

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
      // The letters answer as the buttons do, with Alt or without.
      QPushButton* yes = box.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
      QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
      box.setDefaultButton(yes);
      box.setEscapeButton(no);
      new LettersAnswerAtOnce(&box);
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
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    FitFileDialog(dialog, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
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
