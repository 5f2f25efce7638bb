/*
 * Configures the shared document editor for transport documents. The constant tables describe
 * fields, mandatory entries, totals line and hints; kDdt gathers them with the record layout, and
 * the constructor hands it to DocumentEditorFrame. What remains here is opening the related
 * windows: finder, undelivered list, print, preview, PDF, export and transport data. Those
 * transport data travel through hidden mem labels, which the dialog edits, the record stores and
 * the printed document reads, so their names must agree in all these places.
 */
#include "transport_docs/frm_ddt.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/document_design_tables.h"
#include "common/ui/format_settings.h"
#include "customers/frm_trova_clienti.h"
#include "rates_warehouse/frm_importa_magazzino_doc.h"
#include "transport_docs/ddt_record.h"
#include "transport_docs/frm_anteprima_ddt.h"
#include "transport_docs/frm_crea_pdf_ddt.h"
#include "transport_docs/frm_dati_trasporto.h"
#include "transport_docs/frm_exp_ddt.h"
#include "transport_docs/frm_sospesi_ddt.h"
#include "transport_docs/frm_stampa_ddt.h"
#include "transport_docs/frm_trova_ddt.h"

namespace {

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// Where the number block's fields and the notes stand.
constexpr int Row(int r) { return DocumentHeaderRow(r); }

const DocumentLabel kHiddenLabels[] = {{"lblInizio", "1"}, {"lblAnno", "lblAnno"}};

// The Enter ring of the header runs from the issuer through the customer and the document
// block to the notes and back; the VAT rate lies outside it and leads to the notes. The
// transport data follow, in hidden labels that its dialog fills.
const DocumentField kAfter[] = {
    {"txtRiferimenti", "Riferimenti", kDocumentReferencesPlace, {}},
    {"txtNumFatt",
     "NumFatt",
     {"DDT n.", 2, 8, Row(0), 110, EntryKind::Edit, true},
     {.key = K::AlphaNum, .typing = T::UpperTrim, .maxLength = 10}},
    {"txtData", "Data", kDocumentDatePlace, {.key = K::CalendarDate, .maxLength = 10}},
    {"txtPagamento", "Pagamento", DocumentTermsPlace("Pagamento:", 1), {}},
    {"txtBanca", "Banca", DocumentTermsPlace("Banca d'appoggio:", 2), {}},
    {"txtIban", "Iban", DocumentTermsPlace("IBAN:", 3), {K::EnterOnly, T::UpperTrim}},
    {"txtNote", "Note", kDocumentNotesPlace, {.next = "txtDitta"}},
    {"txtPercIva", "PercIva", {}, {K::Amount, T::None, X::Number, "txtNote"}},
    {"memVettore", "Vettore", {}, kOutsideTheRing, ""},
    {"memDestinazione", "Destinazione", {}, kOutsideTheRing, ""},
    {"memCausale", "Causale", {}, kOutsideTheRing, ""},
    {"memAspetto", "Aspetto", {}, kOutsideTheRing, ""},
    {"memOraPartenza", "OraPartenza", {}, kOutsideTheRing, ""},
    {"memOraConsegna", "OraConsegna", {}, kOutsideTheRing, ""},
    {"memPorto", "Porto", {}, kOutsideTheRing, ""},
};
// Must be defined before kDdt, whose initialiser uses it: objects in one source file are
// initialised in the order of their definitions. The second column of kAfter names fields of
// TDdtRecord, so renaming a field there means changing it here too, for example "OraPartenza"
// beside memOraPartenza.
const std::vector<DocumentField> kFields = DocumentFields({}, kAfter, "Consegnato");

// Pairs each mandatory field with the message for its absence. txtCliente has no row in kAfter; it
// belongs to the shared part that DocumentFields contributes.
const RequiredField kRequired[] = {
    {"txtCliente",
     "Attenzione: per salvare la scheda è necessario indicare il nome o la "
     "ragione sociale del cliente."},
    {"txtNumFatt",
     "Attenzione: per salvare la scheda è necessario indicare il numero del "
     "Documento di Trasporto."},
    {"txtData",
     "Attenzione: per salvare la scheda è necessario indicare la data del Documento "
     "di Trasporto."},
};

// The totals line, left to right: the VAT rate first, then the totals.
const DocumentTotal kTotalsLine[] = {
    {"txtPercIva", "IVA:"},
    {"txtTotImponibile", "Tot. imponibile:"},
    {"txtTotImposta", "Tot. imposta:"},
    {"txtTotIva", "Tot. IVA inclusa:"},
    {"txtTotEsente", "Tot. esente:"},
    {"cmdCalcola", "Calcola"},
    {"txtTotFattura", "TOTALE DDT:"},
};

// Hints that speak of transport documents, keyed by component name; DocumentHints turns them into
// the full list. The transport data button is not listed because kTransportButton carries its own
// hint.
const CommandHint kOwnHints[] = {
    {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto."},
    {"cmdSalva", "Salva o aggiorna il Documento di Trasporto corrente."},
    {"cmdTrova", "Trova un Documento di Trasporto in archivio."},
    {"cmdSospese", "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa del Documento di Trasporto corrente."},
    {"cmdStampa", "Stampa il Documento di Trasporto corrente."},
    {"cmdPDF", "Esporta il Documento di Trasporto corrente in formato PDF."},
    {"cmdPrimo", "Visualizza il primo Documento di Trasporto in archivio."},
    {"cmdIndietro", "Visualizza il Documento di Trasporto precedente in archivio."},
    {"cmdAvanti", "Visualizza il Documento di Trasporto successivo in archivio."},
    {"cmdUltimo", "Visualizza l'ultimo Documento di Trasporto in archivio."},
    {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto."},
    {"cmdEsporta", "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel."},
    {"chkSaldata", "Contrassegna come Documento di Trasporto in sospeso."},
    {"impCliente", "Importa i dati del cliente dall'archivio anagrafico."},
};

// Like kFields, this list has to stand above kDdt, which uses it.
const std::vector<CommandHint> kHints = DocumentHints(kOwnHints);

// The name "cmdDatiTrasporto" is also the key in the constructor's click table; if the two differ,
// the button no longer leads to cmdDatiTrasportoClick.
const DocumentDialogButton kTransportButton{
    "cmdDatiTrasporto", "Dati trasporto",
    "Apri la finestra per l'inserimento dei dati del trasporto."};

// Joins the tables above with the parts that all document editors can share, such as
// kDocumentBlocks, kDocumentCommands and kDocumentTotals. A change specific to transport documents
// belongs in this file's tables, since a change to a kDocument constant reaches its other users as
// well. The object has static lifetime, so the frame may be given its address.
const DocumentDesign kDdt{
    .layout = &TDdtRecord,
    .blocks = kDocumentBlocks,
    .commands = kDocumentCommands,
    .buttons = kDocumentButtons,
    .hiddenLabels = kHiddenLabels,
    .fields = kFields,
    .required = kRequired,
    .computationMessage =
        "Attenzione: non è stato possibile calcolare i totali del Documento di Trasporto.\n\r\n\r"
        "Verificare le quantità, i prezzi, gli sconti e l'aliquota IVA indicati.",
    .totals = kDocumentTotals,
    .totalsLine = kTotalsLine,
    .remembered = kDocumentIssuer,
    .hints = kHints,
    .accessErrorBox = {.first = BoxKind::Warning, .save = BoxKind::Warning},
    .datePickerTag = "dataddt",
    .vatKeyBlanksTotals = true,
    .dialogButton = &kTransportButton,
};

}  // namespace

// The object name "frmDDT" is a key used elsewhere: start-up declares the window under it, and the
// printed document, the transport data dialog and the export all refer to the editor by it. The
// lambda for article import adds the prefix "ddt_art_" and passes on the row for which the import
// was asked.
TfrmDDT::TfrmDDT()
    : DocumentEditorFrame({
          .objectName = QStringLiteral("frmDDT"),
          .caption = QStringLiteral(" Movira 4.0 - Archivio Documenti di Trasporto"),
          .numberingTag = QStringLiteral("ddt"),
          .numberingCaption =
              QStringLiteral(" Impostazione inizio numerazione Documenti di Trasporto"),
          .customerTag = QStringLiteral("ddt"),
          .pickCustomer = &ShowWithCallerTag<TfrmTrovaClienti>,
          .design = &kDdt,
          .importArticle = [](QWidget* editor,
                              int row) { OpenArticleImport(editor, "ddt_art_", row); },
      }) {
  ApplyFormatSettings();
  // Static, so the table is built once and outlives the constructor. Each entry pairs a button's
  // object name with the slot that it runs.
  static const ClickHandler<TfrmDDT> kClicks[] = {
      {"cmdTrova", &TfrmDDT::cmdTrovaClick},
      {"cmdSospese", &TfrmDDT::cmdSospeseClick},
      {"cmdStampa", &TfrmDDT::cmdStampaClick},
      {"cmdAnteprima", &TfrmDDT::cmdAnteprimaClick},
      {"cmdPDF", &TfrmDDT::cmdPDFClick},
      {"cmdEsporta", &TfrmDDT::cmdEsportaClick},
      {"cmdDatiTrasporto", &TfrmDDT::cmdDatiTrasportoClick},
  };
  // Binding by name needs the buttons to exist, and by now the base constructor has built them
  // from kDdt.
  BindClicks(this, kClicks);
  BindHelp(&TfrmDDT::cmdGuidaClick);
}

void TfrmDDT::cmdGuidaClick() { ShowHelp(this, HelpTopics::PreventiviDdt); }

// The finder receives the tag "ddt", the same one given to the frame as customerTag and
// numberingTag; the windows opened by the next five slots get no tag.
void TfrmDDT::cmdTrovaClick() { ShowWithCallerTag<TfrmTrovaDDT>(this, QStringLiteral("ddt")); }
void TfrmDDT::cmdSospeseClick() { ShowOnDemand<TfrmSospesiDDT>(this); }
// Print, preview and PDF need no data passed in: their set-ups share kDdtDocument, which names
// frmDDT as the window to read.
void TfrmDDT::cmdStampaClick() { ShowOnDemand<TfrmStampaDDT>(this); }
void TfrmDDT::cmdAnteprimaClick() { ShowOnDemand<TfrmAnteprimaDDT>(this); }
void TfrmDDT::cmdPDFClick() { ShowOnDemand<TfrmCrea_PDF_DDT>(this); }
void TfrmDDT::cmdEsportaClick() { ShowOnDemand<TfrmExpDDT>(this); }
// Prepares the dialog with the current document: it sets the tag "ddt", equal to the one in the
// dialog's own set-up, then fills the fields from this editor's hidden labels. Without fillFrom
// the dialog would not start from the values of the document on screen.
void TfrmDDT::cmdDatiTrasportoClick() {
  ShowOnDemand<TfrmDatiTrasporto>(this, [this](TfrmDatiTrasporto& dialog) {
    dialog.lblMemory()->setText(QStringLiteral("ddt"));
    dialog.fillFrom(this);
  });
}
