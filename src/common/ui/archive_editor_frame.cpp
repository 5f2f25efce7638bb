/*
 * Ties an editor window's named buttons to slots that hand each click to the record editor.
 * AttachEditor has to run before any click or use of editor(), since the record editor does not
 * exist until then. The remembered fields are read at show, and that reading is handed back at
 * close for comparison.
 */
#include "common/ui/archive_editor_frame.h"

#include <QShowEvent>

#include "common/ui/editor_layout.h"
#include "common/ui/windows.h"

ArchiveEditorFrame::~ArchiveEditorFrame() = default;

void ArchiveEditorFrame::AttachEditor(RecordEditorConfig config) {
  // Copied before the next line moves config away, after which its fields could be empty.
  remembered_ = config.remembered;
  editor_ = std::make_unique<RecordEditor>(this, std::move(config));
  static const ClickHandler<ArchiveEditorFrame> kCommands[] = {
      {"cmdPrimo", &ArchiveEditorFrame::cmdPrimoClick},
      {"cmdIndietro", &ArchiveEditorFrame::cmdIndietroClick},
      {"cmdAvanti", &ArchiveEditorFrame::cmdAvantiClick},
      {"cmdUltimo", &ArchiveEditorFrame::cmdUltimoClick},
      {"cmdNuovo", &ArchiveEditorFrame::cmdNuovoClick},
      {"cmdSalva", &ArchiveEditorFrame::cmdSalvaClick},
  };
  BindClicks(this, kCommands);
  if (OwnComponent<QWidget>(this, QStringLiteral("cmdDuplica"))) {
    static const ClickHandler<ArchiveEditorFrame> kDuplicate[] = {
        {"cmdDuplica", &ArchiveEditorFrame::cmdDuplicaClick}};
    BindClicks(this, kDuplicate);
  }
}

void ArchiveEditorFrame::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, such as a restore from minimised; reading
  // again then would replace the first reading and hide edits made since.
  if (!event->spontaneous() && !remembered_.fields.empty())
    rememberedShown_ = ReadRememberedFields(this, remembered_);
  EditorFrame::showEvent(event);
}

void ArchiveEditorFrame::FormClose() {
  if (!remembered_.fields.empty()) WriteRememberedFields(this, remembered_, rememberedShown_);
  EditorFrame::FormClose();
}

void ArchiveEditorFrame::cmdPrimoClick() { editor_->first(); }
void ArchiveEditorFrame::cmdIndietroClick() { editor_->previous(); }
void ArchiveEditorFrame::cmdAvantiClick() { editor_->next(); }
void ArchiveEditorFrame::cmdUltimoClick() { editor_->last(); }
void ArchiveEditorFrame::cmdNuovoClick() { editor_->newCard(); }
void ArchiveEditorFrame::cmdSalvaClick() { editor_->save(); }
void ArchiveEditorFrame::cmdDuplicaClick() { editor_->duplicate(); }

void LoadIntoArchiveEditor(QWidget* window, const QByteArray& record, qint64 index) {
  // The cast gives null for a null window or one of another class, and nothing is loaded.
  if (auto* editor = qobject_cast<ArchiveEditorFrame*>(window))
    editor->editor().showStored(record, index);
}
