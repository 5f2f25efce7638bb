#include "fleet/frm_trova_flotta.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "fleet/vehicle_list_line.h"
#include "fleet/vehicle_record.h"

namespace {

const ResultListSetup kSetup{
    .objectName = "frmTrovaFlotta",
    .caption = " Trova automezzi in archivio",
    .source = ArchiveSource::ProgramFile(kVehicleArchive, TAutomezzoRecord),
    .line = VehicleListLine(),
    .printTitle = "Riepilogo parco automezzi",
    .copies =
        {
            // The fleet editor takes the whole card, with its position.
            {.tag = "flotta", .window = "frmFlotta", .loadRecord = &LoadIntoArchiveEditor},
            // The maintenance schedule writes its tag in lower case.
            {.tag = "scadenzario",
             .window = "frmScadenzario",
             .values = {{"txtVeicolo", {Named("Veicolo")}},
                        {"txtMarca", {Named("Marca")}},
                        {"txtModello", {Named("Modello")}},
                        {"txtColore", {Named("Colore")}},
                        {"txtAlimentazione", {Named("Alimentazione")}},
                        {"txtTarga", {Named("Targa")}},
                        {"txtConducente", {Named("Conducente")}},
                        {"txtCodFisc", {Named("CodFisc")}},
                        {"txtRecapito", {Named("Recapito")}}}},
            {.tag = "prenotazioni",
             .window = "frmPrenotazioni",
             .values = {{"txtVeicolo", {Named("Veicolo")}},
                        {"txtMarca", {Named("Marca")}},
                        {"txtModello", {Named("Modello")}},
                        {"txtColore", {Named("Colore")}},
                        {"txtAlimentazione", {Named("Alimentazione")}},
                        {"txtTarga", {Named("Targa")}},
                        {"txtPosti", {Named("Posti")}}}},
            // The contract keeps make and model in one field.
            {.tag = "contrattinsc",
             .window = "frmContrattiNSC",
             .values = {{"txtVeicolo", {Named("Veicolo")}},
                        {"txtMarca", {Named("Marca"), Fixed(" "), Named("Modello")}},
                        {"txtColore", {Named("Colore")}},
                        {"txtAlimentazione", {Named("Alimentazione")}},
                        {"txtImpianti", {Named("Impianti")}},
                        {"txtTarga", {Named("Targa")}},
                        {"txtPosti", {Named("Posti")}}}},
        },
    .criteria =
        {
            {"txtVeicolo", "Tipo veicolo:", "Veicolo"},
            {"txtAlimentazione", "Alimentazione:", "Alimentazione"},
            {"txtMarca", "Marca:", "Marca"},
            {"txtModello", "Modello:", "Modello"},
            {"txtTarga", "Targa:", "Targa"},
            {"txtTelaio", "Telaio:", "Telaio"},
            {"txtConducente", "Proprietario o responsabile:", "Conducente"},
            {"txtCodFisc", "Codice fiscale:", "CodFisc"},
            {"txtIncidenti", "Incidenti subiti:", "Incidenti"},
            {"txtNote", "Note:", "Note"},
        },
    .headerPicture = "lista_trova_flotta",
    .countLine = true,
};

}  // namespace

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
