#include "customers/frm_clienti.h"

#include <QLabel>
#include <QLineEdit>
#include <iterator>
#include <vector>

#include "common/mailto.h"
#include "common/text.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/record_editor.h"
#include "customers/customer_card.h"
#include "customers/customer_record.h"
#include "customers/frm_exp_clienti.h"
#include "customers/frm_ricontatta.h"
#include "customers/frm_trova_clienti.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/format_settings.h"

namespace {

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// The entry fields in the order of the Enter ring, with their typing limit (the capacity of
// the record field) and their rules.
const FieldRule kFieldRules[] = {
    {"txtCognome", 50, K::ForbiddenChars},
    {"txtNome", 50, K::ForbiddenChars},
    {"txtDitta", 50, K::ForbiddenCharsButAmp},
    {"txtSesso", 1, K::EnterOnly, T::Upper},
    {"txtRecapito", 50, K::ForbiddenChars},
    {"txtIndirizzoRes", 50, K::ForbiddenChars},
    {"txtProvRes", 2, K::ForbiddenChars, T::UpperTrim, X::UpperTrim},
    {"txtComuneRes", 50, K::ForbiddenChars},
    {"txtCapRes", 5, K::Digits, T::UpperTrim},
    {"txtDataNasc", 30},
    {"txtComuneNasc", 50},
    {"txtProvNasc", 2, K::EnterOnly, T::UpperTrim, X::UpperTrim},
    {"txtTelCasa", 30},
    {"txtTelUff", 30},
    {"txtTelCel", 30},
    {"txtPec", 60, K::ForbiddenChars, T::UpperTrim},
    {"txtEmail", 50, K::EnterOnly, T::Trim, X::Trim},
    {"txtCodFisc", 16, K::ForbiddenChars, T::UpperTrim},
    {"txtCarta", 30, K::Digits},
    {"txtScadeCarta", 30},
    {"txtPartitaIva", 11, K::Digits},
    {"txtIban", 27, K::ForbiddenChars, T::UpperTrim},
    {"txtTipoPat", 30},
    {"txtNumPat", 50},
    {"txtEnteRil", 50},
    {"txtDataRil", 10},
    {"txtDataSca", 10},
    {"txtConducente", 250},
    {"txtQuestioni", 250},
    {"txtNote", 250},
    {"txtCodiceDest", 7, K::ForbiddenChars, T::UpperTrim},
};

// The five sections: personal data and residence; phones and mail; codes and payment;
// driving licence and additional driver; pending issues and notes.
const CardSection kSections[] = {
    {"shpSezione01", "bkgSezione01", "icoSezione01", "sez_anagrafica", 3},
    {"shpSezione02", "bkgSezione02", "icoSezione02", "sez_recapiti", 2},
    {"shpSezione03", "bkgSezione03", "icoSezione03", "sez_codici", 2},
    {"shpSezione04", "bkgSezione04", "icoSezione04", "sez_patente", 2},
    {"shpSezione05", "bkgSezione05", "icoSezione05", "sez_note", 2},
};

constexpr EntryKind kCombo = EntryKind::Combo;
constexpr EntryKind kEdit = EntryKind::Edit;

const CardEntry kEntries[] = {
    // component, caption, section, row, x, width
    {"txtCognome", "Cognome:", 0, 0, 0, 230},
    {"txtNome", "Nome:", 0, 0, 240, 210},
    {"txtDitta", "Denominazione Ditta:", 0, 0, 460, 284},
    {"txtSesso", "Sesso:", 0, 1, 0, 70, kEdit, true},
    {"txtRecapito", "Telefono preferenziale:", 0, 1, 80, 215},
    {"txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 0, 1, 305, 359},
    {"txtProvRes", "Prov.", 0, 1, 674, 70, kCombo},
    {"txtComuneRes", "Comune di residenza:", 0, 2, 0, 230},
    {"txtCapRes", "CAP:", 0, 2, 240, 80},
    {"txtDataNasc", "Data di nascita:", 0, 2, 330, 150, kEdit, true},
    {"txtComuneNasc", "Comune di nascita:", 0, 2, 490, 174},
    {"txtProvNasc", "Prov.", 0, 2, 674, 70, kCombo},
    {"txtTelCasa", "Tel. casa:", 1, 0, 0, 240},
    {"txtTelUff", "Tel. ufficio:", 1, 0, 250, 240},
    {"txtTelCel", "Tel. cellulare:", 1, 0, 500, 244},
    {"txtPec", "Indirizzo PEC:", 1, 1, 0, 380},
    {"txtEmail", "E-mail:", 1, 1, 390, 315},
    {"txtCodFisc", "Codice fiscale:", 2, 0, 0, 220},
    {"txtCarta", "Carta di credito n.", 2, 0, 270, 255},
    {"txtScadeCarta", "Scadenza:", 2, 0, 575, 169},
    {"txtPartitaIva", "Partita IVA:", 2, 1, 0, 190},
    {"txtIban", "IBAN:", 2, 1, 240, 400},
    {"txtTipoPat", "Tipo patente:", 3, 0, 0, 100},
    {"txtNumPat", "Numero:", 3, 0, 110, 140},
    {"txtEnteRil", "Ente di rilascio:", 3, 0, 260, 230},
    {"txtDataRil", "Data di rilascio:", 3, 0, 500, 117},
    {"txtDataSca", "Data di scadenza:", 3, 0, 627, 117},
    {"txtConducente", "Conducente supplementare:", 3, 1, 0, 744},
    {"txtQuestioni", "Questioni in sospeso:", 4, 0, 0, 540},
    {"chkRicontatta", "Da ricontattare", 4, 0, 560, 184, EntryKind::CheckBox},
    {"txtNote", "Note:", 4, 1, 0, 454},
    {"txtCodiceDest", "Codice Destinatario (attribuito da SdI):", 4, 1, 464, 150},
};

const CardButton kFieldButtons[] = {
    {"btnEmail", "cmd_email", "txtEmail"},
    {"btnCodFisc", "cmd_verifica", "txtCodFisc"},
    {"btnCarta", "cmd_verifica", "txtCarta"},
    {"btnPartitaIva", "cmd_verifica", "txtPartitaIva"},
    {"btnIban", "cmd_verifica", "txtIban"},
};

const CommandPlace kCommands[] = {
    {"cmdNuovo", "cmd_nuovo"},         {"cmdDuplica", "cmd_duplica"},
    {"cmdFile", "cmd_file"},           {"cmdSalva", "cmd_salva"},
    {"cmdTrova", "cmd_trova"},         {"cmdAnteprima", "cmd_anteprima"},
    {"cmdStampa", "cmd_stampa"},       {"cmdPDF", "cmd_pdf"},
    {"cmdRicontatta", "cmd_ricontatta"}, {"cmdEsporta", "cmd_esporta"},
    {"cmdGuida", "cmd_guida"},         {"cmdEsci", "cmd_esci"},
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

const CommandHint kHints[] = {
    {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdDuplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdFile", "Allega file alla scheda corrente."},
    {"cmdSalva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova una scheda in archivio."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
    {"cmdStampa", "Stampa la scheda corrente."},
    {"cmdPDF", "Esporta la scheda in formato PDF."},
    {"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
    {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    {"btnCodFisc", "Controlla il codice fiscale."},
    {"btnPartitaIva", "Controlla il numero di partita IVA."},
    {"btnCarta", "Controlla il numero di carta di credito."},
    {"btnIban", "Controlla l'IBAN."},
    {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
    {"chkRicontatta", "Annota che il cliente è da ricontattare per questioni in sospeso."},
};

// Moving the mouse over these empties the status strip (with the window and the captions).
const char* const kHintReset[] = {
    "panContainer", "shpSezione01", "shpSezione02", "shpSezione03", "shpSezione04",
    "shpSezione05", "bkgSezione01", "bkgSezione02", "bkgSezione03", "bkgSezione04",
    "bkgSezione05", "icoSezione01", "icoSezione02", "icoSezione03", "icoSezione04",
    "icoSezione05", "panControlli", "shpFrecce",    "lblPosizione", "imgDecoro",
    "shpInfo",      "panInfo",
};

// The record's fields and their components, in the order a record is loaded.
const FieldBinding kBindings[] = {
    {"Cognome", "txtCognome"},       {"Nome", "txtNome"},
    {"Ditta", "txtDitta"},           {"DataNasc", "txtDataNasc"},
    {"ComuneNasc", "txtComuneNasc"}, {"ProvNasc", "txtProvNasc"},
    {"Sesso", "txtSesso"},           {"Recapito", "txtRecapito"},
    {"IndirizzoRes", "txtIndirizzoRes"}, {"ProvRes", "txtProvRes"},
    {"ComuneRes", "txtComuneRes"},   {"CapRes", "txtCapRes"},
    {"TelCasa", "txtTelCasa"},       {"TelUff", "txtTelUff"},
    {"TelCel", "txtTelCel"},         {"Pec", "txtPec"},
    {"Email", "txtEmail"},           {"CodFisc", "txtCodFisc"},
    {"Carta", "txtCarta"},           {"ScadeCarta", "txtScadeCarta"},
    {"PartitaIva", "txtPartitaIva"}, {"Iban", "txtIban"},
    {"TipoPat", "txtTipoPat"},       {"NumPat", "txtNumPat"},
    {"EnteRil", "txtEnteRil"},       {"DataRil", "txtDataRil"},
    {"DataSca", "txtDataSca"},       {"Conducente", "txtConducente"},
    {"Questioni", "txtQuestioni"},   {"Note", "txtNote"},
    {"CodiceDest", "txtCodiceDest"}, {"Ricontatta", "chkRicontatta"},
    {"File01", "lblFile01"},         {"File02", "lblFile02"},
    {"File03", "lblFile03"},         {"Desc01", "lblDesc01"},
    {"Desc02", "lblDesc02"},         {"Desc03", "lblDesc03"},
};
static_assert(std::size(kBindings) == std::size(kCustomerFields));

const RequiredField kRequired[] = {
    {"txtCognome",
     "Attenzione: per salvare la scheda è necessario indicare il cognome del cliente."},
    {"txtNome", "Attenzione: per salvare la scheda è necessario indicare il nome del cliente."},
};

RecordEditorConfig CustomerEditor() {
  return {
      .source = ArchiveSource::ProgramFile(kCustomerArchive, kCustomerLayout),
      .fields = kBindings,
      .required = kRequired,
      .appendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio."),
      .accessErrorBox = {},  // an ErrorBox for every command
      .attachments = kEditorAttachmentLabels,
      .focusField = "txtCognome",
  };
}

const EditorPanelSetup kPanel{
    .card = {kEditorCardArea, kSections, kEntries, kFieldButtons},
    .commands = kCommands,
    .decoration = "menu_clienti",
    .idleText = "Pronto per archiviare una nuova scheda...",
    .hiddenLabels = kEditorAttachmentLabels,
    .rules = {kFieldRules, {}},
    .hints = kHints,
    .hintReset = kHintReset,
};

}  // namespace

TfrmClienti::TfrmClienti() : ArchiveEditorFrame("frmClienti", " Movira 4.0 - Anagrafica Clienti") {
  ApplyFormatSettings();
  RedrawFrameCommands(QStringLiteral("cmd_guida"), QStringLiteral("cmd_esci"), kCommandImage);
  BuildEditorPanel(this, panContainer(), kPanel);
  BindClicks(this, kClicks);
  BindHelp(&TfrmClienti::cmdGuidaClick);
  AttachEditor(CustomerEditor());
}

void TfrmClienti::FormShow() {
  editor().clearCard(false);
  findChild<QWidget*>("txtCognome")->setFocus();
}


void TfrmClienti::cmdGuidaClick() { ShowHelp(this, HelpTopics::Clienti); }

void TfrmClienti::btnEmailClick() {
  const QString address = Trim(fieldText("txtEmail"));
  TMisc::Open(QLatin1Char('"') + MailtoLink(address) + QLatin1Char('"'));
}

QString TfrmClienti::fieldText(const char* name) const {
  return findChild<QLineEdit*>(QLatin1String(name))->text();
}

void TfrmClienti::cmdFileClick() { OpenAttachments(this, QStringLiteral("clienti")); }
void TfrmClienti::cmdAnteprimaClick() { PreviewCustomerCard(); }
void TfrmClienti::cmdStampaClick() { PrintCustomerCard(); }
void TfrmClienti::cmdPDFClick() { ExportCustomerCardPdf(); }
void TfrmClienti::cmdEsportaClick() { ShowOnDemand<TfrmExpClienti>(this); }

void TfrmClienti::cmdTrovaClick() {
  ShowWithCallerTag<TfrmTrovaClienti>(this, QStringLiteral("clienti"));
}
void TfrmClienti::cmdRicontattaClick() { ShowOnDemand<TfrmRicontatta>(this); }
void TfrmClienti::btnCodFiscClick() { OpenTaxCodeCheck(this, fieldText("txtCodFisc")); }
void TfrmClienti::btnCartaClick() { OpenCardCheck(this, fieldText("txtCarta")); }
void TfrmClienti::btnPartitaIvaClick() { OpenVatCheck(this, fieldText("txtPartitaIva")); }
void TfrmClienti::btnIbanClick() { OpenIbanCheck(this, fieldText("txtIban")); }
