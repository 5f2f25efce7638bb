/*
 * Sets up the list of pending appeals: the shared flagged list reads the fine archive by its
 * "Sospeso" field and shows each line in the finder's format.
 */
#include "fines/frm_sospeso.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "fines/fine_list_line.h"
#include "fines/fine_record.h"

namespace {

// .flag must name a field of TMultaRecord. The copy entry loads the whole record, not single
// values.
const ResultListSetup kSetup{
    .objectName = "frmSospeso",
    .caption = " Riepilogo ricorsi in sospeso",
    .source = ArchiveSource::ProgramFile(kFineArchive, TMultaRecord),
    .line = FineLineColumns(),
    .printTitle = "Riepilogo ricorsi in sospeso",
    // No caller tag: the chosen fine always goes to the editor.
    .copies = {{.tag = nullptr, .window = kFineEditor, .loadRecord = &LoadIntoArchiveEditor}},
    .flag = "Sospeso",
    .clientSize = {862, 560},
    .headerPicture = "lista_sospeso",
    .hintColour = Qt::red,
};

}  // namespace

TfrmSospeso::TfrmSospeso(QWidget* owner) : FlaggedListWindow(owner, kSetup) {
  ApplyFormatSettings();
}
