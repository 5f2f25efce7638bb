#pragma once
// The small windows that print, preview or export to PDF a document filled from an editor's
// components as they stand (quotes, transport documents): a picture explaining the step (what
// it does, a rule, how to go on), "Annulla" and the action button `btnStampa`. The firm's logo
// "Logo.bmp" is loaded when the window shows, the built-in picture standing in for a missing or
// unreadable one.
#include <QRect>
#include <QSize>

#include "common/ui/document_output.h"
#include "common/ui/firm_logo.h"
#include "common/ui/windows.h"

class QLabel;

using DocumentEnding = OutputEnding;

// Where the parts of an output window stand, as its design draws them.
struct DocumentOutputPlaces {
  QSize client;
  QRect sheet;    // the white sheet `shpSfondo`
  QRect picture;  // the explanatory picture `imgLogo02` on it
  QRect annulla;
  QRect action;
};

struct DocumentOutputSetup {
  const char* objectName;
  const char* caption;
  const char* action;  // the action button's text
  DocumentEnding ending;
  DocumentOutputPlaces places;
  const char* heading;  // what the explanatory picture says
  const char* explanation;
  // Filled from the editor's components; its logo box shows the logo loaded on show.
  const DocumentOutput* document;
};

// One of a document's three output windows, with the caption, action, size and heading that
// the print, preview and PDF windows of every document share; `printHeading` names the
// document on the print window.
DocumentOutputSetup DocumentOutputStep(DocumentEnding ending, const char* objectName,
                                       const char* explanation, const DocumentOutput* document,
                                       const char* printHeading = nullptr);

class DocumentOutputWindow : public OnDemandWindow {
  Q_OBJECT
 public:
  DocumentOutputWindow(QWidget* owner, const DocumentOutputSetup& setup);

 public slots:
  void btnStampaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;

 private:
  const DocumentOutputSetup& setup_;
  // The hidden picture that goes into the document's logo box.
  QLabel* imgLogo_;
};
