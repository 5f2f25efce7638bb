/*
 * Two constants drive a FinderWindow: a step that asks for the year of the reservation archive,
 * and a setup that lists that year's reservations and says which contract edits a chosen one
 * fills. The copying is therefore a table of pairs, with the contract editor's edit on the left
 * and the reservation's fields on the right.
 */
#include "contracts/frm_imp_prenotazioni.h"

#include "common/ui/format_settings.h"
#include "contracts/contract_record.h"
#include "reservations/reservation_lines.h"
#include "reservations/reservation_record.h"

namespace {

// kSetup stores the address of this step, so it must be defined first and live as long as the
// setup does.
const FinderYearStep kYear{
    .extension = kReservationExtension,
    .title = "Importa dati da archivio annuale prenotazioni.",
    .notices =
        {
            "Utilizzare questo ambiente per compilare il documento attingendo i dati da una "
            "prenotazione.",
            "Indicare l'anno solare e premere Apri.",
            "N.B. Ciascun documento può importare i dati da una sola prenotazione.",
        },
    .noticeNames = {"lblInfo01", "lblInfoAnno", "lblInfo02"},
};

// The records come from this window's own year file, so the reservation year is picked here and
// need not be the contract's. An edit without a pair in .values is not filled by this table. As an
// example of a joined value, Marca "Fiat" and Modello "Panda" put "Fiat Panda" into txtMarca.
const ResultListSetup kSetup{
    .objectName = "frmImpPrenotazioni",
    .caption = " Importa dati da archivio annuale prenotazioni",
    .source = ArchiveSource::OwnYearFile(TPrenotazioneRecord),
    .line = ReservationListLine(),
    .printTitle = "Riepilogo prenotazione veicoli",
    // Dates and times as the reservation stored them; the contract keeps make and model in one.
    .copies = {{.tag = "contrattinsc",
                .window = kContractEditor,
                .values =
                    {
                        {"txtDataInizio", {Named("DataRit")}},
                        {"txtOraInizio", {Named("OraRit")}},
                        {"txtDataFine", {Named("DataRic")}},
                        {"txtOraFine", {Named("OraRic")}},
                        {"txtVeicolo", {Named("Veicolo")}},
                        {"txtMarca", {Named("Marca"), Fixed(" "), Named("Modello")}},
                        {"txtColore", {Named("Colore")}},
                        {"txtAlimentazione", {Named("Alimentazione")}},
                        {"txtTarga", {Named("Targa")}},
                        {"txtPosti", {Named("Posti")}},
                        {"txtCliente", {Named("Cliente")}},
                        {"txtCodFisc", {Named("CodFisc")}},
                        {"txtRecapito", {Named("Recapito")}},
                        {"txtSedeRit", {Named("SedeRit")}},
                        {"txtSedeRic", {Named("SedeRic")}},
                    }}},
    .criteria = ReservationCriteria(),
    .yearStep = &kYear,
    .headerPicture = "lista_imp_prenotazioni",
    .countLine = true,
};

}  // namespace

TfrmImpPrenotazioni::TfrmImpPrenotazioni(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
