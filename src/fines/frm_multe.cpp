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

const QString kTag = QStringLiteral("multe");

// The firm and its contact; the fine report; the customer; the contract; the vehicle; the
// offence and the letter.
const CardSection kSections[] = {
    {"shpSezione01", "bkgSezione01", "icoSezione01", "sez_codici", 1, false, 0, 380},
    {"shpSezione02", "bkgSezione02", "icoSezione02", "sez_recapiti", 1, true, 388, 0},
    {"shpSezione03", "bkgSezione03", "icoSezione03", "sez_note", 2},
    {"shpSezione04", "bkgSezione04", "icoSezione04", "sez_anagrafica", 2},
    {"shpSezione05", "bkgSezione05", "icoSezione05", "sez_patente", 1},
    {"shpSezione06", "bkgSezione06", "icoSezione06", "sez_veicolo", 1},
    {"shpSezione07", "bkgSezione07", "icoSezione07", "sez_note", 2},
};

constexpr EntryKind kEdit = EntryKind::Edit;
constexpr EntryKind kCombo = EntryKind::Combo;

// The fields of the card, one row each, in the order of the Enter ring: component, record
// field, place (caption, section, row, x, width), typing rules, hint.
const EditorField kFieldRows[] = {
    {"txtDitta", "Ditta", {"Ditta autonoleggio:", 0, 0, 0, 306}, {}},
    {"txtNomeCont", "NomeCont", {"Nome contatto:", 1, 0, 0, 170}, {}},
    {"txtTelCont", "TelCont", {"Tel. contatto:", 1, 0, 178, 172}, {}},
    {"txtNumVerb", "NumVerb", {"Verbale n.", 2, 0, 0, 130}, {}},
    {"txtDataVerb", "DataVerb", {"Data verbale:", 2, 0, 138, 110, kEdit, true}, {}},
    {"txtEnteVerb", "EnteVerb", {"Ente emittente:", 2, 0, 256, 250}, {}},
    {"txtCittaVerb", "CittaVerb", {"Città:", 2, 0, 514, 232}, {}},
    {"txtAgente", "Agente", {"Agente accertatore:", 2, 1, 0, 200}, {}},
    {"txtDataNot", "DataNot", {"Data notifica:", 2, 1, 208, 110, kEdit, true}, {}},
    {"txtImporto",
     "Importo",
     {"Importo sanzione:", 2, 1, 326, 120},
     {K::Amount, T::None, X::Amount}},
    {"txtProprietario", "Proprietario", {"Proprietario veicolo:", 2, 1, 454, 292}, {}},
    {"txtCliente", "Cliente", {"Cliente responsabile:", 3, 0, 0, 200}, {}},
    {"txtIndirizzoRes",
     "IndirizzoRes",
     {"Residente in Via / Piazza e numero civico:", 3, 0, 208, 290},
     {}},
    {"txtComuneRes", "ComuneRes", {"Comune di residenza:", 3, 0, 506, 174}, {}},
    // Any two characters, upper-cased: a province not in the list is taken as typed.
    {"txtProvRes",
     "ProvRes",
     {"Prov.", 3, 0, 688, 58, kCombo},
     {K::EnterOnly, T::UpperTrim, X::UpperTrim}},
    {"txtCapRes", "CapRes", {"CAP:", 3, 1, 0, 70}, {}},
    {"txtCodFisc", "CodFisc", {"Codice fiscale:", 3, 1, 78, 176}, {K::EnterOnly, T::UpperTrim}},
    {"txtRecapito", "Recapito", {"Tel.", 3, 1, 296, 120}, {}},
    {"txtDataNasc", "DataNasc", {"Data di nascita:", 3, 1, 424, 110, kEdit, true}, {}},
    {"txtComuneNasc", "ComuneNasc", {"Comune di nascita:", 3, 1, 542, 138}, {}},
    {"txtProvNasc",
     "ProvNasc",
     {"Prov.", 3, 1, 688, 58, kCombo},
     {K::EnterOnly, T::UpperTrim, X::UpperTrim}},
    {"txtNumContratto", "NumContratto", {"Contratto n.", 4, 0, 0, 130}, {}},
    {"txtDataContratto", "DataContratto", {"Data contratto:", 4, 0, 138, 120, kEdit, true}, {}},
    {"txtDataInizio", "DataInizio", {"Data inizio noleggio:", 4, 0, 266, 140, kEdit, true}, {}},
    {"txtOraInizio", "OraInizio", {"Ora inizio:", 4, 0, 414, 70, kEdit, true}, {}},
    {"txtDataFine", "DataFine", {"Data fine noleggio:", 4, 0, 492, 150, kEdit, true}, {}},
    {"txtOraFine", "OraFine", {"Ora fine:", 4, 0, 650, 96, kEdit, true}, {}},
    {"txtVeicolo", "Veicolo", {"Tipo veicolo:", 5, 0, 0, 190, kCombo, false, kVehicleTypes}, {}},
    {"txtMarca", "Marca", {"Marca:", 5, 0, 198, 180}, {}},
    {"txtModello", "Modello", {"Modello:", 5, 0, 386, 180}, {}},
    {"txtTarga", "Targa", {"Targa:", 5, 0, 574, 172}, {K::EnterOnly, T::UpperTrim}},
    {"txtInfrazione", "Infrazione", {"Infrazione:", 6, 0, 0, 250}, {}},
    {"txtArticolo", "Articolo", {"Articolo violato:", 6, 0, 258, 120}, {}},
    {"txtDataInf", "DataInf", {"Data infrazione:", 6, 0, 386, 110, kEdit, true}, {}},
    {"txtOraInf", "OraInf", {"Ora infrazione:", 6, 0, 504, 100, kEdit, true}, {}},
    {"txtEsito", "Esito", {"Esito ricorso:", 6, 0, 612, 134}, {}},
    {"txtLuogo", "Luogo", {"Luogo:", 6, 1, 0, 250}, {}},
    {"txtData", "Data", {"Data:", 6, 1, 258, 110, kEdit, true}, {}},
    {"txtFirma", "Firma", {"Firma:", 6, 1, 376, 250}, {}},
    {"chkSospeso", "Sospeso", {"In sospeso", 6, 1, 642, 104, EntryKind::CheckBox}},
};
const EditorFields kFields(kFieldRows, TMultaRecord, kAttachmentRows);

// The tax-code check is a framed button.
const CardButton kFieldButtons[] = {
    {.component = "btnCodFisc",
     .picture = "cmd_verifica",
     .beside = "txtCodFisc",
     .look = ButtonLook::Framed},
};

const CommandPlace kCommands[] = {
    {"cmdNuovo", "cmd_nuovo"},     {"cmdSalva", "cmd_salva"},
    {"cmdTrova", "cmd_trova"},     {"cmdImporta", "cmd_importa_contratto"},
    {"cmdFile", "cmd_file"},       {"cmdStampa", "cmd_ricorso"},
    {"cmdSospeso", "cmd_sospeso"}, {"cmdEsporta", "cmd_esporta"},
    {"cmdGuida", "cmd_guida"},     {"cmdEsci", "cmd_esci"},
};

// cmdGuida and cmdEsci are bound by the editor frame; the arrows, "Nuovo" and "Salva" by the
// record editor.
const ClickHandler<TfrmMulte> kClicks[] = {
    {"cmdTrova", &TfrmMulte::cmdTrovaClick},     {"cmdImporta", &TfrmMulte::cmdImportaClick},
    {"cmdFile", &TfrmMulte::cmdFileClick},       {"cmdStampa", &TfrmMulte::cmdStampaClick},
    {"cmdSospeso", &TfrmMulte::cmdSospesoClick}, {"cmdEsporta", &TfrmMulte::cmdEsportaClick},
    {"btnCodFisc", &TfrmMulte::btnCodFiscClick},
};

const CommandHint kHints[] = {
    {"cmdImporta",
     "Importa i dati dall'archivio annuale dei contratti di autonoleggio senza conducente."},
    {"cmdStampa", "Esporta e stampa il ricorso corrente."},
    {"cmdSospeso", "Visualizza l'elenco dei ricorsi in sospeso."},
    {"btnCodFisc", "Controlla il codice fiscale."},
};

const char* const kHintReset[] = {
    "panContainer", "shpSezione01", "shpSezione02", "shpSezione03", "shpSezione04",
    "shpSezione05", "shpSezione06", "shpSezione07", "bkgSezione01", "bkgSezione02",
    "bkgSezione03", "bkgSezione04", "bkgSezione05", "bkgSezione06", "bkgSezione07",
    "panControlli", "shpFrecce",    "lblPosizione", "imgDecoro",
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
const RememberedFields kHeader{"Movira.ini", "Multe", kHeaderKeys};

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

const EditorPanelSetup kPanel{
    .card = {kEditorCardArea, kSections, kFieldButtons},
    .commands = kCommands,
    .decoration = "menu_multe",
    .idleText = "Pronto per stampare una nuova scheda...",
    .hints = kHints,
    .hintReset = kHintReset,
    .fields = kFields,
};

}  // namespace

TfrmMulte::TfrmMulte()
    : ArchiveEditorFrame("frmMulte", " Movira 4.0 - Gestione ricorsi contro multe") {
  ApplyFormatSettings();
  RedrawFrameCommands(QStringLiteral("cmd_guida"), QStringLiteral("cmd_esci"), kCommandImage);
  BuildEditorPanel(this, panContainer(), kPanel);
  auto* amount = OwnComponent<QLineEdit>(this, QStringLiteral("txtImporto"));
  amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  amount->setText(QStringLiteral("0,00"));
  BindClicks(this, kClicks);
  BindHelp(&TfrmMulte::cmdGuidaClick);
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

void TfrmMulte::FormShow() { editor().newCard(); }

void TfrmMulte::presetBlankCard() {
  OwnComponent<QLineEdit>(this, QStringLiteral("txtImporto"))->setText(QStringLiteral("0,00"));
  OwnComponent<QLineEdit>(this, QStringLiteral("txtData"))->setText(DateText(Now().date()));
}

void TfrmMulte::cmdGuidaClick() { ShowHelp(this, HelpTopics::Multe); }
void TfrmMulte::cmdTrovaClick() { ShowWithCallerTag<TfrmTrovaMulte>(this, kTag); }
void TfrmMulte::cmdImportaClick() { ShowWithCallerTag<TfrmImpContrattiNSC>(this, kTag); }
void TfrmMulte::cmdFileClick() { OpenAttachments(this, kTag); }
void TfrmMulte::cmdStampaClick() { ShowWithCallerTag<TfrmStampaRicorso>(this, kTag); }
void TfrmMulte::cmdSospesoClick() { ShowOnDemand<TfrmSospeso>(this); }
void TfrmMulte::cmdEsportaClick() { ShowOnDemand<TfrmExpMulte>(this); }
void TfrmMulte::btnCodFiscClick() {
  OpenTaxCodeCheck(this, OwnComponent<QLineEdit>(this, QStringLiteral("txtCodFisc"))->text());
}
