#pragma once
#include "common/ui/windows.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class ImageButton;
class LinkLabel;

// The help window: one topic's title and text, and the link to the PDF manual.
class TfrmGuida : public OnDemandWindow {
  Q_OBJECT
 public:
  explicit TfrmGuida(QWidget* owner);

  QLabel* lblTitolo;
  QPlainTextEdit* txtGuida;
  QPushButton* btnChiudi;
  ImageButton* imgPDF;
  LinkLabel* lnkWeb;

 public slots:
  void btnChiudiClick();
  void lnkWebClick();
};
