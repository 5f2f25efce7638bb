#include "common/ui/window_caption.h"

#include <QEvent>
#include <QLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <optional>

#include "common/ui/design_font.h"
#include "common/ui/window_place.h"

namespace {

constexpr int kCaptionHeight = 24;
constexpr int kEdge = 1;
const QString kCaptionName = QStringLiteral("barraTitolo");
const QColor kEdgeColour(0x1F, 0x3A, 0x56);

// One side of the window's own border.
class FrameEdge final : public QWidget {
 public:
  explicit FrameEdge(QWidget* window) : QWidget(window) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kEdgeColour); }
};

// The caption, centred, on a bar that looks active while the window is; no buttons.
class CaptionBar final : public QWidget {
 public:
  explicit CaptionBar(QWidget* window) : QWidget(window), window_(window) {
    setObjectName(kCaptionName);
    setFont(DesignFont(QStringLiteral("Tahoma"), 12, true));
    for (FrameEdge*& edge : edges_) edge = new FrameEdge(window);
    window->installEventFilter(this);
    placeFrame();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) {
      switch (event->type()) {
        case QEvent::Resize:
          placeFrame();
          break;
        case QEvent::Show:
          placeOverOwner();
          moveClientBelow();
          break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
          update();
          break;
        default:
          break;
      }
    }
    return QWidget::eventFilter(watched, event);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const bool active = window_->isActiveWindow();
    QLinearGradient bar(0, 0, 0, height());
    bar.setColorAt(0, active ? QColor(0x3A, 0x74, 0xA8) : QColor(0xC4, 0xCC, 0xD4));
    bar.setColorAt(1, active ? QColor(0x1F, 0x4E, 0x79) : QColor(0xA8, 0xB3, 0xBE));
    painter.fillRect(rect(), bar);
    painter.setPen(kEdgeColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(active ? QColor(Qt::white) : QColor(0x3C, 0x46, 0x50));
    const QRect room = rect().adjusted(8, 0, -8, 0);
    painter.drawText(
        room, Qt::AlignCenter,
        fontMetrics().elidedText(window_->windowTitle().trimmed(), Qt::ElideMiddle, room.width()));
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // The window manager moves the window where it can; elsewhere the bar follows the mouse.
    QWindow* handle = window_->windowHandle();
    if (handle && handle->startSystemMove()) return;
    dragOffset_ = event->globalPosition().toPoint() - window_->pos();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (dragOffset_) window_->move(event->globalPosition().toPoint() - *dragOffset_);
  }

  void mouseReleaseEvent(QMouseEvent*) override { dragOffset_.reset(); }

 private:
  void placeFrame() {
    const int width = window_->width(), height = window_->height();
    setGeometry(0, 0, width, kCaptionHeight);
    edges_[0]->setGeometry(0, kCaptionHeight, kEdge, height - kCaptionHeight);
    edges_[1]->setGeometry(width - kEdge, kCaptionHeight, kEdge, height - kCaptionHeight);
    edges_[2]->setGeometry(0, height - kEdge, width, kEdge);
  }

  // A window nobody placed opens centred over the window that owns it (or the screen), at a
  // place it asks for: left to the window manager, an undecorated window may stand elsewhere
  // than the toolkit believes, and the message boxes it opens would be placed from there.
  void placeOverOwner() {
    if (!window_->testAttribute(Qt::WA_Moved)) StandOverOwner(window_);
  }

  // The window's components are placed in client coordinates while it is built; they move
  // below the caption once, before the window is first on the screen.
  void moveClientBelow() {
    if (clientMoved_) return;
    clientMoved_ = true;
    const QPoint offset(kEdge, kCaptionHeight);
    QLayout* layout = window_->layout();
    for (QWidget* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child == this || child->isWindow() || (layout && layout->indexOf(child) >= 0) ||
          std::find(edges_.begin(), edges_.end(), child) != edges_.end())
        continue;
      child->move(child->pos() + offset);
    }
    if (layout) layout->setContentsMargins(layout->contentsMargins() + OwnFrameMargins(window_));
    raise();
    for (FrameEdge* edge : edges_) edge->raise();
  }

  QWidget* window_;
  std::array<FrameEdge*, 3> edges_{};
  bool clientMoved_ = false;
  std::optional<QPoint> dragOffset_;
};

}  // namespace

void DrawOwnCaption(QWidget* window) {
  if (window->findChild<QWidget*>(kCaptionName, Qt::FindDirectChildrenOnly)) return;
  window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
  new CaptionBar(window);
}

QMargins OwnFrameMargins(const QWidget* window) {
  if (!window->findChild<QWidget*>(kCaptionName, Qt::FindDirectChildrenOnly)) return {};
  return QMargins(kEdge, kCaptionHeight, kEdge, kEdge);
}
