/*
 * Builds the customer editor from tables that describe its fields, sections, buttons, commands and
 * hints, then ties it to the customer archive. The constructor passes the tables to shared
 * helpers, which create the components, bind the clicks and attach the record editor, in that
 * order. From then on the parts find one another by component name, so the same string has to be
 * used across the tables. Most slots only open another window or pass on the text now in a field,
 * whether or not the card has been saved.
 */
#include "customers/frm_clienti.h"

#include <QLabel>
#include <QLineEdit>
#include <iterator>
#include <vector>

#include "common/mailto.h"
#include "common/text.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/editor_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/record_editor.h"
#include "common/ui/windows.h"
#include "customers/customer_card.h"
#include "customers/customer_record.h"
#include "customers/frm_exp_clienti.h"
#include "customers/frm_ricontatta.h"
#include "customers/frm_trova_clienti.h"

namespace {

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// Short names for the rows below. kEdit is written out just where a row also sets the value after
// it, because positional initialisers cannot skip a member.
constexpr EntryKind kCombo = EntryKind::Combo;
constexpr EntryKind kEdit = EntryKind::Edit;

// The fields of the card, one row each, in the order of the Enter ring: component, record
// field, place (caption, section, row, x, width), typing rules, hint.
const EditorField kFieldRows[] = {
    {"txtCognome", "Cognome", {"Cognome:", 0, 0, 0, 230}, {K::ForbiddenChars}},
    {"txtNome", "Nome", {"Nome:", 0, 0, 240, 210}, {K::ForbiddenChars}},
    {"txtDitta", "Ditta", {"Denominazione Ditta:", 0, 0, 460, 284}, {K::ForbiddenCharsButAmp}},
    {"txtSesso", "Sesso", {"Sesso:", 0, 1, 0, 70, kEdit, true}, {K::EnterOnly, T::Upper}},
    {"txtRecapito", "Recapito", {"Telefono preferenziale:", 0, 1, 80, 215}, {K::ForbiddenChars}},
    {"txtIndirizzoRes",
     "IndirizzoRes",
     {"Residente in Via / Piazza e numero civico:", 0, 1, 305, 359},
     {K::ForbiddenChars}},
    {"txtProvRes",
     "ProvRes",
     {"Prov.", 0, 1, 674, 70, kCombo},
     {K::ForbiddenChars, T::UpperTrim, X::UpperTrim}},
    {"txtComuneRes", "ComuneRes", {"Comune di residenza:", 0, 2, 0, 230}, {K::ForbiddenChars}},
    {"txtCapRes", "CapRes", {"CAP:", 0, 2, 240, 80}, {K::Digits, T::UpperTrim}},
    {"txtDataNasc", "DataNasc", {"Data di nascita:", 0, 2, 330, 150, kEdit, true}, {}},
    {"txtComuneNasc", "ComuneNasc", {"Comune di nascita:", 0, 2, 490, 174}, {}},
    {"txtProvNasc",
     "ProvNasc",
     {"Prov.", 0, 2, 674, 70, kCombo},
     {K::EnterOnly, T::UpperTrim, X::UpperTrim}},
    {"txtTelCasa", "TelCasa", {"Tel. casa:", 1, 0, 0, 240}, {}},
    {"txtTelUff", "TelUff", {"Tel. ufficio:", 1, 0, 250, 240}, {}},
    {"txtTelCel", "TelCel", {"Tel. cellulare:", 1, 0, 500, 244}, {}},
    {"txtPec", "Pec", {"Indirizzo PEC:", 1, 1, 0, 380}, {K::ForbiddenChars, T::UpperTrim}},
    {"txtEmail", "Email", {"E-mail:", 1, 1, 390, 315}, {K::EnterOnly, T::Trim, X::Trim}},
    {"txtCodFisc", "CodFisc", {"Codice fiscale:", 2, 0, 0, 220}, {K::ForbiddenChars, T::UpperTrim}},
    {"txtCarta", "Carta", {"Carta di credito n.", 2, 0, 270, 255}, {K::Digits}},
    {"txtScadeCarta", "ScadeCarta", {"Scadenza:", 2, 0, 575, 169}, {}},
    {"txtPartitaIva", "PartitaIva", {"Partita IVA:", 2, 1, 0, 190}, {K::Digits}},
    {"txtIban", "Iban", {"IBAN:", 2, 1, 240, 400}, {K::ForbiddenChars, T::UpperTrim}},
    {"txtTipoPat", "TipoPat", {"Tipo patente:", 3, 0, 0, 100}, {}},
    {"txtNumPat", "NumPat", {"Numero:", 3, 0, 110, 140}, {}},
    {"txtEnteRil", "EnteRil", {"Ente di rilascio:", 3, 0, 260, 230}, {}},
    {"txtDataRil", "DataRil", {"Data di rilascio:", 3, 0, 500, 117}, {}},
    {"txtDataSca", "DataSca", {"Data di scadenza:", 3, 0, 627, 117}, {}},
    {"txtConducente", "Conducente", {"Conducente supplementare:", 3, 1, 0, 744}, {}},
    {"txtQuestioni", "Questioni", {"Questioni in sospeso:", 4, 0, 0, 540}, {}},
    {"chkRicontatta",
     "Ricontatta",
     {"Da ricontattare", 4, 0, 560, 184, EntryKind::CheckBox},
     {},
     "Annota che il cliente è da ricontattare per questioni in sospeso."},
    {"txtNote", "Note", {"Note:", 4, 1, 0, 454}, {}},
    {"txtCodiceDest",
     "CodiceDest",
     {"Codice Destinatario (attribuito da SdI):", 4, 1, 464, 150},
     {K::ForbiddenChars, T::UpperTrim}},
};
// Joins the rows to the record layout and to the attachment rows. The table above covers 32 of the
// 38 record fields; the six it leaves out are File01 to File03 and Desc01 to Desc03. The panel and
// the record editor both take their fields from this one object, so what is shown and what is
// stored cannot drift apart.
const EditorFields kFields(kFieldRows, kCustomerLayout, kAttachmentRows);

// The five sections: personal data and residence; phones and mail; codes and payment;
// driving licence and additional driver; pending issues and notes.
const CardSection kSections[] = {
    {"shpSezione01", "bkgSezione01", "icoSezione01", "sez_anagrafica", 3},
    {"shpSezione02", "bkgSezione02", "icoSezione02", "sez_recapiti", 2},
    {"shpSezione03", "bkgSezione03", "icoSezione03", "sez_codici", 2},
    {"shpSezione04", "bkgSezione04", "icoSezione04", "sez_patente", 2},
    {"shpSezione05", "bkgSezione05", "icoSezione05", "sez_note", 2},
};

// The e-mail and check buttons are framed buttons.
constexpr CardButton Framed(const char* component, const char* picture, const char* beside) {
  // The arguments cover what differs between these buttons; the look is the same for all of them.
  return {.component = component, .picture = picture, .beside = beside, .look = ButtonLook::Framed};
}
// The field widths leave room for these buttons. txtCodFisc ends at 220 and txtCarta starts at
// 270, a gap of 50; txtEmail ends at 390 + 315 = 705, short of the 744 where full rows end.
// Widening one of these fields would run it under its button.
const CardButton kFieldButtons[] = {
    Framed("btnEmail", "cmd_email", "txtEmail"),
    Framed("btnCodFisc", "cmd_verifica", "txtCodFisc"),
    Framed("btnCarta", "cmd_verifica", "txtCarta"),
    Framed("btnPartitaIva", "cmd_verifica", "txtPartitaIva"),
    Framed("btnIban", "cmd_verifica", "txtIban"),
};

// Pairs each command with its picture. cmdNuovo, cmdDuplica and cmdSalva are placed here but have
// no row in kClicks, as this class has no slot of its own for them.
const CommandPlace kCommands[] = {
    {"cmdNuovo", "cmd_nuovo"},
    {"cmdDuplica", "cmd_duplica"},
    {"cmdFile", "cmd_file"},
    {"cmdSalva", "cmd_salva"},
    {"cmdTrova", "cmd_trova"},
    {"cmdAnteprima", "cmd_anteprima"},
    {"cmdStampa", "cmd_stampa"},
    {"cmdPDF", "cmd_pdf"},
    {"cmdRicontatta", "cmd_ricontatta"},
    {"cmdEsporta", "cmd_esporta"},
    {"cmdGuida", "cmd_guida"},
    {"cmdEsci", "cmd_esci"},
};

// cmdGuida and cmdEsci are bound by the editor frame.
const ClickHandler<TfrmClienti> kClicks[] = {
    {"cmdFile", &TfrmClienti::cmdFileClick},
    {"cmdTrova", &TfrmClienti::cmdTrovaClick},
    {"cmdAnteprima", &TfrmClienti::cmdAnteprimaClick},
    {"cmdStampa", &TfrmClienti::cmdStampaClick},
    {"cmdPDF", &TfrmClienti::cmdPDFClick},
    {"cmdRicontatta", &TfrmClienti::cmdRicontattaClick},
    {"cmdEsporta", &TfrmClienti::cmdEsportaClick},
    {"btnCodFisc", &TfrmClienti::btnCodFiscClick},
    {"btnCarta", &TfrmClienti::btnCartaClick},
    {"btnPartitaIva", &TfrmClienti::btnPartitaIvaClick},
    {"btnIban", &TfrmClienti::btnIbanClick},
    {"btnEmail", &TfrmClienti::btnEmailClick},
};

// Covers the call-back command and the five field buttons. The hint of chkRicontatta is not here
// but in its field row.
const CommandHint kHints[] = {
    {"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
    {"btnCodFisc", "Controlla il codice fiscale."},
    {"btnPartitaIva", "Controlla il numero di partita IVA."},
    {"btnCarta", "Controlla il numero di carta di credito."},
    {"btnIban", "Controlla l'IBAN."},
    {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
};

// Moving the mouse over these empties the status strip (with the window and the captions).
const char* const kHintReset[] = {
    "panContainer", "shpSezione01", "shpSezione02", "shpSezione03", "shpSezione04", "shpSezione05",
    "bkgSezione01", "bkgSezione02", "bkgSezione03", "bkgSezione04", "bkgSezione05", "icoSezione01",
    "icoSezione02", "icoSezione03", "icoSezione04", "icoSezione05", "panControlli", "shpFrecce",
    "lblPosizione", "imgDecoro",    "shpInfo",      "panInfo",
};

// Surname and name are both needed even for a firm: a card with just txtDitta filled in does not
// meet these conditions. Each field has its own message, so the user learns which one is lacking.
const RequiredField kRequired[] = {
    {"txtCognome",
     "Attenzione: per salvare la scheda è necessario indicare il cognome del cliente."},
    {"txtNome", "Attenzione: per salvare la scheda è necessario indicare il nome del cliente."},
};

// Gathers what the record editor needs to load, check and save a card. The names in required and
// focusField are editor components, while the layout knows the record's field names; the bindings
// connect the two.
RecordEditorConfig CustomerEditor() {
  return {
      .source = ArchiveSource::ProgramFile(kCustomerArchive, kCustomerLayout),
      .fields = kFields.bindings(),
      .required = kRequired,
      .appendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio."),
      .accessErrorBox = {},  // an ErrorBox for every command
      .attachments = kEditorAttachmentLabels,
      .focusField = "txtCognome",
  };
}

// Brings the tables above together for BuildEditorPanel. It has to stay below them, since objects
// in one file are initialised in the order they are written.
const EditorPanelSetup kPanel{
    .card = {kEditorCardArea, kSections, kFieldButtons},
    .commands = kCommands,
    .decoration = "menu_clienti",
    .idleText = "Pronto per archiviare una nuova scheda...",
    .hints = kHints,
    .hintReset = kHintReset,
    .fields = kFields,
    // The only editor whose panel has a gradient of its own.
    .ownGradient = true,
};

}  // namespace

// The order matters. BuildEditorPanel creates the fields and buttons, BindClicks then looks the
// buttons up by name, and AttachEditor comes last because it works on the finished fields. The
// base constructor has already provided the panel container and the frame's own commands.
TfrmClienti::TfrmClienti() : ArchiveEditorFrame("frmClienti", " Movira 4.0 - Anagrafica Clienti") {
  ApplyFormatSettings();
  RedrawFrameCommands(QStringLiteral("cmd_guida"), QStringLiteral("cmd_esci"), kCommandImage);
  BuildEditorPanel(this, panContainer(), kPanel);
  BindClicks(this, kClicks);
  // The frame owns the help command, so the slot is handed to it here instead of being listed in
  // kClicks.
  BindHelp(&TfrmClienti::cmdGuidaClick);
  AttachEditor(CustomerEditor());
}

// Showing the window starts from an empty card, so the previous contents do not carry over. The
// focus is set after the clearing and goes to the first field of the Enter ring.
void TfrmClienti::FormShow() {
  editor().clearCard(false);
  OwnComponent<QWidget>(this, "txtCognome")->setFocus();
}

void TfrmClienti::cmdGuidaClick() { ShowHelp(this, HelpTopics::Clienti); }

// Takes the address as typed, without the blanks around it, and opens it as a mail link. The
// quotes keep the link in one piece when it is passed on.
void TfrmClienti::btnEmailClick() {
  const QString address = Trim(fieldText("txtEmail"));
  TMisc::Open(QLatin1Char('"') + MailtoLink(address) + QLatin1Char('"'));
}

// Works for plain text fields alone: the province boxes are combos and chkRicontatta is a check
// box, so they cannot be read this way. The text comes back untrimmed, and a caller that minds
// blanks has to trim it, as btnEmailClick does.
QString TfrmClienti::fieldText(const char* name) const {
  return OwnComponent<QLineEdit>(this, QLatin1String(name))->text();
}

void TfrmClienti::cmdFileClick() { OpenAttachments(this, QStringLiteral("clienti")); }
// The results of the three card commands are dropped on purpose: the card functions report their
// own failures, and the editor has nothing to undo.
void TfrmClienti::cmdAnteprimaClick() { PreviewCustomerCard(); }
void TfrmClienti::cmdStampaClick() { PrintCustomerCard(); }
void TfrmClienti::cmdPDFClick() { ExportCustomerCardPdf(); }
void TfrmClienti::cmdEsportaClick() { ShowOnDemand<TfrmExpClienti>(this); }

// The tag tells the finder who called. With "clienti" the chosen customer returns to this editor
// as a whole record; other tags send selected values to other windows.
void TfrmClienti::cmdTrovaClick() {
  ShowWithCallerTag<TfrmTrovaClienti>(this, QStringLiteral("clienti"));
}
// Needs no tag, because the call-back list has this editor as its one destination.
void TfrmClienti::cmdRicontattaClick() { ShowOnDemand<TfrmRicontatta>(this); }
// The four checks receive the text as it stands in the field, so a number can be verified before
// the card is saved.
void TfrmClienti::btnCodFiscClick() { OpenTaxCodeCheck(this, fieldText("txtCodFisc")); }
void TfrmClienti::btnCartaClick() { OpenCardCheck(this, fieldText("txtCarta")); }
void TfrmClienti::btnPartitaIvaClick() { OpenVatCheck(this, fieldText("txtPartitaIva")); }
void TfrmClienti::btnIbanClick() { OpenIbanCheck(this, fieldText("txtIban")); }
