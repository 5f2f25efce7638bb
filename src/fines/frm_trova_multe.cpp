#include "fines/frm_trova_multe.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "fines/fine_list_line.h"
#include "fines/fine_record.h"

namespace {

const ResultListSetup kSetup{
    .objectName = "frmTrovaMulte",
    .caption = " Trova ricorsi contro multe in archivio",
    .source = ArchiveSource::ProgramFile(kFineArchive, TMultaRecord),
    .line = FineLineColumns(),
    .printTitle = "Riepilogo Ricorsi contro Multe",
    .copies = {{.tag = "multe", .window = kFineEditor, .loadRecord = &LoadIntoArchiveEditor}},
    // The highlight frames keep the numbers they were drawn with, not the order of the ring.
    .criteria =
        {
            {"txtNumVerb", "Verbale n.", "NumVerb", "effCampo01"},
            {"txtDataVerb", "Data verbale:", "DataVerb", "effCampo02"},
            {"txtEnteVerb", "Ente emittente:", "EnteVerb", "effCampo09"},
            {"txtAgente", "Agente accertatore:", "Agente", "effCampo10"},
            {"txtCliente", "Cliente responsabile:", "Cliente", "effCampo05"},
            {"txtCodFisc", "Codice fiscale Cliente:", "CodFisc", "effCampo06"},
            {"txtTarga", "Targa veicolo:", "Targa", "effCampo07"},
            {"txtInfrazione", "Infrazione:", "Infrazione", "effCampo08"},
            {"txtArticolo", "Articolo violato:", "Articolo", "effCampo03"},
            {"txtEsito", "Esito ricorso:", "Esito", "effCampo04"},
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
