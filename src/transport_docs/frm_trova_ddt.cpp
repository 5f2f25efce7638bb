/*
 * Configures the finder over the year file of "frmDDT": source, criteria and line layout are data
 * in one constant, which the constructor hands to the base before applying the format settings.
 */
#include "transport_docs/frm_trova_ddt.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/document_lists.h"
#include "common/ui/format_settings.h"
#include "transport_docs/ddt_list_line.h"
#include "transport_docs/ddt_record.h"

namespace {

// Here the copy target has the tag "ddt", the same text as the menu's routeTag. The %1 in
// countText is a placeholder and must survive any rewording.
const ResultListSetup kSetup{
    .objectName = "frmTrovaDDT",
    .caption = " Trova Documenti di Trasporto in archivio",
    .source = ArchiveSource::YearFileOf("frmDDT", TDdtRecord),
    .line = DdtListLine(),
    .printTitle = "Riepilogo Documenti di Trasporto emessi",
    .copies = {{.tag = "ddt", .window = "frmDDT", .loadRecord = &LoadIntoArchiveEditor}},
    .criteria = DocumentFinderCriteria("Documento di Trasporto n."),
    .countText = "Il presente elenco contiene %1 schede.",
    .clientSize = {862, 560},
    .headerPicture = "lista_trova_ddt",
    .countLine = true,
};

}  // namespace

TfrmTrovaDDT::TfrmTrovaDDT(QWidget* owner) : FinderWindow(owner, kSetup) { ApplyFormatSettings(); }
