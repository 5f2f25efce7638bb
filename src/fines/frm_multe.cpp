/*
 * Builds the fine editor from tables and hands storage to the shared record editor. One row of the
 * field table ties a component to its record field and its place on the card, so the same table
 * serves both layout and saving. The constructor first builds the panel, then looks components up
 * by name, binds the clicks and attaches the archive. The finder, the contract import and the
 * letter window are opened with this editor's tag and work on its components through the window's
 * name.
 */
#include "fines/frm_multe.h"

#include <QLineEdit>
#include <iterator>

#include "common/clock.h"
#include "common/text.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/editor_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/remembered_fields.h"
#include "common/ui/windows.h"
#include "common/vehicle_choices.h"
#include "fines/fine_record.h"
#include "fines/frm_exp_multe.h"
#include "fines/frm_imp_contratti_nsc.h"
#include "fines/frm_sospeso.h"
#include "fines/frm_stampa_ricorso.h"
#include "fines/frm_trova_multe.h"

namespace {

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// Must equal the .tag in the setups of the finder, the contract import and the letter window,
// since it tells them which caller they serve. The same tag goes to the attachments window.
const QString kTag = QStringLiteral("multe");

// The firm and its contact; the fine report; the customer; the contract; the vehicle; the
// offence and the letter.
const CardSection kSections[] = {
    {"shpSezione01", "bkgSezione01", "icoSezione01", "sez_codici", 1, false, 0, 460},
    {"shpSezione02", "bkgSezione02", "icoSezione02", "sez_recapiti", 1, true, 468, 0},
    {"shpSezione03", "bkgSezione03", "icoSezione03", "sez_note", 2},
    {"shpSezione04", "bkgSezione04", "icoSezione04", "sez_anagrafica", 2},
    {"shpSezione05", "bkgSezione05", "icoSezione05", "sez_patente", 1},
    {"shpSezione06", "bkgSezione06", "icoSezione06", "sez_veicolo", 1},
    {"shpSezione07", "bkgSezione07", "icoSezione07", "sez_note", 2},
};

// Rows are filled by position, so a date or time row has to spell out kEdit only to reach the flag
// after it, as in {"Data verbale:", 2, 0, 158, 130, kEdit, true}.
constexpr EntryKind kEdit = EntryKind::Edit;
// The vehicle type row names its list of choices here and must therefore write false for the flag
// in between; the two province rows stop at the kind.
constexpr EntryKind kCombo = EntryKind::Combo;

// The fields of the card, one row each, in the order of the Enter ring: component, record
// field, place (caption, section, row, x, width), typing rules, hint.
const EditorField kFieldRows[] = {
    {"txtDitta", "Ditta", {"Ditta autonoleggio:", 0, 0, 0, 394}, {}},
    {"txtNomeCont", "NomeCont", {"Nome contatto:", 1, 0, 0, 215}, {}},
    {"txtTelCont", "TelCont", {"Tel. contatto:", 1, 0, 223, 218}, {}},
    {"txtNumVerb", "NumVerb", {"Verbale n.", 2, 0, 0, 150}, {}},
    {"txtDataVerb", "DataVerb", {"Data verbale:", 2, 0, 158, 130, kEdit, true}, {}},
    {"txtEnteVerb", "EnteVerb", {"Ente emittente:", 2, 0, 296, 330}, {}},
    {"txtCittaVerb", "CittaVerb", {"Città:", 2, 0, 634, 275}, {}},
    {"txtAgente", "Agente", {"Agente accertatore:", 2, 1, 0, 250}, {}},
    {"txtDataNot", "DataNot", {"Data notifica:", 2, 1, 258, 130, kEdit, true}, {}},
    {"txtImporto",
     "Importo",
     {"Importo sanzione:", 2, 1, 396, 140},
     {K::Amount, T::None, X::Amount}},
    {"txtProprietario", "Proprietario", {"Proprietario veicolo:", 2, 1, 544, 365}, {}},
    {"txtCliente", "Cliente", {"Cliente responsabile:", 3, 0, 0, 260}, {}},
    {"txtIndirizzoRes",
     "IndirizzoRes",
     {"Residente in Via / Piazza e numero civico:", 3, 0, 268, 350},
     {}},
    {"txtComuneRes", "ComuneRes", {"Comune di residenza:", 3, 0, 626, 215}, {}},
    // Any two characters, upper-cased: a province not in the list is taken as typed.
    {"txtProvRes",
     "ProvRes",
     {"Prov.", 3, 0, 849, 60, kCombo},
     {K::EnterOnly, T::UpperTrim, X::UpperTrim}},
    {"txtCapRes", "CapRes", {"CAP:", 3, 1, 0, 80}, {}},
    {"txtCodFisc", "CodFisc", {"Codice fiscale:", 3, 1, 88, 200}, {K::EnterOnly, T::UpperTrim}},
    {"txtRecapito", "Recapito", {"Tel.", 3, 1, 336, 150}, {}},
    {"txtDataNasc", "DataNasc", {"Data di nascita:", 3, 1, 494, 130, kEdit, true}, {}},
    {"txtComuneNasc", "ComuneNasc", {"Comune di nascita:", 3, 1, 632, 209}, {}},
    {"txtProvNasc",
     "ProvNasc",
     {"Prov.", 3, 1, 849, 60, kCombo},
     {K::EnterOnly, T::UpperTrim, X::UpperTrim}},
    {"txtNumContratto", "NumContratto", {"Contratto n.", 4, 0, 0, 150}, {}},
    {"txtDataContratto", "DataContratto", {"Data contratto:", 4, 0, 158, 150, kEdit, true}, {}},
    {"txtDataInizio", "DataInizio", {"Data inizio noleggio:", 4, 0, 316, 170, kEdit, true}, {}},
    {"txtOraInizio", "OraInizio", {"Ora inizio:", 4, 0, 494, 100, kEdit, true}, {}},
    {"txtDataFine", "DataFine", {"Data fine noleggio:", 4, 0, 602, 170, kEdit, true}, {}},
    {"txtOraFine", "OraFine", {"Ora fine:", 4, 0, 780, 129, kEdit, true}, {}},
    {"txtVeicolo", "Veicolo", {"Tipo veicolo:", 5, 0, 0, 220, kCombo, false, kVehicleTypes}, {}},
    {"txtMarca", "Marca", {"Marca:", 5, 0, 228, 225}, {}},
    {"txtModello", "Modello", {"Modello:", 5, 0, 461, 225}, {}},
    {"txtTarga", "Targa", {"Targa:", 5, 0, 694, 215}, {K::EnterOnly, T::UpperTrim}},
    {"txtInfrazione", "Infrazione", {"Infrazione:", 6, 0, 0, 300}, {}},
    {"txtArticolo", "Articolo", {"Articolo violato:", 6, 0, 308, 150}, {}},
    {"txtDataInf", "DataInf", {"Data infrazione:", 6, 0, 466, 130, kEdit, true}, {}},
    {"txtOraInf", "OraInf", {"Ora infrazione:", 6, 0, 604, 120, kEdit, true}, {}},
    {"txtEsito", "Esito", {"Esito ricorso:", 6, 0, 732, 177}, {}},
    {"txtLuogo", "Luogo", {"Luogo:", 6, 1, 0, 300}, {}},
    {"txtData", "Data", {"Data:", 6, 1, 308, 130, kEdit, true}, {}},
    {"txtFirma", "Firma", {"Firma:", 6, 1, 446, 300}, {}},
    {"chkSospeso", "Sospeso", {"In sospeso", 6, 1, 762, 147, EntryKind::CheckBox}},
};
// The rows above cover 40 of the record's 46 fields; the other six, File01 to Desc03, have no row
// there, and the attachment rows are passed alongside. Neighbours on a line mostly stand 8 units
// apart: txtNumVerb starts at 0 and is 150 wide, so txtDataVerb starts at 158. The wider gap after
// txtCodFisc, from 288 to 336, leaves room for btnCodFisc. Widening a field therefore means moving
// those to its right.
const EditorFields kFields(kFieldRows, TMultaRecord, kAttachmentRows);

// The tax-code check is a framed button.
const CardButton kFieldButtons[] = {
    {.component = "btnCodFisc",
     .picture = "cmd_verifica",
     .beside = "txtCodFisc",
     .look = ButtonLook::Framed},
};

// The command bar, left to right, each group on its backdrop; the record position between
// the arrows.
const CommandPlace kCommands[] = {
    CommandGroup("shpNuovo"),        {"cmdNuovo", "barra_nuovo"},
    {"cmdSalva", "barra_salva"},     {"cmdTrova", "barra_trova"},
    CommandGroup("shpImporta"),      {"cmdImporta", "barra_importa"},
    CommandGroup("shpStampa"),       {"cmdFile", "barra_allega_file"},
    {"cmdStampa", "barra_ricorso"},  CommandGroup("shpRecord"),
    {"cmdPrimo", "cmd_primo"},       {"cmdIndietro", "cmd_indietro"},
    {"lblPosizione", nullptr},       {"cmdAvanti", "cmd_avanti"},
    {"cmdUltimo", "cmd_ultimo"},     CommandGroup("shpSospeso"),
    {"cmdSospeso", "barra_sospeso"}, CommandGroup("shpEsporta"),
    {"cmdEsporta", "barra_esporta"}, CommandGroup("shpEsci"),
    {"cmdGuida", "barra_guida"},     {"cmdEsci", "barra_esci"},
};

// cmdGuida and cmdEsci are bound by the editor frame; the arrows, "Nuovo" and "Salva" by the
// record editor.
const ClickHandler<TfrmMulte> kClicks[] = {
    {"cmdTrova", &TfrmMulte::cmdTrovaClick},     {"cmdImporta", &TfrmMulte::cmdImportaClick},
    {"cmdFile", &TfrmMulte::cmdFileClick},       {"cmdStampa", &TfrmMulte::cmdStampaClick},
    {"cmdSospeso", &TfrmMulte::cmdSospesoClick}, {"cmdEsporta", &TfrmMulte::cmdEsportaClick},
    {"btnCodFisc", &TfrmMulte::btnCodFiscClick},
};

// The names must match components in the command bar or the field buttons. Commands without an
// entry, such as cmdTrova, get no hint from this table.
const CommandHint kHints[] = {
    {"cmdImporta",
     "Importa i dati dall'archivio annuale dei contratti di autonoleggio senza conducente."},
    {"cmdStampa", "Esporta e stampa il ricorso corrente."},
    {"cmdSospeso", "Visualizza l'elenco dei ricorsi in sospeso."},
    {"btnCodFisc", "Controlla il codice fiscale."},
};

// The white backdrops: the bar, its groups and the sections.
const char* const kHintReset[] = {
    "panContainer", "panControlli", "shpNuovo",     "shpImporta",   "shpStampa",    "shpRecord",
    "shpSospeso",   "shpEsporta",   "shpEsci",      "lblPosizione", "shpSezione01", "shpSezione02",
    "shpSezione03", "shpSezione04", "shpSezione05", "shpSezione06", "shpSezione07", "bkgSezione01",
    "bkgSezione02", "bkgSezione03", "bkgSezione04", "bkgSezione05", "bkgSezione06", "bkgSezione07",
};

// The firm's header, the same on most letters: remembered from one use of the window to the
// next and kept when the card is emptied.
const RememberedField kHeaderKeys[] = {
    {"Ditta", "txtDitta"},
    {"Nome Contatto", "txtNomeCont"},
    {"Telefono Contatto", "txtTelCont"},
    {"Luogo", "txtLuogo"},
    {"Firma", "txtFirma"},
};
// The left-hand names in the table are the keys stored in the "Multe" section, so renaming one
// leaves the value saved under the old name unread.
const RememberedFields kHeader{"Movira.ini", "Multe", kHeaderKeys};

// Each row pairs a component that must be filled before saving with the message for it. Contract,
// vehicle and offence date are not listed, so a card can be stored without them and completed
// later, for instance from the contract import.
const RequiredField kRequired[] = {
    {"txtDitta",
     "Attenzione: per salvare la scheda è necessario indicare il nome della Ditta di "
     "autonoleggio."},
    {"txtNumVerb",
     "Attenzione: per salvare la scheda è necessario indicare il numero di "
     "verbale."},
    {"txtDataVerb",
     "Attenzione: per salvare la scheda è necessario indicare il numero la data "
     "del verbale."},
    {"txtEnteVerb",
     "Attenzione: per salvare la scheda è necessario indicare l'Ente che ha "
     "emesso il verbale."},
    {"txtCittaVerb",
     "Attenzione: per salvare la scheda è necessario indicare la città dell'Ente "
     "che ha emesso il verbale."},
    {"txtCliente",
     "Attenzione: per salvare la scheda è necessario indicare il nome del "
     "Cliente."},
    {"txtInfrazione",
     "Attenzione: per salvare la scheda è necessario indicare l'infrazione "
     "commessa dal Cliente."},
};

// Refers to the tables above and so comes after them. The card area, the command placement and the
// toolbar image passed to RedrawFrameCommands all belong to the toolbar layout and should be
// changed together.
const EditorPanelSetup kPanel{
    .card = {.area = kToolbarCardArea,
             .sections = kSections,
             .buttons = kFieldButtons,
             .ground = SectionGround::White},
    .commands = kCommands,
    .idleText = "Pronto per stampare una nuova scheda...",
    .hints = kHints,
    .hintReset = kHintReset,
    .fields = kFields,
    .placement = CommandPlacement::Toolbar,
};

}  // namespace

// The first argument must stay equal to kFineEditor, the name under which the finder, the pending
// list, the contract import and the letter export look for this window. It is written out here, so
// changing the constant alone would break that link.
TfrmMulte::TfrmMulte()
    : ArchiveEditorFrame("frmMulte", " Movira 4.0 - Gestione ricorsi contro multe") {
  ApplyFormatSettings();
  // The help and exit buttons are bound by the frame, so they are given their toolbar pictures
  // here to match the rest of the bar.
  RedrawFrameCommands(QStringLiteral("barra_guida"), QStringLiteral("barra_esci"), kToolbarImage);
  // Has to come before the lines below, which look up txtImporto and the buttons by name and need
  // them to exist.
  BuildEditorPanel(this, panContainer(), kPanel);
  auto* amount = OwnComponent<QLineEdit>(this, QStringLiteral("txtImporto"));
  amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The comma is the Italian decimal separator. presetBlankCard() writes the same text, so the two
  // must stay alike.
  amount->setText(QStringLiteral("0,00"));
  BindClicks(this, kClicks);
  BindHelp(&TfrmMulte::cmdGuidaClick);
  // The field bindings come from the same kFields that laid out the card, so screen and record
  // cannot drift apart. afterNewCard runs once the card has been emptied, which is why the presets
  // are set there and are not wiped. Focus goes to the report number because the firm's data
  // before it is usually filled in from the remembered header. The lambda holds a bare this, so it
  // must not be called after the window is gone.
  AttachEditor({
      .source = ArchiveSource::ProgramFile(kFineArchive, TMultaRecord),
      .fields = kFields.bindings(),
      .required = kRequired,
      .appendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio."),
      .accessErrorBox = {},  // an ErrorBox for every command
      .focusField = "txtNumVerb",
      .remembered = kHeader,
      .afterNewCard = [this] { presetBlankCard(); },
  });
}

// Showing the window starts a blank card, and newCard() in turn reaches presetBlankCard() through
// afterNewCard.
void TfrmMulte::FormShow() { editor().newCard(); }

void TfrmMulte::presetBlankCard() {
  OwnComponent<QLineEdit>(this, QStringLiteral("txtImporto"))->setText(QStringLiteral("0,00"));
  // This is the date of the letter, not of the report or the offence. The clock is read for each
  // blank card, so a window left open past midnight dates the next card with the new day.
  OwnComponent<QLineEdit>(this, QStringLiteral("txtData"))->setText(DateText(Now().date()));
}

void TfrmMulte::cmdGuidaClick() { ShowHelp(this, HelpTopics::Multe); }
void TfrmMulte::cmdTrovaClick() { ShowWithCallerTag<TfrmTrovaMulte>(this, kTag); }
void TfrmMulte::cmdImportaClick() { ShowWithCallerTag<TfrmImpContrattiNSC>(this, kTag); }
void TfrmMulte::cmdFileClick() { OpenAttachments(this, kTag); }
// The letter is made from the components on screen, so changes not yet saved appear in it too.
void TfrmMulte::cmdStampaClick() { ShowWithCallerTag<TfrmStampaRicorso>(this, kTag); }
// Opened without a tag, since the pending list sends its chosen fine to this editor whoever opened
// it.
void TfrmMulte::cmdSospesoClick() { ShowOnDemand<TfrmSospeso>(this); }
// Needs no tag either: the export copies nothing back into the card.
void TfrmMulte::cmdEsportaClick() { ShowOnDemand<TfrmExpMulte>(this); }
// Passes on the code as it stands on screen, saved or not, and writes nothing back itself.
void TfrmMulte::btnCodFiscClick() {
  OpenTaxCodeCheck(this, OwnComponent<QLineEdit>(this, QStringLiteral("txtCodFisc"))->text());
}
