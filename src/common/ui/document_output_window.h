#pragma once
// The small windows that print, preview or export to PDF a document filled from an editor's
// components as they stand (quotes, transport documents): a picture explaining the step,
// "Annulla" and the action button `btnStampa`. The firm's logo "Logo.bmp" is loaded when the
// window shows, the built-in picture standing in for a missing or unreadable one.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "common/pdf_writer.h"
#include "common/ui/firm_logo.h"
#include "common/ui/windows.h"

class Report;

enum class DocumentEnding { Print, Preview, Pdf };

struct DocumentOutputSetup {
  const char* objectName;
  const char* caption;
  const char* action;  // the action button's text
  DocumentEnding ending;
  QSize client;
  const char* heading;      // what the explanatory picture says
  const char* explanation;
  const char* reportFile;   // the template, under forms/reports/
  // Fills the template from the editor's components; `logo` is the picture for its logo box.
  std::function<void(Report& report, const QImage& logo)> fill;
  const char* pdfFile = nullptr;  // in the program's folder
  PdfInfo pdfInfo;
  void (*open)(const QString& target) = nullptr;
};

class DocumentOutputWindow : public OnDemandWindow {
  Q_OBJECT
 public:
  DocumentOutputWindow(QWidget* owner, const DocumentOutputSetup& setup);
  const QImage& logo() const { return logo_; }

 public slots:
  void btnStampaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;

 private:
  const DocumentOutputSetup& setup_;
  QImage logo_;
};
