/*
 * Runs the card of one article. Tables at the top describe fields, buttons, hints and messages;
 * the constructor turns them into widgets and gives the shared editor the record's source,
 * bindings and save steps. The handlers look their fields up by component name, so a name used in
 * a table and in a handler must agree. Figures travel as text: a handler reads the fields, passes
 * their texts to a computing function and writes the result back, or resets the fields when there
 * is none. Showing the window loads the VAT rates and then starts a blank card; saving goes
 * through the same computations as the buttons.
 */
#include "rates_warehouse/frm_magazzino.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>

#include "common/number.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/editor_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/record_editor.h"
#include "common/ui/windows.h"
#include "rates_warehouse/article_amounts.h"
#include "rates_warehouse/article_card.h"
#include "rates_warehouse/article_record.h"
#include "rates_warehouse/article_vat.h"
#include "rates_warehouse/frm_dati_pneumatici.h"
#include "rates_warehouse/frm_exp_magazzino.h"
#include "rates_warehouse/frm_giacenza.h"
#include "rates_warehouse/frm_sottoscorta.h"
#include "rates_warehouse/frm_trova_magazzino.h"
#include "rates_warehouse/frm_valore_totale.h"

namespace {

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// The article and its make; the supplier and the purchase; stock, cost and prices; location
// and notes.
const CardSection kSections[] = {
    {"shpSezione01", "bkgSezione01", "icoSezione01", "sez_codici", 4},
    {"shpSezione02", "bkgSezione02", "icoSezione02", "sez_anagrafica", 2},
    {"shpSezione03", "bkgSezione03", "icoSezione03", "euro", 3},
    {"shpSezione04", "bkgSezione04", "icoSezione04", "sez_note", 1},
};

// The rates are listed when the window is shown.
const char* const kNoRates[] = {""};

// Written out in two rows only because positional initialisers cannot skip it to reach the flag
// that follows.
constexpr EntryKind kEdit = EntryKind::Edit;

// The fields of the card, one row each, in the order of the Enter ring: component, record
// field, place (caption, section, row, x, width), typing rules, hint.
const EditorField kFieldRows[] = {
    {"txtCodice", "Codice", {"Codice articolo:", 0, 0, 0, 240}, {}},
    {"txtTipologia", "Tipologia", {"Tipologia:", 0, 0, 250, 330}, {}},
    {"txtMarca", "Marca", {"Marca:", 0, 1, 0, 367}, {}},
    {"txtModello", "Modello", {"Modello:", 0, 1, 377, 367}, {}},
    {"txtDescrizione", "Descrizione", {"Descrizione:", 0, 2, 0, 744}, {K::ForbiddenChars}},
    {"txtAccessori", "Accessori", {"Accessori:", 0, 3, 0, 744}, {}},
    {"txtFornitore", "Fornitore", {"Fornitore:", 1, 0, 0, 367}, {}},
    {"txtRecapiti", "Recapiti", {"Recapito preferenziale:", 1, 0, 377, 200}, {}},
    {"txtData", "Data", {"Data di acquisto:", 1, 0, 587, 157}, {}},
    {"txtDocumento", "Documento", {"Estremi documento di acquisto:", 1, 1, 0, 367}, {}},
    {"txtOrdine", "Ordine", {"Modalità di ordine merce:", 1, 1, 377, 367}, {}},
    {"txtGiacenza",
     "Giacenza",
     {"Giacenza:", 2, 0, 0, 120, kEdit, true},
     {K::Digits, T::None, X::WholeNumber}},
    {"txtSottoscorta",
     "Sottoscorta",
     {"Avviso sottoscorta n.", 2, 0, 260, 120, kEdit, true},
     {K::Digits, T::None, X::WholeNumber}},
    {"txtCosto", "Costo", {"Costo:", 2, 1, 0, 150}, {K::Amount, T::None, X::AmountTwoDecimals}},
    {"txtValore",
     "Valore",
     {"Valore (costo x giacenza):", 2, 1, 260, 150},
     {K::Amount, T::None, X::AmountTwoDecimals}},
    {"txtPrezzo", "Prezzo", {"Prezzo:", 2, 2, 0, 150}, {K::Amount, T::None, X::AmountTwoDecimals}},
    {"txtPercIva",
     "PercIva",
     {"Perc. IVA:", 2, 2, 160, 100, EntryKind::Combo, false, kNoRates},
     {.key = K::ListOnly, .maxLength = 0}},
    {"txtPrezzo_con_Iva",
     "Prezzo_con_Iva",
     {"Prezzo con IVA:", 2, 2, 290, 150},
     {K::Amount, T::None, X::AmountTwoDecimals}},
    {"txtCollocazione", "Collocazione", {"Collocazione in magazzino:", 3, 0, 0, 300}, {}},
    {"txtNote", "Note", {"Note:", 3, 0, 310, 434}, {}},
    {"memConsumo", "Altezza"},
    {"memAderenza", "Larghezza"},
    {"memRumore", "Lunghezza"},
    {"memOnde", "Scadenza"},
    {"lblCartella", "Cartella"},
    {"lblCartellaDesc", "CartellaDesc"},
};
// One table feeds both the layout (kPanel) and the record bindings (AttachEditor), so a new row
// reaches both. Rows with a place fit a width of 744 with gaps of 10: two fields of 367 take 0 to
// 367 and 377 to 744.
const EditorFields kFields(kFieldRows, TArticoloRecord, kAttachmentRows);

// These four are right-aligned, start a new card at "0,00" and take that same text at save when
// left blank. An amount added to the card belongs here too, or it misses all three.
const char* const kAmountFields[] = {"txtCosto", "txtValore", "txtPrezzo", "txtPrezzo_con_Iva"};
// Counts of pieces: they start at "0" rather than "0,00", and prepareSave rounds them to no
// decimals.
const char* const kWholeFields[] = {"txtGiacenza", "txtSottoscorta"};

// Component name and picture name. The component name is the key that kClicks and kHints use as
// well, so renaming one here means renaming it there.
const CommandPlace kCommands[] = {
    {"cmdNuovo", "cmd_nuovo"},
    {"cmdDuplica", "cmd_duplica"},
    {"cmdFile", "cmd_file"},
    {"cmdSalva", "cmd_salva"},
    {"cmdTrova", "cmd_trova"},
    {"cmdStampa", "cmd_stampa"},
    {"cmdPDF", "cmd_pdf"},
    {"cmdWeb", "cmd_inventario"},
    {"cmdSottoscorta", "cmd_sottoscorta"},
    {"cmdEsporta", "cmd_esporta"},
    {"cmdGuida", "cmd_guida"},
    {"cmdEsci", "cmd_esci"},
};

// The computation buttons, each right of a field of the card: name, text, the field, the gap
// after the field, width.
struct FieldButton {
  // The object name given to the button, by which kClicks and kButtonHints find it.
  const char* component;
  const char* text;
  // Must name a component that BuildEditorPanel has already made, because the button takes its
  // parent, top and height from it.
  const char* beside;
  // Counted from the field's right edge, so two buttons can share a field. txtGiacenza ends at
  // 120: "+" runs from 126 to 156 and "-" from 160 to 190, clear of the next field at 260.
  int gap;
  int width;
};
// The widths are fitted to the rows: txtTipologia ends at 250 + 330 = 580, so its button starts at
// 590 and ends at 744, the right edge of the card's rows. "Calcola" takes 446 to 546 and
// "Scorpora" 552 to 652.
const FieldButton kFieldButtons[] = {
    {"btnPneumatici", "Altre informazioni", "txtTipologia", 10, 154},
    {"btnAggiungi", "+", "txtGiacenza", 6, 30},
    {"btnSottrai", "-", "txtGiacenza", 40, 30},
    {"btnValore", "Calcola valore", "txtValore", 6, 130},
    {"btnCalcola", "Calcola", "txtPrezzo_con_Iva", 6, 100},
    {"btnScorpora", "Scorpora", "txtPrezzo_con_Iva", 112, 100},
};

// cmdGuida and cmdEsci are bound by the editor frame, the arrows, Nuovo, Salva and Duplica by
// the command set.
const ClickHandler<TfrmMagazzino> kClicks[] = {
    {"cmdFile", &TfrmMagazzino::cmdFileClick},
    {"cmdTrova", &TfrmMagazzino::cmdTrovaClick},
    {"cmdStampa", &TfrmMagazzino::cmdStampaClick},
    {"cmdPDF", &TfrmMagazzino::cmdPDFClick},
    {"cmdWeb", &TfrmMagazzino::cmdWebClick},
    {"cmdSottoscorta", &TfrmMagazzino::cmdSottoscortaClick},
    {"cmdEsporta", &TfrmMagazzino::cmdEsportaClick},
    {"btnPneumatici", &TfrmMagazzino::btnPneumaticiClick},
    {"btnAggiungi", &TfrmMagazzino::btnAggiungiClick},
    {"btnSottrai", &TfrmMagazzino::btnSottraiClick},
    {"btnValore", &TfrmMagazzino::btnValoreClick},
    {"btnCalcola", &TfrmMagazzino::btnCalcolaClick},
    {"btnScorpora", &TfrmMagazzino::btnScorporaClick},
};

// Hints for commands of the bar, which the panel builder receives through kPanel.
const CommandHint kHints[] = {
    {"cmdWeb",
     "Visualizza l'inventario di magazzino con il valore totale degli articoli in giacenza."},
    {"cmdSottoscorta", "Visualizza l'elenco dei materiali in esaurimento."},
};

// Kept apart from kHints because these buttons do not exist yet when the panel is built; the
// constructor binds these hints after creating them.
const CommandHint kButtonHints[] = {
    {"btnCalcola",
     "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
    {"btnScorpora",
     "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
     "all'aliquota IVA indicata."},
    {"btnValore",
     "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
    {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantità."},
    {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantità."},
    {"btnPneumatici", "Registra ulteriori informazioni sul prodotto corrente."},
};

// Moving the mouse over one of these empties the hint text, so a command's hint does not linger
// once the pointer has left it.
const char* const kHintReset[] = {
    "panContainer", "shpSezione01", "shpSezione02", "shpSezione03", "shpSezione04",
    "panControlli", "shpFrecce",    "lblPosizione", "imgDecoro",
};

// The three VAT rates, hidden labels the record does not hold (the extra data, the attachments
// and the attached folder are hidden rows of the card).
const char* const kVatLabels[] = {"memIva01", "memIva02", "memIva03"};

// What a duplicate leaves out: the attachments and the attached folder.
const char* const kNotDuplicated[] = {"lblFile01", "lblFile02", "lblFile03",   "lblDesc01",
                                      "lblDesc02", "lblDesc03", "lblCartella", "lblCartellaDesc"};

// Handed to the editor separately from prepareSave, which fills in numbers but does not look at
// these two texts.
const RequiredField kRequired[] = {
    {"txtCodice", "Attenzione: per salvare la scheda è necessario indicare il codice articolo."},
    {"txtDescrizione",
     "Attenzione: per salvare la scheda è necessario indicare la descrizione dell'articolo."},
};

// Short name for the six entries of accessErrorBox below.
constexpr BoxKind kWarning = BoxKind::Warning;

// Designated initialisers must follow the order in which the struct declares its members, so a new
// entry goes in at its member's place, not at the end.
const EditorPanelSetup kPanel{
    .card = {kEditorCardArea, kSections},
    .commands = kCommands,
    .decoration = "sub_magazzino",
    .idleText = "Pronto per archiviare una nuova scheda...",
    .statusGround = kSlateBlue,
    .hiddenLabels = kVatLabels,
    .hints = kHints,
    .hintReset = kHintReset,
    .fields = kFields,
};

// Can also appear during a save, since prepareSave runs the same handler as the button.
const QString kCalculateFailed = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA "
    "prima di premere il pulsante Calcola.");
const QString kSeparateFailed = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e "
    "l'aliquota IVA prima di premere il pulsante Scorpora.");

// Set straight into the fields, so it is already written with the comma and the two decimals that
// the amounts are shown with.
const QString kZeroAmount = QStringLiteral("0,00");
const QString kZero = QStringLiteral("0");

}  // namespace

// The order matters: the panel comes first because it creates the fields; the computation buttons
// and the added words are placed from the geometry of those fields; hints and clicks are bound by
// name once the buttons exist; the editor is attached last, when its fields are all there.
TfrmMagazzino::TfrmMagazzino()
    : ArchiveEditorFrame("frmMagazzino", " Movira 4.0 - Magazzino Prodotti e Servizi") {
  ApplyFormatSettings();
  RedrawFrameCommands(QStringLiteral("cmd_guida"), QStringLiteral("cmd_esci"), kCommandImage);
  // The returned label shows the hints, and is needed again below for the buttons the panel does
  // not know.
  QLabel* panInfo = BuildEditorPanel(this, panContainer(), kPanel);

  for (const char* name : kAmountFields)
    OwnComponent<QLineEdit>(this, QString::fromUtf8(name))->setAlignment(Qt::AlignRight);
  QComboBox* rates = OwnComponent<QComboBox>(this, QStringLiteral("txtPercIva"));
  // Drops the placeholder entry of the field table; FormShow puts in the real rates.
  rates->clear();
  for (const FieldButton& b : kFieldButtons) {
    QWidget* field = OwnComponent<QWidget>(this, QString::fromUtf8(b.beside));
    // Sharing the field's parent puts both in the same coordinate system, which the placement
    // below relies on, and leaves the deletion of the button to that parent.
    auto* button = new QPushButton(QString::fromUtf8(b.text), field->parentWidget());
    button->setObjectName(QString::fromUtf8(b.component));
    button->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);  // Tab goes from field to field
    button->setGeometry(field->x() + field->width() + b.gap, field->y(), b.width, field->height());
  }
  // The words after the minimum stock and the rate.
  QWidget* minimum = OwnComponent<QWidget>(this, QStringLiteral("txtSottoscorta"));
  // Starts 8 past the field, at 260 + 120 + 8 = 388, and 6 lower so that the text sits level with
  // the field's own.
  MakeText(minimum->parentWidget(), QStringLiteral("lblPezzi"), QStringLiteral("pezzi rimasti."),
           QStringLiteral("Verdana"), 12, false, minimum->x() + minimum->width() + 8,
           minimum->y() + 6);
  // Starts at 160 + 100 + 6 = 266, which leaves 24 for the sign before the price with VAT at 290.
  MakeText(rates->parentWidget(), QStringLiteral("lblPercento"), QStringLiteral("%"),
           QStringLiteral("Verdana"), 12, true, rates->x() + rates->width() + 6, rates->y() + 6);
  // Gives the three labels a number until the first FormShow replaces it with the stored rates.
  for (const char* name : kVatLabels)
    OwnComponent<QLabel>(this, QString::fromUtf8(name))->setText(kZeroAmount);

  BindCommandHints(this, panInfo, kButtonHints);
  BindClicks(this, kClicks);
  BindHelp(&TfrmMagazzino::cmdGuidaClick);
  // prepareSave is the editor's validation step, so its false stops a save. The duplicate's
  // exclusions go in through .attachments, and each new card ends with the afterNewCard step,
  // which writes the zeros.
  AttachEditor({
      .source = ArchiveSource::ProgramFile(kArticleArchive, TArticoloRecord),
      .fields = kFields.bindings(),
      .required = kRequired,
      .validate = [this] { return prepareSave(); },
      .appendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio."),
      .accessErrorBox = {kWarning, kWarning, kWarning, kWarning, kWarning, kWarning},
      .attachments = kNotDuplicated,
      .focusField = "txtCodice",
      .afterNewCard =
          [this] {
            // Numbers instead of blanks, so that the computation buttons have something to read on
            // a card just opened.
            for (const char* name : kAmountFields)
              OwnComponent<QLineEdit>(this, QString::fromUtf8(name))->setText(kZeroAmount);
            for (const char* name : kWholeFields)
              OwnComponent<QLineEdit>(this, QString::fromUtf8(name))->setText(kZero);
          },
  });
}

// Each show lists the VAT rates as the settings file now holds them and starts a blank card.
void TfrmMagazzino::FormShow() {
  // Read anew at each show, because the rates can be changed from the menu while this window is
  // hidden.
  const QStringList vat = ReadVatRates();
  QComboBox* rates = OwnComponent<QComboBox>(this, QStringLiteral("txtPercIva"));
  // Without this, each show would add the three rates to the list again.
  rates->clear();
  // Label and list entry share the slot number. The indexing is unchecked, so ReadVatRates has to
  // return at least three entries.
  for (int slot = 0; slot < 3; ++slot) {
    OwnComponent<QLabel>(this, QString::fromUtf8(kVatLabels[slot]))->setText(vat[slot]);
    rates->addItem(vat[slot]);
  }
  // Comes last so that the new card finds the rate list already filled.
  editor().newCard();
}

namespace {
// Works for the line edits only; the rate is a combo box and goes through RateText.
QLineEdit* Field(const QWidget* window, const char* name) {
  return OwnComponent<QLineEdit>(window, QString::fromUtf8(name));
}
// A blank field takes its default.
void DefaultIfBlank(QLineEdit* field, const QString& value) {
  // Trimming serves the test alone: "   " becomes the default, while " 5 " keeps its spaces.
  if (Trim(field->text()).isEmpty()) field->setText(value);
}
// Takes the rate as the text on display, not as a position in the list, so the stored order of the
// rates has no bearing on a computation.
QString RateText(const QWidget* window) {
  return OwnComponent<QComboBox>(window, QStringLiteral("txtPercIva"))->currentText();
}
}  // namespace

// The defaults come first so that a blank number counts as zero instead of failing the check after
// it. The stock is rounded before the value is computed: 12.6 pieces become 13, and at a cost of
// 10 the value is 130, not 126.
bool TfrmMagazzino::prepareSave() {
  for (const char* name : kWholeFields) DefaultIfBlank(Field(this, name), kZero);
  for (const char* name : kAmountFields) DefaultIfBlank(Field(this, name), kZeroAmount);
  for (const char* name : kWholeFields) {
    QLineEdit* field = Field(this, name);
    const std::optional<double> value = ReadNumber(field->text());
    // An empty result means the text is no number. The save ends here, and the defaults already
    // written stay in the fields.
    if (!value) {
      WarningBox(this, ArchiveAccessError);
      return false;
    }
    field->setText(ValueText(RoundDecimals(*value, 0)));
  }
  // The net price leads at save: the price with VAT is computed from txtPrezzo, so a gross price
  // typed without pressing "Scorpora" is overwritten. The stock value is likewise replaced by cost
  // times stock.
  btnCalcolaClick();
  btnValoreClick();
  return true;
}

// Puts the focus on the price with VAT whichever of the two buttons failed.
void TfrmMagazzino::resetPrices(const QString& message) {
  WarningBox(this, message);
  Field(this, "txtPrezzo")->setText(kZeroAmount);
  // Blanks the text shown but leaves the list entries, so a rate can be picked again.
  OwnComponent<QComboBox>(this, QStringLiteral("txtPercIva"))->setEditText(QString());
  QLineEdit* withVat = Field(this, "txtPrezzo_con_Iva");
  withVat->setText(kZeroAmount);
  withVat->setFocus(Qt::OtherFocusReason);
}

// Goes from net to gross: 100 at a rate of 22 gives 122. A result touches only the price with VAT;
// an empty one resets both prices and the rate.
void TfrmMagazzino::btnCalcolaClick() {
  // The computation buttons take no focus, so clicking one does not make the field being typed in
  // lose it. Its exit rule is therefore applied here, before the texts are read.
  ApplyFocusedExitRule(this);
  QLineEdit* price = Field(this, "txtPrezzo");
  QLineEdit* withVat = Field(this, "txtPrezzo_con_Iva");
  DefaultIfBlank(price, kZeroAmount);
  DefaultIfBlank(withVat, kZeroAmount);
  if (const std::optional<QString> total = PriceWithVatText(price->text(), RateText(this)))
    withVat->setText(*total);
  else
    resetPrices(kCalculateFailed);
}

// The reverse of btnCalcolaClick: 122 at a rate of 22 gives 100. The net price needs no default,
// because it is written on either outcome and not read.
void TfrmMagazzino::btnScorporaClick() {
  ApplyFocusedExitRule(this);
  QLineEdit* withVat = Field(this, "txtPrezzo_con_Iva");
  DefaultIfBlank(withVat, kZeroAmount);
  if (const std::optional<QString> price = PriceWithoutVatText(withVat->text(), RateText(this)))
    Field(this, "txtPrezzo")->setText(*price);
  else
    resetPrices(kSeparateFailed);
}

// Multiplies cost by stock: 2,50 with 4 pieces gives 10. If no result comes back, cost, stock and
// value all return to zero, and unlike the price buttons no box is shown.
void TfrmMagazzino::btnValoreClick() {
  ApplyFocusedExitRule(this);
  QLineEdit* cost = Field(this, "txtCosto");
  QLineEdit* stock = Field(this, "txtGiacenza");
  QLineEdit* value = Field(this, "txtValore");
  DefaultIfBlank(cost, kZeroAmount);
  DefaultIfBlank(stock, kZero);
  DefaultIfBlank(value, kZeroAmount);
  if (const std::optional<QString> total = StockValueText(cost->text(), stock->text())) {
    value->setText(*total);
    return;
  }
  cost->setText(kZeroAmount);
  stock->setText(kZero);
  value->setText(kZeroAmount);
}

// Shared by "+" and "-", which differ only in the flag. The dialog gets the stock as trimmed text,
// "0" when the field was blank, with any pending exit rule applied first.
void TfrmMagazzino::openStockDialog(bool add) {
  ApplyFocusedExitRule(this);
  QLineEdit* stock = Field(this, "txtGiacenza");
  DefaultIfBlank(stock, kZero);
  OpenStockDialog(this, add, Trim(stock->text()));
}

void TfrmMagazzino::btnAggiungiClick() { openStockDialog(true); }
void TfrmMagazzino::btnSottraiClick() { openStockDialog(false); }

void TfrmMagazzino::btnPneumaticiClick() { OpenExtraData(this); }

void TfrmMagazzino::cmdFileClick() { OpenAttachments(this, QStringLiteral("magazzino")); }

void TfrmMagazzino::cmdTrovaClick() {
  // The tag tells the search window which window called it.
  ShowWithCallerTag<TfrmTrovaMagazzino>(this, QStringLiteral("magazzino"));
}

void TfrmMagazzino::cmdStampaClick() { PrintArticleCard(); }
void TfrmMagazzino::cmdPDFClick() { ExportArticleCardPdf(); }
// Despite the component's name this opens the inventory with its total value, as the command's
// hint says.
void TfrmMagazzino::cmdWebClick() { ShowOnDemand<TfrmValoreTotale>(this); }
void TfrmMagazzino::cmdSottoscortaClick() { ShowOnDemand<TfrmSottoscorta>(this); }
void TfrmMagazzino::cmdEsportaClick() { ShowOnDemand<TfrmExpMagazzino>(this); }
void TfrmMagazzino::cmdGuidaClick() { ShowHelp(this, HelpTopics::Magazzino); }
