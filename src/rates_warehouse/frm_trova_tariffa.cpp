/*
 * Describes the rate finder as one setup table and passes it to FinderWindow, which runs it. The
 * table ties the rate archive to its list line and search boxes, and states what each destination
 * window receives. Record fields are referred to by their names in kRateFields, so a field renamed
 * there has to be renamed here too.
 */
#include "rates_warehouse/frm_trova_tariffa.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "rates_warehouse/rate_list_lines.h"
#include "rates_warehouse/rate_record.h"

namespace {

using enum CriterionColumn;

// Each criterion gives its box, caption, record field, a second component and its cell as row and
// column. The "effCampo" numbers don't follow the cells: "Codice" is in row 3 on the left but has
// "effCampo09". When moving a box, change the cell and leave its names paired as they are.
const ResultListSetup kSetup{
    .objectName = "frmTrovaTariffa",
    .caption = " Trova tariffe in archivio",
    .source = ArchiveSource::ProgramFile(kRateArchive, TTariffaRecord),
    .line = RateListLine(),
    .printTitle = "Riepilogo tariffario",
    .copies =
        {
            // The rate editor takes the whole card, with its position.
            {.tag = "tariffario", .window = "frmTariffario", .loadRecord = &LoadIntoArchiveEditor},
            // The texts go as they are: the contract's own rules apply when it is edited.
            {.tag = "contrattinsc",
             .window = "frmContrattiNSC",
             .values = {{"txtTariffa", {Named("Tariffa")}},
                        {"txtConteggio", {Named("Conteggio")}},
                        {"txtEccedenza", {Named("Eccedenza")}},
                        {"txtImporto", {Named("Importo")}},
                        {"txtCauzione", {Named("Cauzione")}},
                        {"txtAssicurazioni", {Named("Assicurazioni")}}}},
        },
    // Down the left column, then down the right one.
    .criteria =
        {
            {"txtTariffa", "Tariffa:", "Tariffa", "effCampo01", {1, Left}},
            {"txtDescrizione", "Descrizione:", "Descrizione", "effCampo02", {2, Left}},
            {"txtCodice", "Codice:", "Codice", "effCampo09", {3, Left}},
            {"txtConteggio", "Criterio conteggio:", "Conteggio", "effCampo10", {4, Left}},
            {"txtVeicolo", "Tipo veicolo:", "Veicolo", "effCampo05", {5, Left}},
            {"txtClasse", "Classe:", "Classe", "effCampo06", {1, Right}},
            {"txtAlimentazione", "Alimentazione:", "Alimentazione", "effCampo07", {2, Right}},
            {"txtPatente", "Patente:", "Patente", "effCampo08", {3, Right}},
            {"txtListino", "Listino appartenenza:", "Listino", "effCampo03", {4, Right}},
            {"txtNote", "Note:", "Note", "effCampo04", {5, Right}},
        },
    .clientSize = {862, 560},
    .headerPicture = "lista_trova_tariffa",
    .countLine = true,
};

}  // namespace

// The setup goes to the base class first; the format settings follow.
TfrmTrovaTariffa::TfrmTrovaTariffa(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
