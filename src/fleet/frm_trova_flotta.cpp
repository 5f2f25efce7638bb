/*
 * Searches the fleet archive and passes the chosen vehicle to the window that asked for it. The
 * caller's tag selects one entry of the copies in kSetup: the fleet editor gets the complete
 * record through LoadIntoArchiveEditor, while the other windows get a fixed set of values written
 * into named components. The searching and copying are left to FinderWindow. A new caller needs
 * its own tag and entry here, and must open the finder with exactly that tag.
 */
#include "fleet/frm_trova_flotta.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "fleet/vehicle_list_line.h"
#include "fleet/vehicle_record.h"

namespace {

using enum CriterionColumn;

// In the copies, a name such as txtTarga is a component of the destination window; in the criteria
// the same name is a box of this finder, followed by its caption and the record field it searches.
// The schedule gets the owner's data, the bookings the seats, the contract the accessories and
// seats. In the result line the notes start after 30 + 9 + 12 + 2 + 25 + 7 + 15 + 2 = 102
// characters.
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
    // Down the left column, then down the right one.
    .criteria =
        {
            {"txtVeicolo", "Tipo veicolo:", "Veicolo", nullptr, {1, Left}},
            {"txtAlimentazione", "Alimentazione:", "Alimentazione", nullptr, {2, Left}},
            {"txtMarca", "Marca:", "Marca", nullptr, {3, Left}},
            {"txtModello", "Modello:", "Modello", nullptr, {4, Left}},
            {"txtTarga", "Targa:", "Targa", nullptr, {5, Left}},
            {"txtTelaio", "Telaio:", "Telaio", nullptr, {1, Right}},
            {"txtConducente", "Proprietario o responsabile:", "Conducente", nullptr, {2, Right}},
            {"txtCodFisc", "Codice fiscale:", "CodFisc", nullptr, {3, Right}},
            {"txtIncidenti", "Incidenti subiti:", "Incidenti", nullptr, {4, Right}},
            {"txtNote", "Note:", "Note", nullptr, {5, Right}},
        },
    .headerPicture = "lista_trova_flotta",
    .countLine = true,
};

}  // namespace

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget* owner) : FinderWindow(owner, kSetup) {
  // Runs after the base class has been constructed with kSetup.
  ApplyFormatSettings();
}
