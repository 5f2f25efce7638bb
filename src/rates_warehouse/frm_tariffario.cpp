/*
 * Runs the card of one rental rate. Tables describe the six sections, their fields, the toolbar
 * and the messages; the constructor builds the panel from them, binds the clicks and attaches the
 * shared editor, which handles the record. Nothing is computed here: the handlers open other
 * windows or print, and two of them pass on a text from the card, the IBAN and the price-list
 * name. Components are found by name, so the names in the tables and in the handlers must match.
 * Each show starts a new card.
 */
#include "rates_warehouse/frm_tariffario.h"

#include <QLineEdit>
#include <iterator>

#include "common/text.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/editor_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/record_editor.h"
#include "common/ui/windows.h"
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

// The six sections: the rate; its counting criteria; the vehicle with pick-up and return; the
// price list; the payment; the requirements on the customer.
const CardSection kSections[] = {
    {"shpSezione01", "bkgSezione01", "icoSezione01", "sez_codici", 1},
    {"shpSezione02", "bkgSezione02", "icoSezione02", "sez_note", 1},
    {"shpSezione03", "bkgSezione03", "icoSezione03", "sez_veicolo", 2},
    {"shpSezione04", "bkgSezione04", "icoSezione04", "sez_codici", 1},
    {"shpSezione05", "bkgSezione05", "icoSezione05", "sez_recapiti", 2},
    {"shpSezione06", "bkgSezione06", "icoSezione06", "sez_patente", 2},
};

// The choices offered for the type of rate, shown in this order, which is not alphabetical.
const char* const kRateTypes[] = {"Oraria",      "Giornaliera", "Weekend",
                                  "Settimanale", "Mensile",     "Chilometrica"};
// The choices offered for the vehicle class. Unlike the vehicle types and fuels, which come from
// the shared vehicle choices, this list belongs to the rate card alone.
const char* const kRateClasses[] = {"Compatta", "Economica", "Grande",  "Intermedia",
                                    "Lusso",    "Mini",      "Premium", "Speciale"};

// Keeps the combo rows short. The false after it in those rows is there because the initialisers
// are positional and the list of choices comes next.
constexpr EntryKind kCombo = EntryKind::Combo;

// The fields of the card, one row each, in the order of the Enter ring: component, record
// field, place (caption, section, row, x, width), typing rules, hint.
const EditorField kFieldRows[] = {
    {"txtTariffa", "Tariffa", {"Tariffa:", 0, 0, 0, 200, kCombo, false, kRateTypes}, {}},
    {"txtDescrizione", "Descrizione", {"Descrizione:", 0, 0, 208, 380}, {}},
    {"txtCodice", "Codice", {"Codice:", 0, 0, 596, 160}, {}},
    {"txtImporto",
     "Importo",
     {"Importo unitario:", 0, 0, 764, 145},
     {K::Amount, T::None, X::Amount}},
    {"txtConteggio",
     "Conteggio",
     {"Criterio conteggio (usato per calcolare ore, giorni ecc.):", 1, 0, 0, 450},
     {}},
    {"txtEccedenza", "Eccedenza", {"Criterio calcolo eccedenza:", 1, 0, 458, 451}, {}},
    {"txtVeicolo", "Veicolo", {"Tipo veicolo:", 2, 0, 0, 220, kCombo, false, kVehicleTypes}, {}},
    {"txtClasse", "Classe", {"Classe veicolo:", 2, 0, 228, 220, kCombo, false, kRateClasses}, {}},
    {"txtAlimentazione",
     "Alimentazione",
     {"Alimentazione:", 2, 0, 456, 220, kCombo, false, kFuels},
     {}},
    {"txtPosti", "Posti", {"Posti:", 2, 0, 684, 225}, {}},
    {"txtRitiro", "Ritiro", {"Modalità di ritiro:", 2, 1, 0, 450}, {}},
    {"txtRiconsegna", "Riconsegna", {"Modalità di riconsegna:", 2, 1, 458, 451}, {}},
    {"txtListino", "Listino", {"Listino di appartenenza:", 3, 0, 0, 270}, {}},
    {"txtPrezzoList",
     "PrezzoList",
     {"Prezzo in listino:", 3, 0, 278, 150},
     {K::Amount, T::None, X::Amount}},
    {"txtDescList", "DescList", {"Descrizione in listino:", 3, 0, 436, 473}, {}},
    {"txtPagamento", "Pagamento", {"Modalità di pagamento:", 4, 0, 0, 300}, {}},
    {"txtBanca", "Banca", {"Banca d'appoggio:", 4, 0, 308, 300}, {}},
    {"txtCauzione", "Cauzione", {"Cauzione:", 4, 0, 616, 293}, {}},
    {"txtIban", "Iban", {"IBAN:", 4, 1, 0, 300}, {K::EnterOnly, T::UpperTrim}},
    {"txtIntestatario", "Intestatario", {"Intestatario C/C:", 4, 1, 348, 260}, {}},
    {"txtNote", "Note", {"Note:", 4, 1, 616, 293}, {}},
    {"txtPatente", "Patente", {"Patente:", 5, 0, 0, 200}, {}},
    {"txtDocumenti", "Documenti", {"Documenti richiesti:", 5, 0, 208, 701}, {}},
    {"txtAssicurazioni", "Assicurazioni", {"Assicurazioni:", 5, 1, 0, 450}, {}},
    {"txtRequisiti", "Requisiti", {"Altri requisiti:", 5, 1, 458, 451}, {}},
};
// The same table serves the layout and the record bindings. A row of the card spans 909 with gaps
// of 8: in the first, the fields start at 0, 208, 596 and 764, and the last ends at 764 + 145 =
// 909. A changed width has to be made up within its row.
const EditorFields kFields(kFieldRows, TTariffaRecord, kAttachmentRows);

// The button stands beside the IBAN field, which ends at 300 while the next one starts at 348
// instead of the usual 308; the wider gap is its room.
const CardButton kFieldButtons[] = {{"btnIban", "cmd_verifica", "txtIban"}};

// The command bar, left to right, each group on its backdrop; the record position between
// the arrows.
const CommandPlace kCommands[] = {
    CommandGroup("shpNuovo"),      {"cmdNuovo", "barra_nuovo"},     {"cmdDuplica", "barra_duplica"},
    {"cmdSalva", "barra_salva"},   {"cmdTrova", "barra_trova"},     CommandGroup("shpStampa"),
    {"cmdFile", "barra_allega"},   CommandGroup("shpAnteprima"),    {"cmdStampa", "barra_stampa"},
    CommandGroup("shpRecord"),     {"cmdPrimo", "cmd_primo"},       {"cmdIndietro", "cmd_indietro"},
    {"lblPosizione", nullptr},     {"cmdAvanti", "cmd_avanti"},     {"cmdUltimo", "cmd_ultimo"},
    CommandGroup("shpRiepiloghi"), {"cmdEsporta", "barra_esporta"}, {"cmdListino", "barra_listino"},
    CommandGroup("shpEsci"),       {"cmdGuida", "barra_guida"},     {"cmdEsci", "barra_esci"},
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

// The button's hint can sit in the same table as the command's, because the panel builds btnIban
// itself from kFieldButtons.
const CommandHint kHints[] = {
    {"cmdListino", "Visualizza il listino delle tariffe."},
    {"btnIban", "Controlla l'IBAN."},
};

// Moving the mouse over these empties the status strip (with the window and the captions).
const char* const kHintReset[] = {
    "panContainer",  "panControlli", "shpNuovo",     "shpStampa",    "shpAnteprima", "shpRecord",
    "shpRiepiloghi", "shpEsci",      "lblPosizione", "shpSezione01", "shpSezione02", "shpSezione03",
    "shpSezione04",  "shpSezione05", "shpSezione06", "bkgSezione01", "bkgSezione02", "bkgSezione03",
    "bkgSezione04",  "bkgSezione05", "bkgSezione06", "icoSezione01", "icoSezione02", "icoSezione03",
    "icoSezione04",  "icoSezione05", "icoSezione06", "shpInfo",      "panInfo",
};

// Five texts are required. The list name is among them, and it is also what the price-list command
// opens on. The amounts are not: a new card already holds "0,00" in both.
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

// The toolbar placement and the toolbar card area go together, as the bar takes its room from the
// window the card stands in. Members must be named in the order the struct declares them, so a new
// one cannot simply be added at the end.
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

// The panel has to be built before the clicks are bound and the editor attached, since both look
// for components that it creates, btnIban included.
TfrmTariffario::TfrmTariffario()
    : ArchiveEditorFrame("frmTariffario", " Movira 4.0 - Tariffario Noleggi") {
  ApplyFormatSettings();
  // Help and exit belong to the frame and get the toolbar's pictures here, to match the other
  // commands.
  RedrawFrameCommands(QStringLiteral("barra_guida"), QStringLiteral("barra_esci"), kToolbarImage);
  BuildEditorPanel(this, panContainer(), kPanel);
  BindClicks(this, kClicks);
  BindHelp(&TfrmTariffario::cmdGuidaClick);
  // No validation step is given, as the card has no computed fields to bring up to date before a
  // save. The attachment labels are the shared set, without additions.
  AttachEditor({
      .source = ArchiveSource::ProgramFile(kRateArchive, TTariffaRecord),
      .fields = kFields.bindings(),
      .required = kRequired,
      .appendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio."),
      .accessErrorBox = {},  // an ErrorBox for every command
      .attachments = kEditorAttachmentLabels,
      .focusField = "txtTariffa",
      .afterNewCard =
          [this] {
            // Runs after each new card, so both amounts show a number from the start instead of a
            // blank.
            for (const char* name : kAmountFields)
              OwnComponent<QLineEdit>(this, QLatin1String(name))->setText(QStringLiteral("0,00"));
          },
  });
}

// Showing the window starts a new card, the lists' selection included.
void TfrmTariffario::FormShow() { editor().newCard(); }

// For line edits only. The type of rate, the vehicle, its class and the fuel are combo boxes and
// cannot be read through this.
QString TfrmTariffario::fieldText(const char* name) const {
  return OwnComponent<QLineEdit>(this, QLatin1String(name))->text();
}

// The tag tells the attachments window which archive's card it is working for.
void TfrmTariffario::cmdFileClick() { OpenAttachments(this, QStringLiteral("tariffario")); }
void TfrmTariffario::cmdStampaClick() { PrintRateCard(); }
void TfrmTariffario::cmdEsportaClick() { ShowOnDemand<TfrmExpTariffario>(this); }
void TfrmTariffario::cmdGuidaClick() { ShowHelp(this, HelpTopics::Tariffario); }
// Sends the IBAN as it stands in the field, saved or not.
void TfrmTariffario::btnIbanClick() { OpenIbanCheck(this, fieldText("txtIban")); }

void TfrmTariffario::cmdTrovaClick() {
  // The search window is told by this tag that the rate editor opened it.
  ShowWithCallerTag<TfrmTrovaTariffa>(this, QStringLiteral("tariffario"));
}

// The price list opens on the list name of the card on screen.
void TfrmTariffario::cmdListinoClick() {
  // Spaces around the name would otherwise become part of the list name looked for. A blank field
  // gives an empty name.
  const QString name = Trim(fieldText("txtListino"));
  // The name is captured by reference and lives only until this method returns, so the setup
  // function has to be run during the call and must not be stored for later.
  ShowOnDemand<TfrmListino>(this, [&name](TfrmListino& list) { list.setListName(name); });
}
