/*
 * Builds and runs the editor for one vehicle card of the fleet archive. Tables describe the
 * sections, fields, buttons, hints and required entries; the constructor passes them to
 * BuildEditorPanel, which makes the components, and then attaches the editor that ties them to the
 * record. Components are looked up by name, so the tables, the click list and the handlers must
 * agree on every name. The handlers open other windows or print the card; a vehicle chosen in the
 * finder or in the list of available vehicles comes back through LoadIntoArchiveEditor.
 */
#include "fleet/frm_flotta.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <iterator>

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/editor_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/record_editor.h"
#include "common/ui/windows.h"
#include "common/vehicle_choices.h"
#include "customers/frm_trova_clienti.h"
#include "fleet/frm_disponibili.h"
#include "fleet/frm_exp_flotta.h"
#include "fleet/frm_trova_flotta.h"
#include "fleet/vehicle_card.h"
#include "fleet/vehicle_record.h"

namespace {

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// The four sections: the vehicle; its owner or person in charge; the notes, and beside them
// the availability.
const CardSection kSections[] = {
    {"shpSezione01", "bkgSezione01", "icoSezione01", "sez_veicolo", 9},
    {"shpSezione02", "bkgSezione02_A", "icoSezione02_A", "sez_anagrafica", 1},
    {"shpSezione03", "bkgSezione03", "icoSezione03", "sez_note", 1, false, 0, 560},
    {"shpSezione04", nullptr, nullptr, nullptr, 1, true, 570},
};
// The owner's codes and phone have their own icon.
const CardIcon kIcons[] = {{"bkgSezione02_B", "icoSezione02_B", "sez_codici", 1, 282}};

// The choices for txtStato, from best to worst. A new one has to fit the 30 characters that the
// record gives Stato; the longest now have 12.
const char* const kConditions[] = {"Ottimo",       "Buono",    "Discreto",
                                   "Utilizzabile", "Precario", "Da rottamare"};

// Shortens the rows below, where a combo row also names its list of choices.
constexpr EntryKind kCombo = EntryKind::Combo;

// The fields of the card, one row each, in the order of the Enter ring: component, record
// field, place (caption, section, row, x, width), typing rules, hint.
const EditorField kFieldRows[] = {
    {"txtVeicolo", "Veicolo", {"Tipo veicolo:", 0, 0, 0, 240, kCombo, false, kVehicleTypes}, {}},
    {"txtMarca", "Marca", {"Marca:", 0, 0, 250, 240}, {K::ForbiddenChars}},
    {"txtModello", "Modello", {"Modello:", 0, 0, 500, 244}, {K::ForbiddenChars}},
    {"txtColore", "Colore", {"Colore:", 0, 1, 0, 240}, {}},
    {"txtAlimentazione",
     "Alimentazione",
     {"Alimentazione:", 0, 1, 250, 240, kCombo, false, kFuels},
     {}},
    {"txtTarga", "Targa", {"Targa:", 0, 1, 500, 244}, {K::ForbiddenChars, T::UpperTrim}},
    {"txtImpianti", "Impianti", {"Impianti e accessori:", 0, 2, 0, 744}, {}},
    {"txtTelaio", "Telaio", {"Telaio:", 0, 3, 0, 230}, {K::ForbiddenChars}},
    {"txtImmatricolazione", "Immatricolazione", {"Data immatricolazione:", 0, 3, 240, 160}, {}},
    {"txtCilindrata", "Cilindrata", {"Cilindrata:", 0, 3, 410, 160}, {}},
    {"txtCavalli", "Cavalli", {"Cavalli fiscali / kW:", 0, 3, 580, 164}, {}},
    {"txtDataAcq", "DataAcq", {"Data acquisto:", 0, 4, 0, 160}, {}},
    {"txtPrezzoAcq", "PrezzoAcq", {"Prezzo acquisto:", 0, 4, 170, 160}, {}},
    {"txtTelepass", "Telepass", {"Apparato Telepass:", 0, 4, 340, 200}, {}},
    {"txtPosti", "Posti", {"Numero posti:", 0, 4, 550, 194}, {}},
    {"txtPeso", "Peso", {"Peso massimo (in t):", 0, 5, 0, 160}, {}},
    {"txtViacard", "Viacard", {"Tessera Viacard:", 0, 5, 170, 200}, {}},
    {"txtLitro", "Litro", {"Km al litro:", 0, 5, 380, 120}, {K::Digits, T::None, X::DigitsOrZero}},
    {"txtUso", "Uso", {"Destinazione ed uso:", 0, 5, 510, 234}, {}},
    {"txtPneumatici", "Pneumatici", {"Pneumatici:", 0, 6, 0, 440}, {}},
    {"txtAssi", "Assi", {"Numero assi:", 0, 6, 450, 120}, {}},
    {"txtAmbientale", "Ambientale", {"Compatibilità ambientale:", 0, 6, 580, 164}, {}},
    {"txtOfficina",
     "Officina",
     {"Estremi Libretto di circolazione e Certificato di proprietà:", 0, 7, 0, 744},
     {}},
    {"txtCompagnia", "Compagnia", {"Compagnia assicurazione:", 0, 8, 0, 240}, {}},
    {"txtIncidenti", "Incidenti", {"Incidenti subiti:", 0, 8, 250, 304}, {}},
    {"txtStato", "Stato", {"Stato veicolo:", 0, 8, 564, 180, kCombo, false, kConditions}, {}},
    {"txtConducente", "Conducente", {"Proprietario o responsabile:", 1, 0, 0, 230}, {}},
    {"txtCodFisc",
     "CodFisc",
     {"Codice fiscale:", 1, 0, 334, 210},
     {K::EnterOnly, T::UpperTrimOnKeyRelease}},
    {"txtRecapito", "Recapito", {"Telefono preferenziale:", 1, 0, 594, 150}, {}},
    {"txtNote", "Note", {"Note:", 2, 0, 0, 490}, {}},
    {"chkDisponibile",
     "Disponibile",
     {"Veicolo disponibile", 3, 0, 0, 200, EntryKind::CheckBox},
     {},
     "Spunta questa casella per annotare che il veicolo è attualmente disponibile."},
};
// The rows above name 31 of the record's 37 fields; the other six, File01 to File03 and Desc01 to
// Desc03, belong to the attachments. Fields are matched by name, not by position: Note comes
// before Disponibile on the card but after it in the record. Objects in one file are initialised
// in order of definition, so kFields must stay above kPanel, which reads it.
const EditorFields kFields(kFieldRows, TAutomezzoRecord, kAttachmentRows);

// Each button belongs to the field named last. The gaps in the owner's row leave room:
// txtConducente ends at 230 and txtCodFisc starts at 334, with the codes' icon at 282 between
// them; txtCodFisc ends at 544 and txtRecapito starts at 594.
const CardButton kFieldButtons[] = {
    {"impAutomezzo", nullptr, "txtConducente"},
    {"btnCodFisc", "cmd_verifica", "txtCodFisc"},
};

// Component name and picture of each command. A command added here also needs a way to be handled,
// such as an entry in kClicks.
const CommandPlace kCommands[] = {
    {"cmdNuovo", "cmd_nuovo"},
    {"cmdDuplica", "cmd_duplica"},
    {"cmdAllega", "cmd_file"},
    {"cmdSalva", "cmd_salva"},
    {"cmdTrova", "cmd_trova"},
    {"cmdAnteprima", "cmd_anteprima"},
    {"cmdStampa", "cmd_stampa"},
    {"cmdPDF", "cmd_pdf"},
    {"cmdDisponibili", "cmd_disponibili"},
    {"cmdEsporta", "cmd_esporta"},
    {"cmdGuida", "cmd_guida"},
    {"cmdEsci", "cmd_esci"},
};

// cmdGuida and cmdEsci are bound by the editor frame.
const ClickHandler<TfrmFlotta> kClicks[] = {
    {"cmdAllega", &TfrmFlotta::cmdAllegaClick},
    {"cmdTrova", &TfrmFlotta::cmdTrovaClick},
    {"cmdAnteprima", &TfrmFlotta::cmdAnteprimaClick},
    {"cmdStampa", &TfrmFlotta::cmdStampaClick},
    {"cmdPDF", &TfrmFlotta::cmdPDFClick},
    {"cmdDisponibili", &TfrmFlotta::cmdDisponibiliClick},
    {"cmdEsporta", &TfrmFlotta::cmdEsportaClick},
    {"impAutomezzo", &TfrmFlotta::impAutomezzoClick},
    {"btnCodFisc", &TfrmFlotta::btnCodFiscClick},
};

// The names are those of kCommands and kFieldButtons; the check box has its hint in its own field
// row instead.
const CommandHint kHints[] = {
    {"cmdAllega", "Allega file alla scheda corrente."},
    {"cmdDisponibili", "Visualizza il riepilogo dei veicoli attualmente disponibili."},
    {"impAutomezzo",
     "Importa i dati del proprietario o responsabile del veicolo dall'archivio anagrafico dei "
     "clienti."},
    {"btnCodFisc", "Controlla il codice fiscale."},
};

// Moving the mouse over these empties the status strip (with the window itself, the captions
// and the availability frame).
const char* const kHintReset[] = {
    "panContainer",   "shpSezione01",   "shpSezione02",   "shpSezione03", "shpSezione04",
    "bkgSezione01",   "bkgSezione02_A", "bkgSezione02_B", "bkgSezione03", "icoSezione01",
    "icoSezione02_A", "icoSezione02_B", "icoSezione03",   "panControlli", "shpFrecce",
    "lblPosizione",   "imgDecoro",
};

// These are component names, not record field names. Type, make, model and plate are needed to
// save; the owner's data may stay empty.
const RequiredField kRequired[] = {
    {"txtVeicolo", "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
    {"txtMarca", "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo."},
    {"txtModello",
     "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo."},
    {"txtTarga", "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
};

// Ties the card to its archive: the source gives file and layout, kFields says which component
// holds which field. The finder, the list of available vehicles and the export name the same
// source, so a change to TAutomezzoRecord reaches them too.
RecordEditorConfig FleetEditor() {
  return {
      .source = ArchiveSource::ProgramFile(kVehicleArchive, TAutomezzoRecord),
      .fields = kFields.bindings(),
      .required = kRequired,
      .appendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio."),
      .accessErrorBox = {},  // an ErrorBox for every command
      .attachments = kEditorAttachmentLabels,
      .focusField = "txtVeicolo",
  };
}

// The look of the card. It uses the same kFields as FleetEditor, so one field row serves both the
// drawing and the record.
const EditorPanelSetup kPanel{
    .card = {kEditorCardArea, kSections, kFieldButtons, kIcons},
    .commands = kCommands,
    .decoration = "menu_automezzi",
    .idleText = "Pronto per archiviare una nuova scheda...",
    .statusGround = kSlateBlue,
    .hints = kHints,
    .hintReset = kHintReset,
    .fields = kFields,
};

// The availability check box stands alone in a white frame of its section.
QFrame* FrameAvailability(QCheckBox* box) {
  // The frame becomes a sibling of the box, and the section owns it as its Qt parent; the caller
  // must not delete it.
  QWidget* section = box->parentWidget();
  auto* frame = new QFrame(section);
  frame->setObjectName(QStringLiteral("shpDisponibile"));
  frame->setGeometry(section->rect().adjusted(8, 8, -8, -8));
  // The selector with the object name keeps the border and the white ground to this frame.
  frame->setStyleSheet(
      QStringLiteral("QFrame#shpDisponibile { background: white; border: 1px solid #AEB7C2; "
                     "border-radius: 6px; }"));
  // A new child is stacked above its older siblings, so without this the frame would cover the
  // check box.
  frame->lower();
  // The box must have its final size before it is centred. In a section 174 wide the frame starts
  // at 8 and is 158 wide, so a box 100 wide goes to 8 + (158 - 100) / 2 = 37.
  box->adjustSize();
  box->move(frame->x() + (frame->width() - box->width()) / 2,
            frame->y() + (frame->height() - box->height()) / 2);
  return frame;
}

}  // namespace

TfrmFlotta::TfrmFlotta() : ArchiveEditorFrame("frmFlotta", " Movira 4.0 - Parco Automezzi") {
  ApplyFormatSettings();
  RedrawFrameCommands(QStringLiteral("cmd_guida"), QStringLiteral("cmd_esci"), kCommandImage);
  // Makes the components that the lines below look up by name, so it has to come before them.
  QLabel* panInfo = BuildEditorPanel(this, panContainer(), kPanel);
  // The frame is made after the panel has received kHintReset, so it is passed to BindHintReset as
  // a pointer rather than listed there by name.
  const std::array<QWidget*, 1> availability{
      FrameAvailability(OwnComponent<QCheckBox>(this, QStringLiteral("chkDisponibile")))};
  BindHintReset(panInfo, availability);
  BindClicks(this, kClicks);
  BindHelp(&TfrmFlotta::cmdGuidaClick);
  // Comes last, when the components named in kFields exist. FormShow then works through editor().
  AttachEditor(FleetEditor());
}

// Showing the window starts a new card, the lists' selection included.
void TfrmFlotta::FormShow() { editor().newCard(); }

void TfrmFlotta::cmdAllegaClick() { OpenAttachments(this, QStringLiteral("flotta")); }
// The results of the three card commands are dropped because each function reports its own
// failure.
void TfrmFlotta::cmdAnteprimaClick() { PreviewVehicleCard(); }
void TfrmFlotta::cmdStampaClick() { PrintVehicleCard(); }
void TfrmFlotta::cmdPDFClick() { ExportVehicleCardPdf(); }
void TfrmFlotta::cmdEsportaClick() { ShowOnDemand<TfrmExpFlotta>(this); }
void TfrmFlotta::cmdGuidaClick() { ShowHelp(this, HelpTopics::Flotta); }

void TfrmFlotta::btnCodFiscClick() {
  // Takes the code as it stands in the box, saved or not. The result of the lookup is used
  // directly, so this name must follow any change to the field's row.
  OpenTaxCodeCheck(this, OwnComponent<QLineEdit>(this, QStringLiteral("txtCodFisc"))->text());
}

void TfrmFlotta::cmdTrovaClick() {
  // The tag selects the finder's entry that loads the whole record back into this editor.
  ShowWithCallerTag<TfrmTrovaFlotta>(this, QStringLiteral("flotta"));
}
// No tag is needed here: that list has a single destination, this editor.
void TfrmFlotta::cmdDisponibiliClick() { ShowOnDemand<TfrmDisponibili>(this); }

// The owner's data come from the customer picker.
void TfrmFlotta::impAutomezzoClick() {
  // The tag tells the picker that the fleet editor is asking.
  ShowWithCallerTag<TfrmTrovaClienti>(this, QStringLiteral("flotta"));
}
