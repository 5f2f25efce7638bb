/*
 * Sets up the export of the reservations: the archive is that of the year open in the reservation
 * editor, and ReservationGridRow supplies the columns. The shared ExportWindow does the work; only
 * the help topic is chosen here.
 */
#include "reservations/frm_exp_prenotazioni.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "reservations/reservation_lines.h"
#include "reservations/reservation_record.h"

namespace {

const ExportWindowSetup kSetup{
    .objectName = "frmExpPrenotazioni",
    .caption = " Esporta archivio prenotazioni veicoli",
    .source = ArchiveSource::YearFileOf(kReservationEditor, TPrenotazioneRecord),
    .fileName = kReservationSheetFile,
    .sheetName = kReservationSheetName,
    .columns = ReservationGridRow(),
    .open = &TMisc::Open,
    .hand = true,
};

}  // namespace

TfrmExpPrenotazioni::TfrmExpPrenotazioni(QWidget* owner) : ExportWindow(owner, kSetup) {}

void TfrmExpPrenotazioni::cmdGuidaClick() { ShowHelp(this, HelpTopics::ExpPrenotazioni); }
