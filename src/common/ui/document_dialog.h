#pragma once
// Pieces of the small document dialogs (contract print, rich-text contract and appeal letter,
// privacy notice, document output, vehicle and transport data): the blue to white background,
// the title picture or the sheet under an instruction line that tells what the dialog does.
#include <QColor>
#include <QRect>
#include <QString>

#include "common/ui/windows.h"

class QFrame;
class QLabel;
class QWidget;

// A fixed dialog of the client size given, without title-bar buttons, on that background, with
// the program's date and number formats.
void ShapeDocumentDialog(QWidget* dialog, int width, int height, const QColor& top = kDialogBlue);

// A title picture named `objectName`, flat white: an icon among the pictures with a heading
// beside it, the rule under them and a short explanation below.
QFrame* MakeTitlePanel(QWidget* parent, const QString& objectName, const QRect& geometry,
                       const QString& icon, const QString& heading, const QString& explanation);

// A white sheet `shpSfondo` at `place` with the instruction line `explanationName` at its top,
// `explanationHeight` high, wrapped; the dialog's other components stand on the sheet below it.
// Returns the instruction line.
QLabel* MakeInstructionSheet(QWidget* dialog, const QRect& place, const QString& explanationName,
                             const QString& explanation, int explanationHeight);

// The rule `shpSepara` of the print windows' pictures: a bar of the documents' blue with a white
// border.
QFrame* MakeSeparatorBar(QWidget* parent, const QRect& place);

// One part of an explained step: its name (none: unnamed), its place in the host, and for a
// picture the picture drawn there. An empty place leaves the part out.
struct StepPart {
  QString name;
  QRect place;
  QString picture;
};

// What a print, preview or PDF window's pictures tell: the heading over a sentence on what the
// step does, the rule, then the instruction to go on; a picture may stand beside the words and
// one beside the instruction. The parts stand on the window, or together in one picture.
struct ExplainedStep {
  QString heading;
  QString sentence;
  QString instruction;
  StepPart picture;  // the one picture that holds the parts; no place: they stand on the window
  StepPart words;    // holds the heading `lblTitolo` over the sentence `lblSpiegazione`
  QRect rule;        // places within the picture, or on the window
  StepPart instructionText;
  StepPart wordsPicture = {};
  StepPart instructionPicture = {};
};

void MakeExplainedStep(QWidget* window, const ExplainedStep& step);

// The small window that writes a rich-text document from the window on screen (the long-form
// contract, the appeal letter): its title panel says what the document is; "Esporta e stampa"
// exports when the caller's tag is the window's own and then closes, whatever the outcome; with
// another tag it does nothing. "Annulla" closes.
struct RtfExportWindowSetup {
  const char* objectName;
  const char* caption;
  const char* panel;  // the title panel's name
  const char* icon;
  const char* heading;
  const char* explanation;
  const char* tag;
  void (*exportDocument)(QWidget* asker);
};

class RtfExportWindow : public OnDemandWindow {
  Q_OBJECT
 public slots:
  void btnStampaClick();
  void btnAnnullaClick();

 protected:
  // `setup` is the window's own table and outlives the window.
  RtfExportWindow(QWidget* owner, const RtfExportWindowSetup& setup);

 private:
  const RtfExportWindowSetup& setup_;
};
