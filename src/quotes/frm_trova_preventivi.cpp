/*
 * Describes the quote finder as data and hands it to the shared finder window, which does the
 * searching and listing. Opening a result goes through LoadIntoArchiveEditor into the window
 * frmPreventivi.
 */
#include "quotes/frm_trova_preventivi.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/document_lists.h"
#include "common/ui/format_settings.h"
#include "quotes/quote_list_line.h"
#include "quotes/quote_record.h"

namespace {

// The rows use QuoteListLine, the layout shared with the pending list, so a change there shows in
// both.
const ResultListSetup kSetup{
    .objectName = "frmTrovaPreventivi",
    .caption = " Trova preventivi in archivio",
    .source = ArchiveSource::YearFileOf("frmPreventivi", TPreventivoRecord),
    .line = QuoteListLine(),
    .printTitle = "Riepilogo preventivi emessi",
    .copies = {{.tag = "preventivi",
                .window = "frmPreventivi",
                .loadRecord = &LoadIntoArchiveEditor}},
    .criteria = DocumentFinderCriteria("Preventivo n."),
    .countText = "Il presente elenco contiene %1 schede.",
    .headerPicture = "lista_trova_preventivi",
    .countLine = true,
    .titleLabels = "lblCampo",
};

}  // namespace

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
