#pragma once
// The two kinds of window. A module window lives from start-up to exit and is shown and
// hidden; an on-demand window is created by its caller, run modally and freed.
#include <QColor>
#include <QDialog>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;

// Registers every module window under its objectName so that any window can reach another
// one's components by name, as pickers and dialogs do.
QWidget* FindModuleWindow(const QString& name);
// Declares how the named module window is made. It is made at the first lookup, so it exists
// whenever another window reaches it, and start-up builds only the login window.
void DeclareModuleWindow(const QString& name, std::function<void()> make);
// Forgets every declaration (the window set is being taken down).
void ForgetModuleWindows();
template <class T>
T* ModuleWindowAs(const QString& name) {
  return qobject_cast<T*>(FindModuleWindow(name));
}
// Shows the named module window (modeless); false when there is none.
bool ShowModuleWindow(const QString& name);
// A window's own objects and the windows it owns (an open finder, an export, a dialog) each
// carry their own names: a lookup by name from a window, or from a part of it, never enters
// the windows it owns.
bool IsOwnedWindow(const QObject* object);
// The first of `root`'s own objects (not `root` itself) named `name` and of kind `kind`; the
// search looks at the children before their children, as QObject::findChild does.
QObject* FindOwnComponent(const QObject* root, QStringView name, const QMetaObject& kind);
template <class T = QWidget>
T* OwnComponent(const QObject* root, const QString& name) {
  return root ? static_cast<T*>(FindOwnComponent(root, name, T::staticMetaObject)) : nullptr;
}
// A window of the user's: a module window, an on-demand one, a dialog or a box; not a menu, a
// list that drops or a tip.
bool IsUsersWindow(const QWidget* widget);
// Visits `root` and every one of its own objects, parents before their children.
void ForEachOwnObject(QObject* root, const std::function<void(QObject*)>& visit);

// A named component of a module window ("frmContrattiNSC", "txtTariffa").
template <class T>
T* ModuleComponent(const QString& window, const QString& component) {
  return OwnComponent<T>(FindModuleWindow(window), component);
}

class ModuleWindow : public QWidget {
  Q_OBJECT
 public:
  ModuleWindow(const QString& objectName, const QString& caption);
  ~ModuleWindow() override;

 protected:
  // Called each time the window is shown by the program and each time it is closed.
  virtual void FormShow() {}
  virtual void FormClose() {}

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

class OnDemandWindow : public QDialog {
  Q_OBJECT
 public:
  OnDemandWindow(QWidget* owner, const QString& objectName, const QString& caption);

  // The caller's tag, kept in the hidden label lblMemory.
  QLabel* lblMemory() const { return lblMemory_; }

 protected:
  virtual void FormShow() {}
  virtual void FormClose() {}

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Enter and Escape belong to the window's own field rules, not to QDialog.
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  QLabel* lblMemory_;
  bool closing_ = false;
};

// Runs an on-demand window modally through the desktop seam.
int RunModal(QDialog* window);

// Creates an on-demand window owned by `owner`, lets `fill` prepare it, runs it modally and
// frees it.
template <class W, class Fill>
int ShowOnDemand(QWidget* owner, Fill&& fill) {
  std::unique_ptr<W> window(new W(owner));
  fill(*window);
  return RunModal(window.get());
}
template <class W>
int ShowOnDemand(QWidget* owner) {
  return ShowOnDemand<W>(owner, [](W&) {});
}
// The same, with the caller's tag in the window's lblMemory (pickers and dialogs).
template <class W>
int ShowWithCallerTag(QWidget* owner, const QString& tag) {
  return ShowOnDemand<W>(owner, [&tag](W& window) { window.lblMemory()->setText(tag); });
}

// A fixed-size panel centred in a (maximised) window, as the menus and editors have.
QWidget* CenteredPanel(QWidget* window, const QString& objectName, int width, int height);
// A further panel of the same size in the same place as the window's centred panel (a year
// panel over an editor's card); one of them is shown at a time.
QWidget* SecondCenteredPanel(QWidget* window, const QWidget* centred, const QString& objectName);

// Paints what waits to be painted in `window` at once, rather than at the event loop's next
// turn.
void PaintNow(QWidget* window);

// Ends the program at the event loop's next turn. Tests ask whether it was requested.
void TerminateApplication();
bool TerminationRequested();
void ResetTerminationRequest();

// Windows without title-bar buttons (login, help, credits, the dialogs): the window draws its
// own caption, without buttons, above its client area. Call it before FixClientSize.
void RemoveTitleBarButtons(QWidget* window);
// Fixed client size; a window that draws its own caption is that much larger.
void FixClientSize(QWidget* window, int width, int height);
// The window's client area, in its own coordinates: all of it, or what its own caption and
// border leave.
QRect ClientArea(const QWidget* window);
// The blue at the top of the windows' gradient grounds: steel blue, and the deeper blue of the
// quotes' and transport documents' dialogs.
inline constexpr QColor kDialogBlue{0x46, 0x82, 0xB4};
inline constexpr QColor kDocumentBlue{0x42, 0x7A, 0xA8};

// The ground of a window or panel: a vertical gradient from `top` at the top of its client area
// to `bottom` at the bottom, one colour where they are the same. The widget paints it for itself
// alone: the windows it opens (message boxes, previews) and the components on it keep their own
// grounds.
void PaintClientGround(QWidget* widget, const QColor& top, const QColor& bottom = Qt::white);
// The gradient to white, with the components on it drawn as on a gradient (a field's outline is
// black there).
void PaintGradientGround(QWidget* widget, const QColor& top);
// Places the window in the middle of the screen's available area.
void CenterOnScreen(QWidget* window);
// Gives the window the client size wanted, or less where the screen's available area (its own
// screen, or its parent's) cannot hold that with the title bar and frame, and centres it there.
void FitOnScreen(QWidget* window, const QSize& wanted);
// Opens the window maximised, also where it is a modal one: it stands over its owner as a normal
// window that may be maximised, not as a dialog, which some window managers (XFCE's) neither
// maximise unless it says it may be nor take to full screen.
void OpenMaximised(QWidget* window);
