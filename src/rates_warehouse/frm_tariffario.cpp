#include "rates_warehouse/frm_tariffario.h"

#include <QLineEdit>
#include <iterator>

#include "common/text.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/record_editor.h"
#include "common/vehicle_choices.h"
#include "rates_warehouse/frm_exp_tariffario.h"
#include "rates_warehouse/frm_listino.h"
#include "rates_warehouse/frm_trova_tariffa.h"
#include "rates_warehouse/rate_card.h"
#include "rates_warehouse/rate_record.h"

namespace {

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// The entry fields in the order of the Enter ring, with their typing limit (the capacity of
// the record field) and their rules.
const FieldRule kFieldRules[] = {
    {"txtTariffa", 50},
    {"txtDescrizione", 55},
    {"txtCodice", 20},
    {"txtImporto", 10, K::Amount, T::None, X::Amount},
    {"txtConteggio", 250},
    {"txtEccedenza", 250},
    {"txtVeicolo", 50},
    {"txtClasse", 50},
    {"txtAlimentazione", 50},
    {"txtPosti", 30},
    {"txtRitiro", 250},
    {"txtRiconsegna", 250},
    {"txtListino", 50},
    {"txtPrezzoList", 10, K::Amount, T::None, X::Amount},
    {"txtDescList", 55},
    {"txtPagamento", 50},
    {"txtBanca", 50},
    {"txtCauzione", 50},
    {"txtIban", 27, K::EnterOnly, T::UpperTrim},
    {"txtIntestatario", 50},
    {"txtNote", 250},
    {"txtPatente", 30},
    {"txtDocumenti", 250},
    {"txtAssicurazioni", 250},
    {"txtRequisiti", 250},
};

// The six sections: the rate; its counting criteria; the vehicle with pick-up and return; the
// price list; the payment; the requirements on the customer.
const CardSection kSections[] = {
    {"shpSezione01", "bkgSezione01", "icoSezione01", "sez_codici", 1},
    {"shpSezione02", "bkgSezione02", "icoSezione02", "sez_note", 2},
    {"shpSezione03", "bkgSezione03", "icoSezione03", "sez_veicolo", 2},
    {"shpSezione04", "bkgSezione04", "icoSezione04", "sez_codici", 1},
    {"shpSezione05", "bkgSezione05", "icoSezione05", "sez_recapiti", 2},
    {"shpSezione06", "bkgSezione06", "icoSezione06", "sez_patente", 2},
};

const char* const kRateTypes[] = {"Oraria",      "Giornaliera", "Weekend",
                                  "Settimanale", "Mensile",     "Chilometrica"};
const char* const kRateClasses[] = {"Compatta", "Economica", "Grande",  "Intermedia",
                                    "Lusso",    "Mini",      "Premium", "Speciale"};

constexpr EntryKind kCombo = EntryKind::Combo;

// In the order of the Enter ring, which the Tab order follows.
const CardEntry kEntries[] = {
    // component, caption, section, row, x, width
    {"txtTariffa", "Tariffa:", 0, 0, 0, 170, kCombo, false, kRateTypes},
    {"txtDescrizione", "Descrizione:", 0, 0, 180, 300},
    {"txtCodice", "Codice:", 0, 0, 490, 140},
    {"txtImporto", "Importo unitario:", 0, 0, 640, 104},
    {"txtConteggio", "Criterio conteggio (usato per calcolare ore, giorni ecc.):", 1, 0, 0, 744},
    {"txtEccedenza", "Criterio calcolo eccedenza:", 1, 1, 0, 744},
    {"txtVeicolo", "Tipo veicolo:", 2, 0, 0, 180, kCombo, false, kVehicleTypes},
    {"txtClasse", "Classe veicolo:", 2, 0, 190, 180, kCombo, false, kRateClasses},
    {"txtAlimentazione", "Alimentazione:", 2, 0, 380, 180, kCombo, false, kFuels},
    {"txtPosti", "Posti:", 2, 0, 570, 174},
    {"txtRitiro", "Modalità di ritiro:", 2, 1, 0, 367},
    {"txtRiconsegna", "Modalità di riconsegna:", 2, 1, 377, 367},
    {"txtListino", "Listino di appartenenza:", 3, 0, 0, 220},
    {"txtPrezzoList", "Prezzo in listino:", 3, 0, 230, 120},
    {"txtDescList", "Descrizione in listino:", 3, 0, 360, 384},
    {"txtPagamento", "Modalità di pagamento:", 4, 0, 0, 240},
    {"txtBanca", "Banca d'appoggio:", 4, 0, 250, 240},
    {"txtCauzione", "Cauzione:", 4, 0, 500, 244},
    {"txtIban", "IBAN:", 4, 1, 0, 266},
    {"txtIntestatario", "Intestatario C/C:", 4, 1, 320, 200},
    {"txtNote", "Note:", 4, 1, 530, 214},
    {"txtPatente", "Patente:", 5, 0, 0, 160},
    {"txtDocumenti", "Documenti richiesti:", 5, 0, 170, 574},
    {"txtAssicurazioni", "Assicurazioni:", 5, 1, 0, 367},
    {"txtRequisiti", "Altri requisiti:", 5, 1, 377, 367},
};

const CardButton kFieldButtons[] = {{"btnIban", "cmd_verifica", "txtIban"}};

const CommandPlace kCommands[] = {
    {"cmdNuovo", "cmd_nuovo"},       {"cmdDuplica", "cmd_duplica"},
    {"cmdSalva", "cmd_salva"},       {"cmdTrova", "cmd_trova"},
    {"cmdFile", "cmd_file"},         {"cmdStampa", "cmd_stampa"},
    {"cmdEsporta", "cmd_esporta"},   {"cmdListino", "cmd_listino"},
    {"cmdGuida", "cmd_guida"},       {"cmdEsci", "cmd_esci"},
};

// cmdGuida and cmdEsci are bound by the editor frame.
const ClickHandler<TfrmTariffario> kClicks[] = {
    {"cmdFile", &TfrmTariffario::cmdFileClick},
    {"cmdTrova", &TfrmTariffario::cmdTrovaClick},
    {"cmdStampa", &TfrmTariffario::cmdStampaClick},
    {"cmdEsporta", &TfrmTariffario::cmdEsportaClick},
    {"cmdListino", &TfrmTariffario::cmdListinoClick},
    {"btnIban", &TfrmTariffario::btnIbanClick},
};

const CommandHint kHints[] = {
    {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
    {"cmdDuplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova una scheda in archivio."},
    {"cmdFile", "Allega file alla scheda corrente."},
    {"cmdStampa", "Stampa la scheda corrente."},
    {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdListino", "Visualizza il listino delle tariffe."},
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"btnIban", "Controlla l'IBAN."},
};

// Moving the mouse over these empties the status strip (with the window and the captions).
const char* const kHintReset[] = {
    "panContainer", "shpSezione01", "shpSezione02", "shpSezione03", "shpSezione04",
    "shpSezione05", "shpSezione06", "bkgSezione01", "bkgSezione02", "bkgSezione03",
    "bkgSezione04", "bkgSezione05", "bkgSezione06", "icoSezione01", "icoSezione02",
    "icoSezione03", "icoSezione04", "icoSezione05", "icoSezione06", "panControlli",
    "shpFrecce",    "lblPosizione", "imgDecoro",    "shpInfo",      "panInfo",
};

// The record's fields and their components, in record order.
const FieldBinding kBindings[] = {
    {"Tariffa", "txtTariffa"},         {"Descrizione", "txtDescrizione"},
    {"Codice", "txtCodice"},           {"Importo", "txtImporto"},
    {"Conteggio", "txtConteggio"},     {"Eccedenza", "txtEccedenza"},
    {"Veicolo", "txtVeicolo"},         {"Classe", "txtClasse"},
    {"Alimentazione", "txtAlimentazione"}, {"Posti", "txtPosti"},
    {"Ritiro", "txtRitiro"},           {"Riconsegna", "txtRiconsegna"},
    {"Listino", "txtListino"},         {"PrezzoList", "txtPrezzoList"},
    {"DescList", "txtDescList"},       {"Pagamento", "txtPagamento"},
    {"Banca", "txtBanca"},             {"Cauzione", "txtCauzione"},
    {"Iban", "txtIban"},               {"Intestatario", "txtIntestatario"},
    {"Note", "txtNote"},               {"Patente", "txtPatente"},
    {"Documenti", "txtDocumenti"},     {"Assicurazioni", "txtAssicurazioni"},
    {"Requisiti", "txtRequisiti"},     {"File01", "lblFile01"},
    {"File02", "lblFile02"},           {"File03", "lblFile03"},
    {"Desc01", "lblDesc01"},           {"Desc02", "lblDesc02"},
    {"Desc03", "lblDesc03"},
};
static_assert(std::size(kBindings) == std::size(kRateFields));

const RequiredField kRequired[] = {
    {"txtTariffa", "Attenzione: per salvare la scheda è necessario indicare il tipo di tariffa."},
    {"txtDescrizione",
     "Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa."},
    {"txtCodice",
     "Attenzione: per salvare la scheda è necessario indicare il codice della tariffa."},
    {"txtListino",
     "Attenzione: per salvare la scheda è necessario indicare il nome del listino di "
     "appartenenza della tariffa."},
    {"txtDescList",
     "Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa da "
     "riportare in listino."},
};

// The two amounts start a new card at "0,00".
const char* const kAmountFields[] = {"txtImporto", "txtPrezzoList"};

const EditorPanelSetup kPanel{
    .card = {kEditorCardArea, kSections, kEntries, kFieldButtons},
    .commands = kCommands,
    .decoration = "menu_tariffario",
    .idleText = "Pronto per stampare una nuova scheda...",
    .hiddenLabels = kEditorAttachmentLabels,
    .rules = {kFieldRules, {}},
    .hints = kHints,
    .hintReset = kHintReset,
};

}  // namespace

TfrmTariffario::TfrmTariffario()
    : ArchiveEditorFrame("frmTariffario", " Movira 4.0 - Tariffario Noleggi") {
  ApplyFormatSettings();
  RedrawFrameCommands(QStringLiteral("cmd_guida"), QStringLiteral("cmd_esci"), kCommandImage);
  BuildEditorPanel(this, panContainer(), kPanel);
  BindClicks(this, kClicks);
  BindHelp(&TfrmTariffario::cmdGuidaClick);
  AttachEditor({
      .source = ArchiveSource::ProgramFile(kRateArchive, TTariffaRecord),
      .fields = kBindings,
      .required = kRequired,
      .appendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio."),
      .accessErrorBox = {},  // an ErrorBox for every command
      .attachments = kEditorAttachmentLabels,
      .focusField = "txtTariffa",
      .afterNewCard =
          [this] {
            for (const char* name : kAmountFields)
              findChild<QLineEdit*>(QLatin1String(name))->setText(QStringLiteral("0,00"));
          },
  });
}

// Showing the window starts a new card, the lists' selection included.
void TfrmTariffario::FormShow() { editor().newCard(); }

QString TfrmTariffario::fieldText(const char* name) const {
  return findChild<QLineEdit*>(QLatin1String(name))->text();
}

void TfrmTariffario::cmdFileClick() { OpenAttachments(this, QStringLiteral("tariffario")); }
void TfrmTariffario::cmdStampaClick() { PrintRateCard(); }
void TfrmTariffario::cmdEsportaClick() { ShowOnDemand<TfrmExpTariffario>(this); }
void TfrmTariffario::cmdGuidaClick() { ShowHelp(this, HelpTopics::Tariffario); }
void TfrmTariffario::btnIbanClick() { OpenIbanCheck(this, fieldText("txtIban")); }

void TfrmTariffario::cmdTrovaClick() {
  ShowWithCallerTag<TfrmTrovaTariffa>(this, QStringLiteral("tariffario"));
}

// The price list opens on the list name of the card on screen.
void TfrmTariffario::cmdListinoClick() {
  const QString name = Trim(fieldText("txtListino"));
  ShowOnDemand<TfrmListino>(this, [&name](TfrmListino& list) { list.setListName(name); });
}
