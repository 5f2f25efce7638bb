#pragma once
// What the planner's small windows share: a fixed dialog without title-bar buttons, buttons
// that Enter and Escape never press, and the booking text with its copy and clear commands.
#include "common/ui/windows.h"

class QLineEdit;
class QPushButton;

// A fixed client size, no title-bar buttons, on a ground from `top` to `bottom`.
void ShapeDialog(QDialog* dialog, int width, int height, const QColor& top,
                 const QColor& bottom = Qt::white);
// A Verdana button with the hand cursor that Enter does not press.
QPushButton* MakePlannerButton(QWidget* parent, const QString& name, const QString& text,
                               QRect place);

class BookingDialog : public OnDemandWindow {
  Q_OBJECT
 public:
  QLineEdit* txtPrenotazione() const { return txtPrenotazione_; }

 public slots:
  void cmdCancellaClick();
  void cmdClipboardClick();
  void btnAnnullaClick();
  virtual void btnChiudiClick() = 0;

 protected:
  BookingDialog(QWidget* owner, const QString& objectName, const QString& caption);
  void FormShow() override;
  // The booking field (50 characters at most) with the copy and eraser pictures after it, all
  // on the light yellow rectangle `effPrenotazione` at `frame`.
  void addBookingField(QWidget* parent, QRect frame, QRect field, QPoint copy, QPoint eraser);
  // "Annulla" and "Applica e chiudi".
  void addButtons(QRect cancel, QRect apply);

 private:
  QLineEdit* txtPrenotazione_ = nullptr;
};
