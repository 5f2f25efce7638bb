/*
 * Gives the program's modules named windows made on demand, modal dialogs whose close handler runs
 * once, and helpers that size, place and paint windows. A maker declared under a name waits in one
 * table until the first lookup runs it; the ModuleWindow it constructs enters itself in a second
 * table, where later lookups find it, and leaves that table when destroyed. In OnDemandWindow,
 * closeEvent and done share the closing_ flag, since the toolkit's handling of one leads into the
 * other. Sizes and painting are reckoned on the client area, inside whatever margins
 * OwnFrameMargins reports.
 */
#include "common/ui/windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

#include "common/ui/desktop.h"
#include "common/ui/window_caption.h"

namespace {
// The table does not own the windows: an entry whose window has been destroyed reads as null, not
// as a dangling pointer.
QHash<QString, QPointer<QWidget>>& registry() {
  static QHash<QString, QPointer<QWidget>> windows;
  return windows;
}

QHash<QString, std::function<void()>>& declarations() {
  static QHash<QString, std::function<void()>> makers;
  return makers;
}

// Both colours live on the widget as dynamic properties, and the presence of the first also marks
// that the filter is already installed.
const char* const kGroundTop = "groundTop";
const char* const kGroundBottom = "groundBottom";

// Paints the widget's gradient over its client area, under everything the widget and its
// components then paint: the palette's brush alone would span the caption the window draws
// itself, and a style sheet would also paint the dialogs the window opens.
class ClientGround final : public QObject {
 public:
  using QObject::QObject;

  // Returning false lets the widget's own paint follow over the ground. The painter is a
  // temporary, so it has ended before the widget opens its own; two may not be active on one
  // widget.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || watched != parent()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const QRect client = ClientArea(widget);
    QLinearGradient ground(0, client.top(), 0, client.top() + client.height());
    ground.setColorAt(0, widget->property(kGroundTop).value<QColor>());
    ground.setColorAt(1, widget->property(kGroundBottom).value<QColor>());
    QPainter(widget).fillRect(client, ground);
    return false;
  }
};
}  // namespace

// A living window wins over a declaration. The maker is taken out of the table before it runs, so
// looking up the same name from inside it cannot start it again. Once the window is destroyed, the
// result is null until the name is declared anew.
QWidget* FindModuleWindow(const QString& name) {
  QWidget* w = registry().value(name).data();
  if (w) return w;
  // Made once: the maker's constructor registers the window under its name.
  if (const std::function<void()> make = declarations().take(name)) make();
  return registry().value(name).data();
}

void DeclareModuleWindow(const QString& name, std::function<void()> make) {
  declarations().insert(name, std::move(make));
}

// Drops only the makers that have not run; windows already made stay registered and can still be
// found.
void ForgetModuleWindows() { declarations().clear(); }

bool IsOwnedWindow(const QObject* object) {
  return object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow();
}

// Direct children are tried before any deeper ones, but the branches are then searched one after
// another: a match three levels down in the first child is returned before one two levels down in
// the second. The root itself is not tested.
QObject* FindOwnComponent(const QObject* root, QStringView name, const QMetaObject& kind) {
  const QObjectList& children = root->children();
  for (QObject* child : children)
    if (!IsOwnedWindow(child) && child->objectName() == name && kind.cast(child)) return child;
  for (QObject* child : children)
    if (!IsOwnedWindow(child))
      if (QObject* found = FindOwnComponent(child, name, kind)) return found;
  return nullptr;
}

// The visitor must not add or remove children of an object whose list is being walked, since the
// loop reads the live list.
void ForEachOwnObject(QObject* root, const std::function<void(QObject*)>& visit) {
  visit(root);
  for (QObject* child : root->children())
    if (!IsOwnedWindow(child)) ForEachOwnObject(child, visit);
}

bool ShowModuleWindow(const QString& name) {
  QWidget* w = FindModuleWindow(name);
  if (!w) return false;
  w->show();
  return true;
}

ModuleWindow::ModuleWindow(const QString& objectName, const QString& caption)
    : QWidget(nullptr, Qt::Window) {
  setObjectName(objectName);
  setWindowTitle(caption);
  registry().insert(objectName, this);
}

ModuleWindow::~ModuleWindow() {
  auto it = registry().find(objectName());
  // A later window of the same name replaces the entry, and must keep it when the earlier one
  // goes. The object name has to stay as constructed, or the entry is not found here.
  if (it != registry().end() && (it->isNull() || it->data() == this)) registry().erase(it);
}

void ModuleWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, such as a restore after minimising, and do not
  // run FormShow again.
  if (!event->spontaneous()) FormShow();
}

void ModuleWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  FormClose();
}

OnDemandWindow::OnDemandWindow(QWidget* owner, const QString& objectName, const QString& caption)
    : QDialog(owner), lblMemory_(new QLabel(this)) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setModal(true);
  lblMemory_->setObjectName(QStringLiteral("lblMemory"));
  lblMemory_->hide();
}

void OnDemandWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

// A close that FormClose itself asks for arrives with closing_ set and goes straight to the
// toolkit, so the handler is not entered twice.
void OnDemandWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
    return;
  }
  closing_ = true;
  FormClose();
  QDialog::closeEvent(event);  // rejects, which must not run the close handler again
  closing_ = false;
}

// QDialog would press the default button on Return or Enter and reject on Escape; here those keys
// do neither.
void OnDemandWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->ignore();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void OnDemandWindow::done(int result) {
  // Every way of closing (close(), the title bar, accept/reject) runs the close handler once.
  if (!closing_ && isVisible()) {
    closing_ = true;
    FormClose();
    closing_ = false;
  }
  QDialog::done(result);
}

int RunModal(QDialog* window) { return CurrentDesktop().runModal(window); }

void PaintNow(QWidget* window) {
  QCoreApplication::sendPostedEvents(window->window(), QEvent::UpdateRequest);
}

void RemoveTitleBarButtons(QWidget* window) { DrawOwnCaption(window); }

// With own margins of 30 pixels at the top alone, a client of 400 by 300 fixes the window at 400
// by 330.
void FixClientSize(QWidget* window, int width, int height) {
  window->setFixedSize(QSize(width, height).grownBy(OwnFrameMargins(window)));
}

QRect ClientArea(const QWidget* window) {
  return window->rect().marginsRemoved(OwnFrameMargins(window));
}

void PaintClientGround(QWidget* widget, const QColor& top, const QColor& bottom) {
  // Read before the properties are set, which would make it true on the first call too and leave
  // the filter uninstalled.
  const bool painted = widget->property(kGroundTop).isValid();
  widget->setProperty(kGroundTop, top);
  widget->setProperty(kGroundBottom, bottom);
  if (painted)
    widget->update();
  else
    widget->installEventFilter(new ClientGround(widget));
}

void PaintGradientGround(QWidget* widget, const QColor& top) {
  // The palette, which the windows it opens do not take, tells the components on it.
  QLinearGradient gradient(0, 0, 0, 1);
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, Qt::white);
  QPalette palette = widget->palette();
  palette.setBrush(QPalette::Window, gradient);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
  PaintClientGround(widget, top);
}

void CenterOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

void FitOnScreen(QWidget* window, const QSize& wanted) {
  const QWidget* owner = window->parentWidget() ? window->parentWidget() : window;
  const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The frame is known once the window has been on the screen; before, allow for a usual
  // title bar and border.
  const QRect inner = window->geometry(), outer = window->frameGeometry();
  QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                 outer.right() - inner.right(), outer.bottom() - inner.bottom());
  // On a free area of 1920 by 1040 this leaves at most 1904 by 992 for the client. A wanted 2000
  // by 900 becomes 1904 by 900, framed 1920 by 948, and goes to (0, 46).
  if (frame.isNull()) frame = QMargins(8, 40, 8, 8);
  window->resize(wanted.boundedTo(area.size().shrunkBy(frame)));
  QRect framed = QRect(QPoint(), window->size()).marginsAdded(frame);
  framed.moveCenter(area.center());
  window->move(framed.topLeft());
}

bool IsUsersWindow(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

void OpenMaximised(QWidget* window) {
  // A normal window, still over its owner: some managers (XFCE's) take a dialog to full screen
  // never, and maximise it only where it says it may be maximised. The manager is told whose it
  // is all the same (window_order.h).
  const Qt::WindowFlags wanted =
      Qt::Window | (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::WindowMaximizeButtonHint;
  // Setting the flags hides a visible window, so it is done only when they differ.
  if (window->windowFlags() != wanted) window->setWindowFlags(wanted);
  window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

QWidget* CenteredPanel(QWidget* window, const QString& objectName, int width, int height) {
  auto* grid = new QGridLayout(window);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QWidget(window);
  panel->setObjectName(objectName);
  panel->setFixedSize(width, height);
  grid->addWidget(panel, 1, 1);
  // The empty outer rows and columns share the spare room equally, which keeps the fixed panel in
  // the middle.
  grid->setRowStretch(0, 1);
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  return panel;
}

QWidget* SecondCenteredPanel(QWidget* window, const QWidget* centred, const QString& objectName) {
  auto* panel = new QWidget(window);
  panel->setObjectName(objectName);
  panel->setFixedSize(centred->size());
  // Both panels share the middle cell, the newer one stacked above.
  if (auto* grid = qobject_cast<QGridLayout*>(window->layout())) grid->addWidget(panel, 1, 1);
  return panel;
}

namespace {
bool terminationRequested = false;
}

void TerminateApplication() {
  // Set before quitting, and kept until reset, so code that runs as the event loops end can tell
  // this request from an ordinary quit.
  terminationRequested = true;
  QCoreApplication::quit();
}
bool TerminationRequested() { return terminationRequested; }
void ResetTerminationRequest() { terminationRequested = false; }
