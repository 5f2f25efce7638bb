/*
 * Sets up the shared list of flagged records for the pending quotes.
 */
#include "quotes/frm_sospesi.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "quotes/quote_list_line.h"
#include "quotes/quote_record.h"

namespace {

// "Saldata" is the flag that the editor's chkSaldata shows as "in sospeso", so for quotes a set
// flag means pending. The target window is named by the editor's object name and must follow it.
const ResultListSetup kSetup{
    .objectName = "frmSospesi",
    .caption = " Riepilogo preventivi in sospeso",
    .source = ArchiveSource::YearFileOf("frmPreventivi", TPreventivoRecord),
    .line = QuoteListLine(),
    .printTitle = "Riepilogo preventivi in sospeso",
    // No caller tag: the chosen quote always goes to the editor.
    .copies = {{.tag = nullptr, .window = "frmPreventivi", .loadRecord = &LoadIntoArchiveEditor}},
    .flag = "Saldata",
    .fileOrder = true,
    .headerPicture = "lista_sospesi",
};

}  // namespace

TfrmSospesi::TfrmSospesi(QWidget* owner) : FlaggedListWindow(owner, kSetup) {
  ApplyFormatSettings();
}
