/*
 * Supplies the finder window with its constant setup: where the reservations are read from, how a
 * line looks, what can be searched and where a chosen record goes.
 */
#include "reservations/frm_trova_prenotazioni.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "reservations/reservation_lines.h"
#include "reservations/reservation_record.h"

namespace {

// Line and criteria come from the shared reservation definitions, so a change there also reaches
// the other windows that use them.
const ResultListSetup kSetup{
    .objectName = "frmTrovaPrenotazioni",
    .caption = " Trova prenotazioni veicoli in archivio",
    .source = ArchiveSource::YearFileOf(kReservationEditor, TPrenotazioneRecord),
    .line = ReservationListLine(),
    .printTitle = "Riepilogo prenotazioni veicoli",
    .copies =
        {
            // The editor takes the whole reservation, with its position.
            {.tag = "prenotazioni",
             .window = kReservationEditor,
             .loadRecord = &LoadIntoArchiveEditor},
        },
    .criteria = ReservationCriteria(),
    .headerPicture = "lista_trova_prenotazioni",
    .countLine = true,
};

}  // namespace

TfrmTrovaPrenotazioni::TfrmTrovaPrenotazioni(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
