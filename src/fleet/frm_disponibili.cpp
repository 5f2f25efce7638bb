/*
 * Lists the vehicles whose Disponibile field is set and hands a chosen one to the fleet editor;
 * kSetup describes the list and FlaggedListWindow does the work.
 */
#include "fleet/frm_disponibili.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "fleet/vehicle_list_line.h"
#include "fleet/vehicle_record.h"

namespace {

// The flag is a record field name and must match its entry in kVehicleFields.
const ResultListSetup kSetup{
    .objectName = "frmDisponibili",
    .caption = " Riepilogo veicoli disponibili",
    .source = ArchiveSource::ProgramFile(kVehicleArchive, TAutomezzoRecord),
    .line = VehicleListLine(),
    .printTitle = "Riepilogo veicoli disponibili",
    // No caller tag: the chosen vehicle always goes to the editor.
    .copies = {{.tag = nullptr, .window = "frmFlotta", .loadRecord = &LoadIntoArchiveEditor}},
    .flag = "Disponibile",
    .headerPicture = "lista_disponibili",
};

}  // namespace

TfrmDisponibili::TfrmDisponibili(QWidget* owner) : FlaggedListWindow(owner, kSetup) {
  ApplyFormatSettings();
}
