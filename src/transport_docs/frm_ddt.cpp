#include "transport_docs/frm_ddt.h"

#include <iterator>

#include "common/ui/dialogs/help.h"
#include "common/ui/format_settings.h"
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

const DocumentBlock kBlocks[] = {
    {"panDitta", {10, 58, 318, 236}},
    {"panCliente", {336, 58, 330, 236}},
    {"panNumFattura", {674, 58, 311, 236}},
};

constexpr int Row(int r) { return 6 + r * 38; }
constexpr EntryKind kCombo = EntryKind::Combo;
constexpr EntryKind kEdit = EntryKind::Edit;

// In the tab order: the issuer block, the customer block, the number block; the notes and the
// delivered box come after the totals.
const DocumentHeaderField kHeader[] = {
    {"txtDitta", "Ditta emittente:", 0, 8, Row(0), 270},
    {"txtViaDitta", "Via e numero civico:", 0, 8, Row(1), 270},
    {"txtCapDitta", "CAP:", 0, 8, Row(2), 70},
    {"txtCittaDitta", "Città:", 0, 84, Row(2), 160},
    {"txtProvDitta", "Prov.", 0, 250, Row(2), 58, kCombo},
    {"txtIvaDitta", "Partita IVA:", 0, 8, Row(3), 120},
    {"txtCodFiscDitta", "Codice fiscale:", 0, 160, Row(3), 124},
    {"txtLibero01", "Campo libero 1:", 0, 8, Row(4), 300},
    {"txtLibero02", "Campo libero 2:", 0, 8, Row(5), 300},
    {"txtCliente", "Cognome e nome o ragione sociale cliente:", 1, 8, Row(0), 286},
    {"txtViaCliente", "Via e numero civico:", 1, 8, Row(1), 312},
    {"txtCapCliente", "CAP:", 1, 8, Row(2), 70},
    {"txtCittaCliente", "Città:", 1, 84, Row(2), 170},
    {"txtProvCliente", "Prov.", 1, 260, Row(2), 58, kCombo},
    {"txtIvaCliente", "Partita IVA:", 1, 8, Row(3), 126},
    {"txtCodFiscCliente", "Codice fiscale:", 1, 164, Row(3), 130},
    {"txtRiferimenti", "Riferimenti:", 1, 8, Row(4), 312},
    {"txtNumFatt", "DDT n.", 2, 8, Row(0), 110, kEdit, true},
    {"txtData", "Data emissione:", 2, 126, Row(0), 140, kEdit, true},
    {"txtPagamento", "Pagamento:", 2, 8, Row(1), 292},
    {"txtBanca", "Banca d'appoggio:", 2, 8, Row(2), 292},
    {"txtIban", "IBAN:", 2, 8, Row(3), 292},
    {"txtNote", "NOTE:", -1, 10, 600, 800},
    {"chkSaldata", "Consegnato", -1, 830, 600, 140, EntryKind::CheckBox},
};

const CardButton kButtons[] = {
    {"btnCancDitta", "cancella", "txtDitta"},
    {"btnLogo", "btn_logo", "txtViaDitta"},
    {"btnIvaDitta", "cmd_verifica", "txtIvaDitta"},
    {"btnCodFiscDitta", "cmd_verifica", "txtCodFiscDitta"},
    {"impCliente", "cmd_importa", "txtCliente"},
    {"btnIvaCliente", "cmd_verifica", "txtIvaCliente"},
    {"btnCodFiscCliente", "cmd_verifica", "txtCodFiscCliente"},
    {"impOggi", "cmd_importa", "txtData"},
};

const DocumentCommand kCommands[] = {
    {"cmdNuovo", "cmd_nuovo"},         {"cmdSalva", "cmd_salva"},
    {"cmdTrova", "cmd_trova"},         {"cmdSospese", "cmd_ricontatta"},
    {"cmdAnteprima", "cmd_anteprima"}, {"cmdStampa", "cmd_stampa"},
    {"cmdPDF", "cmd_pdf"},             {"cmdPrimo", "cmd_primo"},
    {"cmdIndietro", "cmd_indietro"},   {nullptr, nullptr},
    {"cmdAvanti", "cmd_avanti"},       {"cmdUltimo", "cmd_ultimo"},
    {"cmdNumerazione", "cmd_numerazione"}, {"cmdEsporta", "cmd_esporta"},
    {"cmdGuida", "cmd_guida"},         {"cmdEsci", "cmd_esci"},
};

const DocumentLabel kHiddenLabels[] = {
    {"lblInizio", "1"},          {"lblAnno", "lblAnno"},
    {"memVettore", ""},          {"memDestinazione", ""},
    {"memCausale", ""},          {"memAspetto", ""},
    {"memOraPartenza", ""},      {"memOraConsegna", ""},
    {"memPorto", ""},
};

// The Enter ring of the header runs from the issuer through the customer and the document
// block to the notes and back; the VAT rate lies outside it and leads to the notes.
const FieldRule kRules[] = {
    {"txtDitta", 50},
    {"txtViaDitta", 50},
    {"txtCapDitta", 12},
    {"txtCittaDitta", 50},
    {"txtProvDitta", 2, K::EnterOnly, T::UpperTrim},
    {"txtIvaDitta", 30, K::Digits},
    {"txtCodFiscDitta", 30, K::EnterOnly, T::UpperTrim},
    {"txtLibero01", 50},
    {"txtLibero02", 50},
    {"txtCliente", 50},
    {"txtViaCliente", 50},
    {"txtCapCliente", 12},
    {"txtCittaCliente", 50},
    {"txtProvCliente", 2, K::EnterOnly, T::UpperTrim, X::UpperTrim},
    {"txtIvaCliente", 30, K::Digits},
    {"txtCodFiscCliente", 30, K::EnterOnly, T::UpperTrim},
    {"txtRiferimenti", 50},
    {"txtNumFatt", 10, K::AlphaNum, T::UpperTrim},
    {"txtData", 10, K::CalendarDate},
    {"txtPagamento", 50},
    {"txtBanca", 50},
    {"txtIban", 50, K::EnterOnly, T::UpperTrim},
    {"txtNote", 250, K::EnterOnly, T::None, X::None, "txtDitta"},
    {"txtPercIva", 10, K::Amount, T::None, X::Number, "txtNote"},
};

// Every stored component but the rows, in record order.
const FieldBinding kFields[] = {
    {"NumFatt", "txtNumFatt"},          {"Data", "txtData"},
    {"Ditta", "txtDitta"},              {"ViaDitta", "txtViaDitta"},
    {"CapDitta", "txtCapDitta"},        {"CittaDitta", "txtCittaDitta"},
    {"ProvDitta", "txtProvDitta"},      {"IvaDitta", "txtIvaDitta"},
    {"CodFiscDitta", "txtCodFiscDitta"}, {"Libero01", "txtLibero01"},
    {"Libero02", "txtLibero02"},        {"Cliente", "txtCliente"},
    {"ViaCliente", "txtViaCliente"},    {"CapCliente", "txtCapCliente"},
    {"CittaCliente", "txtCittaCliente"}, {"ProvCliente", "txtProvCliente"},
    {"IvaCliente", "txtIvaCliente"},    {"CodFiscCliente", "txtCodFiscCliente"},
    {"Riferimenti", "txtRiferimenti"},  {"Pagamento", "txtPagamento"},
    {"Banca", "txtBanca"},              {"Iban", "txtIban"},
    {"Vettore", "memVettore"},          {"Destinazione", "memDestinazione"},
    {"Causale", "memCausale"},          {"Aspetto", "memAspetto"},
    {"OraPartenza", "memOraPartenza"},  {"OraConsegna", "memOraConsegna"},
    {"Porto", "memPorto"},
    {"TotImponibile", "txtTotImponibile"}, {"PercIva", "txtPercIva"},
    {"TotImposta", "txtTotImposta"},    {"TotIva", "txtTotIva"},
    {"TotEsente", "txtTotEsente"},      {"TotFattura", "txtTotFattura"},
    {"Note", "txtNote"},                {"Saldata", "chkSaldata"},
};
static_assert(std::size(kFields) + 7 * kDdtRows == 247);

const RequiredField kRequired[] = {
    {"txtCliente", "Attenzione: per salvare la scheda è necessario indicare il nome o la "
                   "ragione sociale del cliente."},
    {"txtNumFatt", "Attenzione: per salvare la scheda è necessario indicare il numero del "
                   "Documento di Trasporto."},
    {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data del Documento "
                "di Trasporto."},
};

const RememberedField kIssuer[] = {
    {"Nome", "txtDitta"},
    {"Indirizzo", "txtViaDitta"},
    {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},
    {"Provincia", "txtProvDitta"},
    {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"},
    {"Campo Libero 1", "txtLibero01"},
    {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},
    {"Banca Appoggio", "txtBanca"},
    {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
};

// A new document keeps the issuer, payment terms, bank and VAT rate.
const char* const kKeepOnClear[] = {
    "txtDitta",    "txtViaDitta",     "txtCapDitta", "txtCittaDitta", "txtProvDitta",
    "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02",   "txtPagamento",
    "txtBanca",    "txtIban",         "txtPercIva",
};

const char* const kTotalCaptions[] = {"Tot. imponibile:",  "IVA:",         "Tot. imposta:",
                                      "Tot. IVA inclusa:", "Tot. esente:", "TOTALE DDT:"};

const CommandHint kHints[] = {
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
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"cmdCalcola", "Effettua il calcolo dei totali."},
    {"btnLogo", "Carica il logo della Ditta emittente."},
    {"btnCancDitta", "Cancella i dati della Ditta emittente."},
    {"btnIvaDitta", "Controlla il numero di partita IVA."},
    {"btnIvaCliente", "Controlla il numero di partita IVA."},
    {"btnCodFiscDitta", "Controlla il codice fiscale."},
    {"btnCodFiscCliente", "Controlla il codice fiscale."},
    {"chkSaldata", "Contrassegna come Documento di Trasporto in sospeso."},
    {"impCliente", "Importa i dati del cliente dall'archivio anagrafico."},
    {"impOggi", "Inserisci la data corrente."},
};

const DocumentTotalLabels kTotals{
    {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"}};

const DocumentDialogButton kTransportButton{
    "cmdDatiTrasporto", "Dati trasporto",
    "Apri la finestra per l'inserimento dei dati del trasporto."};

const DocumentDesign kDdt{
    .layout = &TDdtRecord,
    .blocks = kBlocks,
    .header = kHeader,
    .commands = kCommands,
    .buttons = kButtons,
    .hiddenLabels = kHiddenLabels,
    .rules = kRules,
    .fields = kFields,
    .required = kRequired,
    .dateField = "txtData",
    .dateMessage = "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                   "necessario indicare una data valida nel formato gg/mm/anno.",
    .computationMessage =
        "Attenzione: non è stato possibile calcolare i totali del Documento di Trasporto.\n\r\n\r"
        "Verificare le quantità, i prezzi, gli sconti e l'aliquota IVA indicati.",
    .vatRate = "txtPercIva",
    .totals = kTotals,
    .totalCaptions = kTotalCaptions,
    .totalButtonCaption = "Calcola",
    .numberField = "txtNumFatt",
    .numberingSection = "Numerazione Documenti di Trasporto",
    .rememberedSection = "Ditta Emittente",
    .remembered = kIssuer,
    .keepOnClear = kKeepOnClear,
    .hints = kHints,
    .appendNotice = "La scheda corrente è stata inserita in archivio.",
    .accessErrorBox = {.first = BoxKind::Warning, .save = BoxKind::Warning},
    .closeMessage = "Attenzione: il sistema non permette di memorizzare i dati della Ditta "
                    "emittente.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella "
                    "cartella di installazione del programma.",
    .datePickerTag = "dataddt",
    .vatKeyBlanksTotals = true,
    .dialogButton = &kTransportButton,
};

}  // namespace

TfrmDDT::TfrmDDT()
    : DocumentEditorFrame({
          .objectName = QStringLiteral("frmDDT"),
          .caption = QStringLiteral(" Movira 4.0 - Archivio Documenti di Trasporto"),
          .numberingTag = QStringLiteral("ddt"),
          .numberingCaption =
              QStringLiteral(" Impostazione inizio numerazione Documenti di Trasporto"),
          .customerTag = QStringLiteral("ddt"),
          .design = &kDdt,
      }) {
  ApplyFormatSettings();
  static const ClickHandler<TfrmDDT> kClicks[] = {
      {"cmdTrova", &TfrmDDT::cmdTrovaClick},
      {"cmdSospese", &TfrmDDT::cmdSospeseClick},
      {"cmdStampa", &TfrmDDT::cmdStampaClick},
      {"cmdAnteprima", &TfrmDDT::cmdAnteprimaClick},
      {"cmdPDF", &TfrmDDT::cmdPDFClick},
      {"cmdEsporta", &TfrmDDT::cmdEsportaClick},
      {"cmdDatiTrasporto", &TfrmDDT::cmdDatiTrasportoClick},
  };
  BindClicks(this, kClicks);
  BindHelp(&TfrmDDT::cmdGuidaClick);
}

void TfrmDDT::cmdGuidaClick() { ShowHelp(this, HelpTopics::PreventiviDdt); }

void TfrmDDT::cmdTrovaClick() { ShowWithCallerTag<TfrmTrovaDDT>(this, QStringLiteral("ddt")); }
void TfrmDDT::cmdSospeseClick() { ShowOnDemand<TfrmSospesiDDT>(this); }
void TfrmDDT::cmdStampaClick() { ShowOnDemand<TfrmStampaDDT>(this); }
void TfrmDDT::cmdAnteprimaClick() { ShowOnDemand<TfrmAnteprimaDDT>(this); }
void TfrmDDT::cmdPDFClick() { ShowOnDemand<TfrmCrea_PDF_DDT>(this); }
void TfrmDDT::cmdEsportaClick() { ShowOnDemand<TfrmExpDDT>(this); }
void TfrmDDT::cmdDatiTrasportoClick() {
  ShowOnDemand<TfrmDatiTrasporto>(this, [this](TfrmDatiTrasporto& dialog) {
    dialog.lblMemory()->setText(QStringLiteral("ddt"));
    dialog.fillFrom(this);
  });
}
