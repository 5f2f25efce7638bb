/*
 * Exports the transport documents of the year open in frmDDT to a spreadsheet. The set-up joins
 * that year's file, read through TDdtRecord, with the column titles, and the shared ExportWindow
 * does the work.
 */
#include "transport_docs/frm_exp_ddt.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/document_export.h"
#include "transport_docs/ddt_record.h"

namespace {

// The source names the editor window instead of a fixed file, so the export follows the editor's
// year.
const ExportWindowSetup kSetup{
    .objectName = "frmExpDDT",
    .caption = " Esporta archivio Documenti di Trasporto in Microsoft Excel",
    .source = ArchiveSource::YearFileOf("frmDDT", TDdtRecord),
    .fileName = "DDT.xls",
    .sheetName = "Riepilogo DDT",
    .columns = DocumentExportColumns({.number = "DDT n.",
                                      .total = "TOTALE NDC",
                                      .totalInFile = "TOTALE DDT",
                                      .flag = "Consegnato"}),
    .open = &TMisc::Open,
};

}  // namespace

TfrmExpDDT::TfrmExpDDT(QWidget* owner) : ExportWindow(owner, kSetup) {}

void TfrmExpDDT::cmdGuidaClick() { ShowHelp(this, HelpTopics::ExpDdt); }
