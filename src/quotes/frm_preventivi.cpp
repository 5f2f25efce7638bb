/*
 * Describes the quote editor as tables of fields, totals, hints and buttons, gathers them in
 * kQuote and hands that to the shared document editor. The constructor then binds the commands
 * that open the windows for searching, pending quotes, printing, preview, PDF, export and vehicle
 * data. Widgets are known by their names throughout, so a name in a table must agree with the
 * click bindings and with the windows that look the editor's widgets up.
 */
#include "quotes/frm_preventivi.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/document_design_tables.h"
#include "common/ui/format_settings.h"
#include "customers/frm_trova_clienti.h"
#include "quotes/frm_anteprima_prev.h"
#include "quotes/frm_crea_pdf_prev.h"
#include "quotes/frm_dati_veicolo.h"
#include "quotes/frm_exp_preventivi.h"
#include "quotes/frm_sospesi.h"
#include "quotes/frm_stampa_prev.h"
#include "quotes/frm_trova_preventivi.h"
#include "quotes/quote_record.h"
#include "rates_warehouse/frm_importa_magazzino_doc.h"

namespace {

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// Where the number block's fields and the notes stand.
constexpr int Row(int r) { return DocumentHeaderRow(r); }

// Labels with a starting text that the user does not see.
const DocumentLabel kHiddenLabels[] = {{"lblInizio", "1"}, {"lblAnno", "lblAnno"}};

// The Enter ring of the header: one closed cycle from the number round to the references;
// the VAT rate lies outside it and leads to the notes.
const DocumentField kBefore[] = {
    {"txtNumFatt", "NumFatt", {"Preventivo n.", 2, 8, Row(0), 110, EntryKind::Edit, true}, {}},
    {"txtData", "Data", kDocumentDatePlace, {}},
    {"txtPagamento", "Pagamento", DocumentTermsPlace("Pagamento:", 1), {}},
    {"txtBanca", "Banca", DocumentTermsPlace("Banca d'appoggio:", 2), {}},
    {"txtIban", "Iban", DocumentTermsPlace("IBAN:", 3), {K::EnterOnly, T::UpperTrim}},
    {"txtNote", "Note", kDocumentNotesPlace, {}},
};
// The vehicle, in hidden labels that its dialog fills.
const DocumentField kAfter[] = {
    {"txtRiferimenti", "Riferimenti", kDocumentReferencesPlace, {.next = "txtNumFatt"}},
    {"txtPercIva", "PercIva", {}, {K::Amount, T::None, X::Number, "txtNote"}},
    {"memVeicolo", "Veicolo", {}, kOutsideTheRing, "01"},
    {"memMarca", "Marca", {}, kOutsideTheRing, "05"},
    {"memColore", "Colore", {}, kOutsideTheRing, "02"},
    {"memImmatricolazione", "Immatricolazione", {}, kOutsideTheRing, "03"},
    {"memAlimentazione", "Alimentazione", {}, kOutsideTheRing, "04"},
    {"memTarga", "Targa", {}, kOutsideTheRing, "06"},
};
// Joins the two tables above with the caption of the pending flag. It is built when the program
// starts, and objects in one source file are initialised from top to bottom, so it must stay below
// its tables and above kQuote.
const std::vector<DocumentField> kFields = DocumentFields(kBefore, kAfter, "In sospeso");

// Customer, number and date are what a quote needs before it can be saved; each row pairs a field
// with the message for leaving it empty.
const RequiredField kRequired[] = {
    {"txtCliente",
     "Attenzione: per salvare la scheda è necessario indicare il nome o la "
     "ragione sociale del cliente."},
    {"txtNumFatt",
     "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."},
    {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data del preventivo."},
};

// The totals line, left to right: the taxable first, the VAT rate after it.
const DocumentTotal kTotalsLine[] = {
    {"txtTotImponibile", "Tot. imponibile:"}, {"txtPercIva", "IVA:"},
    {"txtTotImposta", "Tot. imposta:"},       {"txtTotIva", "Tot. IVA inclusa:"},
    {"txtTotEsente", "Tot. esente:"},         {"cmdCalcola", "Calcola"},
    {"txtTotFattura", "TOTALE PREVENTIVO:"},
};

// The magnifier below the number block's fields.
const DocumentPicture kPictures[] = {{"imgLente", "lente_preventivo", 2, 105, 172}};

// The hint of chkSaldata shows what the flag means here: a ticked quote is pending, whatever the
// widget's name suggests. The list of pending quotes relies on the same meaning.
const CommandHint kOwnHints[] = {
    {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
    {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
    {"cmdTrova", "Trova un preventivo in archivio."},
    {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa del preventivo corrente."},
    {"cmdStampa", "Stampa il preventivo corrente."},
    {"cmdPDF", "Esporta il preventivo corrente in formato PDF."},
    {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
    {"cmdIndietro", "Visualizza il preventivo precedente in archivio."},
    {"cmdAvanti", "Visualizza il preventivo successivo in archivio."},
    {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
    {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
    {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
    {"chkSaldata", "Contrassegna come preventivo in sospeso."},
    {"impCliente", "Importa i dati del cliente e del veicolo dall'archivio anagrafico."},
};

// Built at start-up from the rows above, so it has to stay between them and kQuote, which uses it.
const std::vector<CommandHint> kHints = DocumentHints(kOwnHints);

// The button's name differs from what it does: cmdDatiComputer opens the vehicle's data. The same
// name stands in the constructor's click table, and the two must change together.
const DocumentDialogButton kVehicleButton{
    "cmdDatiComputer", "Dati veicolo", "Apri la finestra per l'inserimento dei dati del veicolo."};

// The layout is also the one by which the export and the list of pending quotes read the year's
// file, so a change to TPreventivoRecord reaches those windows as well. The object is constant and
// lives as long as the program, which lets the constructor pass its address to the base class.
const DocumentDesign kQuote{
    .layout = &TPreventivoRecord,
    .blocks = kDocumentBlocks,
    .commands = kDocumentCommands,
    .buttons = kDocumentButtons,
    .hiddenLabels = kHiddenLabels,
    .fields = kFields,
    .required = kRequired,
    .computationMessage =
        "Attenzione: non è stato possibile calcolare i totali del preventivo.\n\r\n\r"
        "Verificare le quantità, i prezzi, gli sconti e l'aliquota IVA indicati.",
    .totals = kDocumentTotals,
    .totalsLine = kTotalsLine,
    .remembered = kDocumentIssuer,
    .hints = kHints,
    .accessErrorBox = {.first = BoxKind::Warning, .save = BoxKind::Warning},
    .vatKeyBlanksTotals = true,
    .dialogButton = &kVehicleButton,
    .pictures = kPictures,
};

}  // namespace

// The object name is more than a label: the sub-menu, the export, the pending list and the vehicle
// dialog refer to this editor as "frmPreventivi". The customer search is opened with the caller's
// tag, here "preventivi", and the article import gets the prefix "pre_art_" with the row to fill.
TfrmPreventivi::TfrmPreventivi()
    : DocumentEditorFrame({
          .objectName = QStringLiteral("frmPreventivi"),
          .caption = QStringLiteral(" Movira 4.0 - Archivio Preventivi"),
          .numberingTag = QStringLiteral("preventivi"),
          .numberingCaption = QStringLiteral(" Impostazione inizio numerazione preventivi"),
          .customerTag = QStringLiteral("preventivi"),
          .pickCustomer = &ShowWithCallerTag<TfrmTrovaClienti>,
          .design = &kQuote,
          .importArticle = [](QWidget* editor,
                              int row) { OpenArticleImport(editor, "pre_art_", row); },
      }) {
  ApplyFormatSettings();
  // Holds just the commands that this class handles itself. Others named in the hints, such as
  // cmdNuovo, cmdSalva and the four that move through the archive, have no row here and no method
  // in this class. The table is static, so it is built once and shared by later instances.
  static const ClickHandler<TfrmPreventivi> kClicks[] = {
      {"cmdTrova", &TfrmPreventivi::cmdTrovaClick},
      {"cmdSospese", &TfrmPreventivi::cmdSospeseClick},
      {"cmdStampa", &TfrmPreventivi::cmdStampaClick},
      {"cmdAnteprima", &TfrmPreventivi::cmdAnteprimaClick},
      {"cmdPDF", &TfrmPreventivi::cmdPDFClick},
      {"cmdEsporta", &TfrmPreventivi::cmdEsportaClick},
      {"cmdDatiComputer", &TfrmPreventivi::cmdDatiComputerClick},
  };
  // Runs in the constructor's body, hence after the base class has been constructed with the
  // design.
  BindClicks(this, kClicks);
  // Help is bound apart from the click table, through its own call.
  BindHelp(&TfrmPreventivi::cmdGuidaClick);
}

// Opens the same topic as the help of the quote sub-menu.
void TfrmPreventivi::cmdGuidaClick() { ShowHelp(this, HelpTopics::PreventiviDdt); }

void TfrmPreventivi::cmdTrovaClick() {
  // The tag tells the search window who called it, unlike the windows below, which are opened
  // without one.
  ShowWithCallerTag<TfrmTrovaPreventivi>(this, QStringLiteral("preventivi"));
}
// Needs no caller tag, because the pending list has a single target, this editor.
void TfrmPreventivi::cmdSospeseClick() { ShowOnDemand<TfrmSospesi>(this); }
void TfrmPreventivi::cmdStampaClick() { ShowOnDemand<TfrmStampaPrev>(this); }
void TfrmPreventivi::cmdAnteprimaClick() { ShowOnDemand<TfrmAnteprimaPrev>(this); }
void TfrmPreventivi::cmdPDFClick() { ShowOnDemand<TfrmCrea_PDF_Prev>(this); }
// Works from the year's archive file, whereas the preview and the PDF take the quote on screen.
void TfrmPreventivi::cmdEsportaClick() { ShowOnDemand<TfrmExpPreventivi>(this); }
// The dialog edits the six vehicle texts that this editor keeps in the hidden labels memVeicolo to
// memTarga of kAfter. Its own table names the same labels, so renaming one here without the other
// would break the link.
void TfrmPreventivi::cmdDatiComputerClick() {
  ShowOnDemand<TfrmDatiVeicolo>(this, [this](TfrmDatiVeicolo& dialog) {
    // The same tag as in the dialog's own setup.
    dialog.lblMemory()->setText(QStringLiteral("preventivi"));
    // Copies the editor's current labels into the dialog, so it opens with this quote's vehicle.
    dialog.fillFrom(this);
  });
}
