/*
 * Sets up the shared export window for the quotes' archive and gives it its own help topic.
 */
#include "quotes/frm_exp_preventivi.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/document_export.h"
#include "quotes/quote_record.h"

namespace {

// The source is tied to the editor by its object name, "frmPreventivi", and to the record layout
// that the editor also uses, so a change to either must be made here too.
const ExportWindowSetup kSetup{
    .objectName = "frmExpPreventivi",
    .caption = " Esporta archivio preventivi in Microsoft Excel",
    .source = ArchiveSource::YearFileOf("frmPreventivi", TPreventivoRecord),
    .fileName = "Preventivi.xls",
    .sheetName = "Riepilogo annuale preventivi",
    .columns = DocumentExportColumns({.number = "Preventivo n.",
                                      .total = "TOTALE PREVENTIVO",
                                      .totalInFile = nullptr,
                                      .flag = "In sospeso"}),
    .open = &TMisc::Open,
};

}  // namespace

TfrmExpPreventivi::TfrmExpPreventivi(QWidget* owner) : ExportWindow(owner, kSetup) {}

void TfrmExpPreventivi::cmdGuidaClick() { ShowHelp(this, HelpTopics::ExpPreventivi); }
