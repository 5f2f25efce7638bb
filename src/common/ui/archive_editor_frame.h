#pragma once
// An archive editor's window: the editor frame (help, exit, way back to the main menu) with
// the record command set bound to its designed commands.
#include <memory>

#include "common/ui/module_frame.h"
#include "common/ui/record_editor.h"

class ArchiveEditorFrame : public EditorFrame {
  Q_OBJECT
 public:
  using EditorFrame::EditorFrame;
  ~ArchiveEditorFrame() override;

  // The card's commands and record buffer; finders and lists load a chosen record through it.
  RecordEditor& editor() { return *editor_; }

 public slots:
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  // A document editor proposes its number before the card is emptied.
  virtual void cmdNuovoClick();
  void cmdSalvaClick();
  void cmdDuplicaClick();

 protected:
  // Makes the command set once the card's components exist, and binds the arrows, "Nuovo",
  // "Salva" and (where the window has it) "Duplica" to it.
  void AttachEditor(RecordEditorConfig config);
  // The remembered header fields are read before the window's own show, and those changed
  // since are written when it closes; a failed write has been reported, and the window closes
  // all the same.
  void showEvent(QShowEvent* event) override;
  void FormClose() override;

 private:
  std::unique_ptr<RecordEditor> editor_;
  RememberedFields remembered_;
  // What the remembered fields showed when last read: closing writes only what changed since.
  QStringList rememberedShown_;
};

// A record that a finder or a list chose, shown in the archive editor `window` as its stored
// card with its position (`index` zero-based), so that the editor's next save overwrites it.
// The loader of the copy tables that hand the editor the whole record.
void LoadIntoArchiveEditor(QWidget* window, const QByteArray& record, qint64 index);
