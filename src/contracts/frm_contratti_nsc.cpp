/*
 * Sets up and runs the editor for one year's rental contracts. Tables describe the card, its
 * toolbar, hints, remembered header and required fields; the constructor builds the window from
 * them and hands the record layout to the shared editor, which does the loading and saving. Each
 * showing starts on the year panel, and opening a year there sets the caption and clears the card.
 * Most other commands open further windows, several of them with the tag that marks this editor as
 * the caller, while the count of rental days is worked out here.
 */
#include "contracts/frm_contratti_nsc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <iterator>

#include "common/checks.h"
#include "common/clock.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/text.h"
#include "common/ui/date_order.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/editor_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/record_card_print.h"
#include "common/ui/remembered_fields.h"
#include "common/ui/windows.h"
#include "common/vehicle_choices.h"
#include "contracts/contract_record.h"
#include "contracts/frm_da_saldare.h"
#include "contracts/frm_exp_contratti.h"
#include "contracts/frm_imp_prenotazioni.h"
#include "contracts/frm_privacy.h"
#include "contracts/frm_stampa_contratto_nsc.h"
#include "contracts/frm_stampa_lav.h"
#include "contracts/frm_trova_contratti_nsc.h"
#include "customers/frm_trova_clienti.h"
#include "fleet/frm_trova_flotta.h"
#include "rates_warehouse/frm_trova_tariffa.h"

namespace {

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// Stands alone until a year is opened; btnApriClick then adds " anno " and the year, and FormShow
// puts the bare text back.
const QString kCaption = QStringLiteral(" Movira 4.0 - Contratti di autonoleggio senza conducente");
// One tag serves the windows opened on behalf of this editor, the attachments and the numbering.
// AttachEditor and cmdNumerazioneClick must pass the same one, or the starting number would be set
// under a different tag from the one the contracts are numbered by.
const QString kTag = QStringLiteral("contrattinsc");

// The customer and licence; the vehicle and rate; the rental, its return and the clauses.
const CardSection kSections[] = {
    {"shpSezione01", "bkgSezione01", "icoSezione01", "sez_anagrafica", 4},
    {"shpSezione02", "bkgSezione02", "icoSezione02", "sez_veicolo", 3},
    {"shpSezione03", "bkgSezione03", "icoSezione03", "sez_note", 4},
};

// The choice ends up as plain text in the record and in Art. 7 of the printed contract, so
// rewording an entry changes what new contracts say and leaves the saved ones as they are.
const char* const kRates[] = {"Oraria",      "Giornaliera", "Weekend",
                              "Settimanale", "Mensile",     "Chilometrica"};
// Printed in Art. 11 as the level the vehicle must come back with. The record keeps 20 bytes for
// it, so a new entry must fit in that.
const char* const kFuelLevels[] = {"Riserva", "1/4", "2/4", "3/4", "Pieno"};

constexpr EntryKind kCombo = EntryKind::Combo;

// The fields of the card, one row each, in the order of the Enter ring: component, record
// field, place (caption, section, row, x, width), typing rules, hint.
const EditorField kFieldRows[] = {
    {"txtDitta", "Ditta", {"Ditta autonoleggio:", 0, 0, 0, 366}, {}},
    {"txtNumContratto",
     "NumContratto",
     {"Contratto n.", 0, 0, 425, 146, EntryKind::Edit, true},
     {}},
    {"txtData", "Data", {"Data stipula:", 0, 0, 581, 134, EntryKind::Edit, true}, {}},
    {"txtLuogo", "Luogo", {"Luogo stipula:", 0, 0, 725, 178}, {}},
    {"txtCliente", "Cliente", {"Cognome e nome Cliente:", 0, 1, 0, 268}, {}},
    {"txtSesso",
     "Sesso",
     {"Sesso:", 0, 1, 325, 73, EntryKind::Edit, true},
     {K::EnterOnly, T::Upper}},
    {"txtIndirizzoRes", "IndirizzoRes", {"Indirizzo e numero civico:", 0, 1, 408, 232}, {}},
    {"txtComuneRes", "ComuneRes", {"Comune di residenza:", 0, 1, 649, 178}, {}},
    {"txtProvRes",
     "ProvRes",
     {"Prov.", 0, 1, 837, 71, kCombo},
     {K::EnterOnly, T::UpperTrim, X::UpperTrim}},
    {"txtCapRes", "CapRes", {"CAP:", 0, 2, 0, 85}, {}},
    {"txtCodFisc", "CodFisc", {"Codice fiscale:", 0, 2, 95, 214}, {K::EnterOnly, T::UpperTrim}},
    {"txtRecapito", "Recapito", {"Tel.", 0, 2, 367, 151}, {}},
    {"txtDataNasc", "DataNasc", {"Data di nascita:", 0, 2, 528, 134, EntryKind::Edit, true}, {}},
    {"txtComuneNasc", "ComuneNasc", {"Comune di nascita:", 0, 2, 671, 156}, {}},
    {"txtProvNasc",
     "ProvNasc",
     {"Prov.", 0, 2, 837, 71, kCombo},
     {K::EnterOnly, T::UpperTrim, X::UpperTrim}},
    {"txtTipoPat", "TipoPat", {"Tipo patente:", 0, 3, 0, 110, EntryKind::Edit, true}, {}},
    {"txtNumPat", "NumPat", {"Numero:", 0, 3, 119, 159}, {}},
    {"txtEnteRil", "EnteRil", {"Ente di rilascio:", 0, 3, 288, 158}, {}},
    {"txtDataRil", "DataRil", {"Data di rilascio:", 0, 3, 456, 144, EntryKind::Edit, true}, {}},
    {"txtDataSca", "DataSca", {"Data di scadenza:", 0, 3, 609, 144, EntryKind::Edit, true}, {}},
    {"chkDaSaldare", "DaSaldare", {"Da saldare", 0, 3, 773, 136, EntryKind::CheckBox}},
    {"txtConducente", "Conducente", {"Conducente supplementare:", 1, 0, 0, 402}, {}},
    {"txtVeicolo",
     "Veicolo",
     {"Tipo veicolo locato:", 1, 0, 412, 207, kCombo, false, kVehicleTypes},
     {}},
    {"txtMarca", "Marca", {"Marca e modello:", 1, 0, 629, 226}, {}},
    {"txtColore", "Colore", {"Colore:", 1, 1, 0, 146}, {}},
    {"txtAlimentazione",
     "Alimentazione",
     {"Alimentazione:", 1, 1, 156, 158, kCombo, false, kFuels},
     {}},
    {"txtTarga", "Targa", {"Targa:", 1, 1, 324, 134}, {K::EnterOnly, T::UpperTrim}},
    {"txtPosti", "Posti", {"Posti:", 1, 1, 468, 85}, {}},
    {"txtImpianti", "Impianti", {"Accessori in dotazione:", 1, 1, 563, 346}, {}},
    {"txtTariffa", "Tariffa", {"Tipologia tariffa:", 1, 2, 0, 158, kCombo, false, kRates}, {}},
    {"txtConteggio", "Conteggio", {"Criterio conteggio:", 1, 2, 168, 195}, {}},
    {"txtEccedenza", "Eccedenza", {"Criterio calcolo eccedenza:", 1, 2, 420, 226}, {}},
    {"txtImporto",
     "Importo",
     {"Importo unitario:", 1, 2, 656, 121},
     {K::Amount, T::None, X::Amount}},
    {"txtTotale", "Totale", {"Importo totale:", 1, 2, 787, 122}, {K::Amount, T::None, X::Amount}},
    {"txtDataInizio",
     "DataInizio",
     {"Data inizio:", 2, 0, 0, 122, EntryKind::Edit, true},
     {K::CalendarDate}},
    {"txtOraInizio", "OraInizio", {"Ora inizio:", 2, 0, 132, 85, EntryKind::Edit, true}, {}},
    {"txtSedeRit", "SedeRit", {"Sede ritiro veicolo:", 2, 0, 227, 219}, {}},
    {"txtDataFine",
     "DataFine",
     {"Data fine:", 2, 0, 456, 122, EntryKind::Edit, true},
     {K::CalendarDate}},
    {"txtOraFine", "OraFine", {"Ora fine:", 2, 0, 587, 86, EntryKind::Edit, true}, {}},
    {"txtSedeRic", "SedeRic", {"Sede riconsegna veicolo:", 2, 0, 682, 227}, {}},
    {"txtTotGiorni",
     "TotGiorni",
     {"Totale giorni:", 2, 1, 0, 110, EntryKind::Edit, true},
     {K::Digits}},
    {"txtLivello",
     "Livello",
     {"Livello carburante:", 2, 1, 223, 171, kCombo, false, kFuelLevels},
     {}},
    {"txtKmParte", "KmParte", {"Km partenza:", 2, 1, 403, 159, EntryKind::Edit, true}, {}},
    {"txtKmRientro", "KmRientro", {"Km rientro:", 2, 1, 571, 159, EntryKind::Edit, true}, {}},
    {"txtCauzione",
     "Cauzione",
     {"Importo cauzione:", 2, 1, 740, 169},
     {K::Amount, T::None, X::Amount}},
    {"txtDifetti", "Difetti", {"Difetti veicolo riscontrati al rientro:", 2, 2, 0, 366}, {}},
    {"txtPagamento", "Pagamento", {"Modalità di pagamento:", 2, 2, 375, 317}, {}},
    {"txtForo", "Foro", {"Foro competente:", 2, 2, 702, 207}, {}},
    {"txtAssicurazioni", "Assicurazioni", {"Polizze assicurative e franchigie:", 2, 3, 0, 366}, {}},
    {"txtPrivacy", "Privacy", {"Titolare privacy:", 2, 3, 375, 220}, {}},
    {"txtNote", "Note", {"Note:", 2, 3, 652, 257}, {}},
};
// Joins the rows above with the record layout and with the attachment rows, which are kept apart
// because File01 to Desc03 have no row in this card. The second name of each row has to match a
// field of TContrattoRecord letter for letter, and its section and row numbers count from 0 within
// kSections.
const EditorFields kFields(kFieldRows, TContrattoRecord, kAttachmentRows);

// The third column names the field that the button belongs to. Each of these buttons is found
// again by name in kClicks and in kHints, so a renamed button has to be changed in all three
// tables.
const CardButton kFieldButtons[] = {
    {"btnLogo", "btn_logo", "txtDitta"},
    {"impCliente", nullptr, "txtCliente"},
    {"btnCodFisc", "cmd_verifica", "txtCodFisc"},
    {"impVeicolo", nullptr, "txtMarca"},
    {"impTariffa", nullptr, "txtConteggio"},
    {"cmdCalcola", nullptr, "txtTotGiorni", "Calcola", 80, 5, ButtonLook::Framed},
    {"btnPrivacy", "btn_privacy", "txtPrivacy"},
};

// The toolbar, left to right, the record position between the two pairs of arrows.
const CommandPlace kCommands[] = {
    {"cmdNuovo", "barra_nuovo"},        {"cmdImporta", "barra_importa"},
    {"cmdSalva", "barra_salva"},        {"cmdTrova", "barra_trova"},
    {"cmdFile", "barra_allega"},        {"cmdWord", "barra_word"},
    {"cmdStampa", "barra_stampa"},      {"cmdDaSaldare", "barra_da_saldare"},
    {"cmdPrimo", "cmd_primo"},          {"cmdIndietro", "cmd_indietro"},
    {"lblPosizione", nullptr},          {"cmdAvanti", "cmd_avanti"},
    {"cmdUltimo", "cmd_ultimo"},        {"cmdEsporta", "barra_esporta"},
    {"cmdNumerazione", "barra_numera"}, {"cmdGuida", "barra_guida"},
    {"cmdEsci", "barra_esci"},
};

// cmdGuida and cmdEsci are bound by the editor frame; the arrows, "Nuovo" and "Salva" by the
// record editor.
const ClickHandler<TfrmContrattiNSC> kClicks[] = {
    {"cmdImporta", &TfrmContrattiNSC::cmdImportaClick},
    {"cmdTrova", &TfrmContrattiNSC::cmdTrovaClick},
    {"cmdFile", &TfrmContrattiNSC::cmdFileClick},
    {"cmdWord", &TfrmContrattiNSC::cmdWordClick},
    {"cmdStampa", &TfrmContrattiNSC::cmdStampaClick},
    {"cmdDaSaldare", &TfrmContrattiNSC::cmdDaSaldareClick},
    {"cmdEsporta", &TfrmContrattiNSC::cmdEsportaClick},
    {"cmdNumerazione", &TfrmContrattiNSC::cmdNumerazioneClick},
    {"cmdCalcola", &TfrmContrattiNSC::cmdCalcolaClick},
    {"btnLogo", &TfrmContrattiNSC::btnLogoClick},
    {"impCliente", &TfrmContrattiNSC::impClienteClick},
    {"btnCodFisc", &TfrmContrattiNSC::btnCodFiscClick},
    {"impVeicolo", &TfrmContrattiNSC::impVeicoloClick},
    {"impTariffa", &TfrmContrattiNSC::impTariffaClick},
    {"btnPrivacy", &TfrmContrattiNSC::btnPrivacyClick},
    {"btnApri", &TfrmContrattiNSC::btnApriClick},
    {"imgGuida", &TfrmContrattiNSC::imgGuidaClick},
    {"imgEsci", &TfrmContrattiNSC::imgEsciClick},
};

// The position label, cmdGuida and cmdEsci have no entry here. The component names must match
// those of kCommands and kFieldButtons.
const CommandHint kHints[] = {
    {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo contratto."},
    {"cmdImporta", "Importa i dati dall'archivio annuale delle prenotazioni."},
    {"cmdSalva", "Salva o aggiorna il contratto corrente."},
    {"cmdTrova", "Trova un contratto in archivio."},
    {"cmdFile", "Allega file al contratto corrente."},
    {"cmdWord", "Esporta e stampa il contratto corrente."},
    {"cmdStampa", "Stampa il contratto corrente."},
    {"cmdDaSaldare", "Visualizza il riepilogo dei contratti da saldare."},
    {"cmdPrimo", "Visualizza il primo contratto in archivio."},
    {"cmdIndietro", "Visualizza il contratto precedente in archivio."},
    {"cmdAvanti", "Visualizza il contratto successivo in archivio."},
    {"cmdUltimo", "Visualizza l'ultimo contratto in archivio."},
    {"cmdEsporta", "Esporta i contratti in archivio in un file di Microsoft Excel."},
    {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei contratti."},
    {"btnLogo", "Carica il logo della Ditta emittente."},
    {"impCliente", "Importa i dati dall'archivio anagrafico dei clienti."},
    {"btnCodFisc", "Controlla il codice fiscale."},
    {"impVeicolo", "Importa i dati dal parco automezzi."},
    {"impTariffa", "Importa i dati dal tariffario noleggi."},
    {"cmdCalcola", "Calcola il numero totale dei giorni di noleggio."},
    {"btnPrivacy", "Stampa l'informativa sulla privacy."},
};

// The surfaces around the fields, none of which has a hint of its own. The shp, bkg and ico names
// repeat those in kSections, so a fourth section would add three names here as well.
const char* const kHintReset[] = {
    "panContainer", "shpSezione01", "shpSezione02", "shpSezione03", "bkgSezione01", "bkgSezione02",
    "bkgSezione03", "icoSezione01", "icoSezione02", "icoSezione03", "panControlli", "lblPosizione",
};

// The header fields: the same for most contracts of a firm, remembered from one use of the
// window to the next and kept when the form is emptied.
const RememberedField kHeaderKeys[] = {
    {"Ditta", "txtDitta"},
    {"Luogo", "txtLuogo"},
    {"Sede Ritiro", "txtSedeRit"},
    {"Sede Riconsegna", "txtSedeRic"},
    {"Foro", "txtForo"},
    {"Polizze", "txtAssicurazioni"},
    {"Titolare Privacy", "txtPrivacy"},
};
// The left-hand texts of kHeaderKeys are the keys the values are remembered under; renaming one
// leaves the value kept under the old key unread. Two of the seven fields, the firm and the place,
// are also required for saving, so once remembered they need not be typed for each contract.
const RememberedFields kHeader{"Movira.ini", "Contratti NSC", kHeaderKeys};

// The same three fields that have the amount rules in kFieldRows. This list gives them their zero
// text and right alignment, so a new amount field has to be entered in both places.
const char* const kAmounts[] = {"txtImporto", "txtTotale", "txtCauzione"};

// An emptied contract shows its amounts as zero.
void ShowZeroAmounts(QWidget* window) {
  // The text has the decimal comma of the Italian format. The fields are used without a test for
  // null, so this can run only once the panel with all three of them has been built.
  for (const char* name : kAmounts)
    OwnComponent<QLineEdit>(window, QString::fromUtf8(name))->setText(QStringLiteral("0,00"));
}

// Gives the `accepts` member of the date row below a plain function taking one text.
bool IsDateText(const QString& text) { return IsValidDate(text); }

// The date has two rows: the first asks for a date at all, the second for one that exists. An
// empty field belongs to the first message, while "31/02/2024" gets past it and is turned down by
// IsDateText with the second. The rows follow the order of the fields on the card.
const RequiredField kRequired[] = {
    {"txtDitta",
     "Attenzione: per salvare la scheda è necessario indicare la denominazione della propria "
     "Ditta di autonoleggio."},
    {"txtNumContratto",
     "Attenzione: per salvare la scheda è necessario indicare il numero del "
     "contratto."},
    {"txtData",
     "Attenzione: per salvare la scheda è necessario indicare la data di stipula del "
     "contratto."},
    {.component = "txtData",
     .message =
         "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
         "indicare una data valida nel formato gg/mm/anno.",
     .box = BoxKind::Warning,
     .accepts = &IsDateText},
    {"txtLuogo",
     "Attenzione: per salvare la scheda è necessario indicare il luogo di stipula "
     "del contratto."},
    {"txtCliente",
     "Attenzione: per salvare la scheda è necessario indicare il nome del "
     "Cliente."},
};

// Holds the parts of the setup that are the same for each window. The date picker is missing
// because it needs the window itself; the constructor adds it to a copy.
const EditorPanelSetup kPanel{
    .card = {kToolbarCardArea, kSections, kFieldButtons},
    .commands = kCommands,
    .idleText = "Pronto per inserire una nuova scheda...",
    .hints = kHints,
    .hintReset = kHintReset,
    .fields = kFields,
    .placement = CommandPlacement::Toolbar,
};

}  // namespace

// The contract form is drawn a pixel narrower than the other editors.
TfrmContrattiNSC::TfrmContrattiNSC()
    : ArchiveEditorFrame("frmContrattiNSC", kCaption, QStringLiteral("cmdGuida"), {994, 692}) {
  // The order of the steps below counts: the fields have to exist before they are looked up by
  // name, and looking up, aligning and binding all come after BuildEditorPanel.
  ApplyFormatSettings();
  RedrawFrameCommands(QStringLiteral("barra_guida"), QStringLiteral("barra_esci"), kToolbarImage);
  year_ = BuildArchiveYearPanel(this, QStringLiteral("Contratti di autonoleggio senza conducente"));
  EditorPanelSetup panel = kPanel;
  // Only txtDataInizio and txtDataFine have the calendar rule in kFieldRows, so whatever is not
  // the start date is taken to be the end date. Another field given that rule would need a branch
  // of its own here, or its date would be picked under the tag of the end date.
  panel.pickDate = [this](QWidget* field) {
    OpenDatePicker(this, field->objectName() == QLatin1String("txtDataInizio")
                             ? QStringLiteral("nsc_datainizio")
                             : QStringLiteral("nsc_datafine"));
  };
  BuildEditorPanel(this, panContainer(), panel);
  MakeHiddenLabel(panContainer(), QStringLiteral("lblInizio"), QStringLiteral("1"));
  // Read-only stops typing but not setText, so presetNewContract can still fill in the start date
  // from code.
  for (const char* name : {"txtDataInizio", "txtDataFine"})
    OwnComponent<QLineEdit>(this, QString::fromUtf8(name))->setReadOnly(true);
  for (const char* name : kAmounts)
    OwnComponent<QLineEdit>(this, QString::fromUtf8(name))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Called directly because the `afterClear` hook, which does the same after each later clearing,
  // is attached only further down.
  ShowZeroAmounts(this);
  BindClicks(this, kClicks);
  BindHelp(&TfrmContrattiNSC::cmdGuidaClick);
  // From here on the shared editor handles the record commands, calling back at two points: after
  // the card is emptied, to show the amounts as zero again, and after a new card is set up, to
  // fill in today's dates. The focus goes to the customer since the header fields before it are
  // usually remembered.
  AttachEditor({
      .source = ArchiveSource::OwnYearFile(TContrattoRecord),
      .fields = kFields.bindings(),
      .required = kRequired,
      .appendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio."),
      .accessErrorBox = {.first = BoxKind::Warning, .save = BoxKind::Warning},
      .focusField = "txtCliente",
      .remembered = kHeader,
      .afterClear = [this] { ShowZeroAmounts(this); },
      .afterNewCard = [this] { presetNewContract(); },
      .numbering = {"txtNumContratto", kTag},
  });
  // Hidden until FormShow displays it, so the choice of year comes up with the window.
  year_.panAvvio->hide();
}

// Runs on each showing, so a window opened again asks for the year again and drops the year from
// its caption. The year panel is shown before the form is cleared because ClearContractForm tests
// whether that panel is visible to decide where the focus goes.
void TfrmContrattiNSC::FormShow() {
  setWindowTitle(kCaption);
  ShowYearPanel(year_, panContainer());
  ClearContractForm();
}

void TfrmContrattiNSC::ClearContractForm() {
  // Goes through the shared editor, so the remembered header fields keep their text and the
  // `afterClear` hook sets the amounts to "0,00".
  editor().clearCard(true);
  OwnComponent<QWidget>(this, QStringLiteral("txtCliente"))->setFocus(Qt::OtherFocusReason);
  // While the year panel is shown the year keeps the focus.
  if (year_.panAvvio->isVisible()) year_.txtAnno->setFocus(Qt::OtherFocusReason);
}

// Fills in the signing date and the start of the rental with the present moment. The end date is
// left to the user, and cmdCalcolaClick refuses to count until it is there.
void TfrmContrattiNSC::presetNewContract() {
  // Read once, so that the date and the time belong together even when midnight passes between the
  // lines below.
  const QDateTime now = Now();
  OwnComponent<QLineEdit>(this, QStringLiteral("txtData"))->setText(DateText(now.date()));
  OwnComponent<QLineEdit>(this, QStringLiteral("txtDataInizio"))->setText(DateText(now.date()));
  // Two digits each for hours and minutes, as in "09:05", which fills exactly the 5 bytes that
  // OraInizio has in the record.
  OwnComponent<QLineEdit>(this, QStringLiteral("txtOraInizio"))
      ->setText(now.time().toString(QStringLiteral("HH:mm")));
}

// With no year returned, the caption and the card stay as they were. Otherwise the card is emptied
// after the year changes, so that no contract of the year open before is left on screen, and the
// focus goes to the customer once the year panel is out of sight.
void TfrmContrattiNSC::btnApriClick() {
  const std::optional<QString> year = OpenArchiveYear(year_, panContainer(), kContractExtension);
  if (!year) return;
  setWindowTitle(kCaption + QStringLiteral(" anno ") + *year);
  ClearContractForm();
}

// The picture leads to the same handler that BindHelp attaches to the help command, so both open
// the same topic.
void TfrmContrattiNSC::imgGuidaClick() { cmdGuidaClick(); }
void TfrmContrattiNSC::imgEsciClick() { close(); }
void TfrmContrattiNSC::cmdGuidaClick() { ShowHelp(this, HelpTopics::Contratti); }

// Checks the two dates in steps, from missing to not existing to out of order, and stops at the
// first problem with the old number of days untouched. Only txtTotGiorni is written: the total
// price is not recalculated, and the hours of pick-up and return play no part in the count.
void TfrmContrattiNSC::cmdCalcolaClick() {
  // The focused field's exit rule first, as for every command that reads fields.
  ApplyFocusedExitRule(this);
  auto* start = OwnComponent<QLineEdit>(this, QStringLiteral("txtDataInizio"));
  auto* end = OwnComponent<QLineEdit>(this, QStringLiteral("txtDataFine"));
  // Shows the message first and then puts the focus on the field at fault. It returns nothing,
  // which lets the checks below report and leave the handler in one statement.
  const auto refuse = [this](QLineEdit* field, BoxKind box, const QString& text) {
    CurrentDesktop().message(this, box, text);
    field->setFocus(Qt::OtherFocusReason);
  };
  // Blank fields are dealt with before the validity test; otherwise an empty date would be
  // reported as one that does not exist, with nothing to show in the message.
  if (Trim(start->text()).isEmpty())
    return refuse(start, BoxKind::Warning,
                  QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è "
                                 "necessario indicare la data di inizio noleggio."));
  if (Trim(end->text()).isEmpty())
    return refuse(end, BoxKind::Warning,
                  QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è "
                                 "necessario indicare la data di fine noleggio."));
  // Start before end: if both dates are wrong, the message names the start date and the end date
  // is reported on the next try. The test must come before the subtraction, because Qt counts 0
  // days when a date is invalid, and that would be shown as 1.
  for (QLineEdit* field : {start, end}) {
    if (!IsValidDate(field->text()))
      return refuse(field, BoxKind::Plain,
                    QStringLiteral("Attenzione: la data ") + Trim(field->text()) +
                        QStringLiteral(" non esiste.\n\r\n\rPer poter visualizzare il riepilogo "
                                       "è necessario indicare una data valida."));
  }
  // The texts in braces are the words for its own message, so nothing more is shown here when the
  // order is wrong. Equal dates have to pass, as the one-day case below depends on them.
  if (!DatesInOrder(this, start->text(), end->text(),
                    {"fine noleggio", "inizio noleggio", "Per poter visualizzare il riepilogo"}))
    return;
  // Counts the steps from one date to the other, not both end days: 10/03 to 12/03 gives 2. Month
  // ends and leap years are covered by the calendar, so 28/02/2024 to 01/03/2024 gives 2 as well.
  // A rental that starts and ends on the same date gives 0 and is shown as 1, the minimum stated
  // in the contract.
  const qint64 days = ReadDate(start->text()).daysTo(ReadDate(end->text()));
  OwnComponent<QLineEdit>(this, QStringLiteral("txtTotGiorni"))
      ->setText(days == 0 ? QStringLiteral("1") : QString::number(days));
}

// Like the imports of bookings, customers and vehicles, it passes kTag so that the window opened
// knows which editor called it.
void TfrmContrattiNSC::impTariffaClick() { ShowWithCallerTag<TfrmTrovaTariffa>(this, kTag); }

void TfrmContrattiNSC::cmdImportaClick() { ShowWithCallerTag<TfrmImpPrenotazioni>(this, kTag); }
void TfrmContrattiNSC::cmdWordClick() { ShowWithCallerTag<TfrmStampaContrattoNSC>(this, kTag); }
// Left is the notice's component, right the field of this window. The names are the same except
// for the place and date of signature, which take the contract's place and date; txtData is thus
// used twice.
void TfrmContrattiNSC::btnPrivacyClick() {
  // The notice gets the contract as it stands on screen; nothing comes back.
  static const std::pair<const char*, const char*> kPrefill[] = {
      {"txtNumContratto", "txtNumContratto"},
      {"txtData", "txtData"},
      {"txtDitta", "txtDitta"},
      {"txtCliente", "txtCliente"},
      {"txtCodFisc", "txtCodFisc"},
      {"txtDataNasc", "txtDataNasc"},
      {"txtComuneNasc", "txtComuneNasc"},
      {"txtProvNasc", "txtProvNasc"},
      {"txtPrivacy", "txtPrivacy"},
      {"txtLuogoFirma", "txtLuogo"},
      {"txtDataFirma", "txtData"},
  };
  // The values are read when the notice is opened, trimmed, and taken from the screen, so a
  // contract not yet saved can be printed too.
  ShowOnDemand<TfrmPrivacy>(this, [this](TfrmPrivacy& notice) {
    for (const auto& [edit, field] : kPrefill)
      notice.setValue(edit, Trim(ComponentText(this, QString::fromUtf8(field))));
  });
}
// Opened without the tag, as are the list of contracts to be paid and the export. The printout
// made from the current contract is behind cmdWordClick, which does pass it.
void TfrmContrattiNSC::cmdStampaClick() { ShowOnDemand<TfrmStampaLav>(this); }
void TfrmContrattiNSC::cmdTrovaClick() { ShowWithCallerTag<TfrmTrovaContrattiNSC>(this, kTag); }
void TfrmContrattiNSC::cmdDaSaldareClick() { ShowOnDemand<TfrmDaSaldare>(this); }
void TfrmContrattiNSC::cmdEsportaClick() { ShowOnDemand<TfrmExpContratti>(this); }
void TfrmContrattiNSC::cmdFileClick() { OpenAttachments(this, kTag); }
// Uses the tag given to `numbering` in the constructor, so the starting number set here applies to
// txtNumContratto.
void TfrmContrattiNSC::cmdNumerazioneClick() {
  OpenNumbering(this, kTag, QStringLiteral(" Impostazione inizio numerazione contratti"));
}
void TfrmContrattiNSC::btnLogoClick() { OpenLogo(this); }
// Hands over the code as it stands in the field, saved or not; nothing is checked in this handler
// itself.
void TfrmContrattiNSC::btnCodFiscClick() {
  OpenTaxCodeCheck(this, OwnComponent<QLineEdit>(this, QStringLiteral("txtCodFisc"))->text());
}
void TfrmContrattiNSC::impClienteClick() { ShowWithCallerTag<TfrmTrovaClienti>(this, kTag); }
void TfrmContrattiNSC::impVeicoloClick() { ShowWithCallerTag<TfrmTrovaFlotta>(this, kTag); }
