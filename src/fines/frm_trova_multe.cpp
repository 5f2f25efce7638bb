/*
 * Configures the search for stored fines as data for FinderWindow: the archive, the line format
 * shared with the pending list, ten criteria and the way a chosen fine goes back. The chosen
 * record is loaded whole into the fine editor.
 */
#include "fines/frm_trova_multe.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "fines/fine_list_line.h"
#include "fines/fine_record.h"

namespace {

using enum CriterionColumn;

// A criterion gives its component, caption, record field, highlight frame and place as row and
// column. txtCodFisc comes sixth in the ring and so opens the right column at {1, Right};
// txtEnteVerb is third but keeps frame effCampo09. The tag must equal the one the fine editor
// passes.
const ResultListSetup kSetup{
    .objectName = "frmTrovaMulte",
    .caption = " Trova ricorsi contro multe in archivio",
    .source = ArchiveSource::ProgramFile(kFineArchive, TMultaRecord),
    .line = FineLineColumns(),
    .printTitle = "Riepilogo Ricorsi contro Multe",
    .copies = {{.tag = "multe", .window = kFineEditor, .loadRecord = &LoadIntoArchiveEditor}},
    // Down the left column, then down the right one. The highlight frames keep the numbers they
    // were drawn with, not the order of the ring.
    .criteria =
        {
            {"txtNumVerb", "Verbale n.", "NumVerb", "effCampo01", {1, Left}},
            {"txtDataVerb", "Data verbale:", "DataVerb", "effCampo02", {2, Left}},
            {"txtEnteVerb", "Ente emittente:", "EnteVerb", "effCampo09", {3, Left}},
            {"txtAgente", "Agente accertatore:", "Agente", "effCampo10", {4, Left}},
            {"txtCliente", "Cliente responsabile:", "Cliente", "effCampo05", {5, Left}},
            {"txtCodFisc", "Codice fiscale Cliente:", "CodFisc", "effCampo06", {1, Right}},
            {"txtTarga", "Targa veicolo:", "Targa", "effCampo07", {2, Right}},
            {"txtInfrazione", "Infrazione:", "Infrazione", "effCampo08", {3, Right}},
            {"txtArticolo", "Articolo violato:", "Articolo", "effCampo03", {4, Right}},
            {"txtEsito", "Esito ricorso:", "Esito", "effCampo04", {5, Right}},
        },
    .clientSize = {862, 560},
    .headerPicture = "lista_trova_multe",
    .countLine = true,
    .hintColour = Qt::red,
};

}  // namespace

TfrmTrovaMulte::TfrmTrovaMulte(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
