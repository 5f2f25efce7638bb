#include "rates_warehouse/frm_trova_tariffa.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "rates_warehouse/rate_list_lines.h"
#include "rates_warehouse/rate_record.h"

namespace {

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
    .criteria =
        {
            {"txtTariffa", "Tariffa:", "Tariffa", "effCampo01"},
            {"txtDescrizione", "Descrizione:", "Descrizione", "effCampo02"},
            {"txtCodice", "Codice:", "Codice", "effCampo09"},
            {"txtConteggio", "Criterio conteggio:", "Conteggio", "effCampo10"},
            {"txtVeicolo", "Tipo veicolo:", "Veicolo", "effCampo05"},
            {"txtClasse", "Classe:", "Classe", "effCampo06"},
            {"txtAlimentazione", "Alimentazione:", "Alimentazione", "effCampo07"},
            {"txtPatente", "Patente:", "Patente", "effCampo08"},
            {"txtListino", "Listino appartenenza:", "Listino", "effCampo03"},
            {"txtNote", "Note:", "Note", "effCampo04"},
        },
    .clientSize = {862, 560},
    .headerPicture = "lista_trova_tariffa",
    .countLine = true,
};

}  // namespace

TfrmTrovaTariffa::TfrmTrovaTariffa(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
