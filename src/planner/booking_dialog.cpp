/*
 * Builds what the planner's booking dialogs have in common: the window's shape, the buttons, and
 * the booking field with its copy and erase pictures. A derived constructor calls ShapeDialog,
 * then addBookingField and later addButtons, because the tab chain starts at the booking field.
 * The field is held in txtPrenotazione_, which is null until addBookingField has run and which
 * FormShow and both picture handlers need. "Annulla" and the pictures are answered here, while
 * "Applica e chiudi" goes to btnChiudiClick, which a derived class must supply.
 */
#include "planner/booking_dialog.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/field_rules.h"
#include "common/ui/message_box.h"
#include "common/ui/widgets.h"

namespace {
// The copy picture (two sheets) or the eraser, 22 x 22.
ClickableLabel* MakeIcon(QWidget* parent, const QString& name, bool copy, QPoint at) {
  QPixmap picture(22, 22);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  if (copy) {
    p.setPen(QPen(QColor(0x20, 0x20, 0x60), 1.5));
    p.setBrush(Qt::white);
    // The second sheet is shifted by 6 and 4 pixels, and its white fill hides a corner of the
    // first, so these two calls cannot be swapped.
    p.drawRect(QRectF(2, 2, 12, 14));
    p.drawRect(QRectF(8, 6, 12, 14));
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0x60, 0x80));
    // With the origin moved to the centre of the 22 x 22 picture, the rotation turns the eraser
    // about its middle. The rectangles are therefore given around (0, 0): the body runs from -9 to
    // 9, and the blue end covers its first 6 pixels.
    p.translate(11, 11);
    p.rotate(-40);
    p.drawRoundedRect(QRectF(-9, -5, 18, 10), 2, 2);
    p.setBrush(QColor(0x40, 0x60, 0xC0));
    p.drawRect(QRectF(-9, -5, 6, 10));
  }
  p.end();
  auto* icon = new ClickableLabel(parent, name);
  icon->setPixmap(picture);
  icon->setGeometry(QRect(at, QSize(22, 22)));
  return icon;
}
}  // namespace

void ShapeDialog(QDialog* dialog, int width, int height, const QColor& top, const QColor& bottom) {
  RemoveTitleBarButtons(dialog);
  FixClientSize(dialog, width, height);
  PaintClientGround(dialog, top, bottom);
}

QPushButton* MakePlannerButton(QWidget* parent, const QString& name, const QString& text,
                               QRect place) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setFont(DesignFont(QStringLiteral("Verdana"), 12));
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(place);
  return button;
}

BookingDialog::BookingDialog(QWidget* owner, const QString& objectName, const QString& caption)
    : OnDemandWindow(owner, objectName, caption) {}

// Siblings created later lie on top, so the rectangle is made first, then the field and the
// pictures; in the opposite order it would cover them.
void BookingDialog::addBookingField(QWidget* parent, QRect frame, QRect field, QPoint copy,
                                    QPoint eraser) {
  // Always shown, whether the field has the focus or not.
  auto* effPrenotazione = new QFrame(parent);
  effPrenotazione->setObjectName(QStringLiteral("effPrenotazione"));
  effPrenotazione->setGeometry(frame);
  effPrenotazione->setStyleSheet(
      QStringLiteral("QFrame { background: #FEFEC0; border: 2px solid qlineargradient(x1:0, "
                     "y1:0, x2:0, y2:1, stop:0 #FFFF00, stop:1 #FFFFFF); }"));
  txtPrenotazione_ = new QLineEdit(parent);
  txtPrenotazione_->setObjectName(QStringLiteral("txtPrenotazione"));
  txtPrenotazione_->setGeometry(field);
  txtPrenotazione_->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  LimitInsertions(txtPrenotazione_, 50);
  connect(MakeIcon(parent, QStringLiteral("cmdClipboard"), true, copy), &ClickableLabel::clicked,
          this, &BookingDialog::cmdClipboardClick);
  connect(MakeIcon(parent, QStringLiteral("cmdCancella"), false, eraser), &ClickableLabel::clicked,
          this, &BookingDialog::cmdCancellaClick);
}

void BookingDialog::addButtons(QRect cancel, QRect apply) {
  QPushButton* btnAnnulla =
      MakePlannerButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), cancel);
  QPushButton* btnChiudi = MakePlannerButton(this, QStringLiteral("btnChiudi"),
                                             QStringLiteral("Applica e chiudi"), apply);
  // Tab goes from the text to "Applica e chiudi" and then to "Annulla". Without these calls
  // "Annulla", created first, would come before it.
  setTabOrder(txtPrenotazione_, btnChiudi);
  setTabOrder(btnChiudi, btnAnnulla);
  connect(btnChiudi, &QPushButton::clicked, this, &BookingDialog::btnChiudiClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &BookingDialog::btnAnnullaClick);
}

void BookingDialog::FormShow() { txtPrenotazione_->setFocus(); }

// Empties the field only; the board keeps its booking until btnChiudiClick writes to it.
void BookingDialog::cmdCancellaClick() {
  txtPrenotazione_->clear();
  txtPrenotazione_->setFocus();
}

void BookingDialog::cmdClipboardClick() {
  // The trimming serves the test alone. Three spaces count as empty and leave the clipboard as it
  // was, whereas " ABC " is copied with its spaces.
  if (Trim(txtPrenotazione_->text()).isEmpty()) {
    WarningBox(
        this, QStringLiteral(
                  "Attenzione: il campo di testo non contiene nessun dato da copiare in memoria."));
    txtPrenotazione_->setFocus();
    return;
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  clipboard->setText(txtPrenotazione_->text());
  InfoBox(this, QStringLiteral("Il contenuto del campo di testo è stato copiato in memoria."));
}

void BookingDialog::btnAnnullaClick() { close(); }
