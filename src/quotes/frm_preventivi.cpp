#include "quotes/frm_preventivi.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <iterator>

#include "common/ui/dialogs/help.h"
#include "common/ui/field_events.h"
#include "common/ui/format_settings.h"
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

const DocumentBlock kBlocks[] = {
    {"panDitta", {10, 58, 318, 236}},
    {"panCliente", {336, 58, 330, 236}},
    {"panNumFattura", {674, 58, 311, 236}},
};

constexpr int Row(int r) { return 6 + r * 38; }
constexpr EntryKind kCombo = EntryKind::Combo;
constexpr EntryKind kEdit = EntryKind::Edit;

// In the tab order: the issuer block, the customer block, the number block; the notes and the
// pending box come after the totals.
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
    {"txtNumFatt", "Preventivo n.", 2, 8, Row(0), 110, kEdit, true},
    {"txtData", "Data emissione:", 2, 126, Row(0), 140, kEdit, true},
    {"txtPagamento", "Pagamento:", 2, 8, Row(1), 292},
    {"txtBanca", "Banca d'appoggio:", 2, 8, Row(2), 292},
    {"txtIban", "IBAN:", 2, 8, Row(3), 292},
    {"txtNote", "NOTE:", -1, 10, 600, 800},
    {"chkSaldata", "In sospeso", -1, 830, 600, 140, EntryKind::CheckBox},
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
    {"memVeicolo", "01"},        {"memMarca", "05"},
    {"memColore", "02"},         {"memImmatricolazione", "03"},
    {"memAlimentazione", "04"},  {"memTarga", "06"},
};

// The Enter ring of the header: one closed cycle from the number round to the references;
// the VAT rate lies outside it and leads to the notes.
const FieldRule kRules[] = {
    {"txtNumFatt", 30},
    {"txtData", 20},
    {"txtPagamento", 50},
    {"txtBanca", 50},
    {"txtIban", 50, K::EnterOnly, T::UpperTrim},
    {"txtNote", 250},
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
    {"txtRiferimenti", 50, K::EnterOnly, T::None, X::None, "txtNumFatt"},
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
    {"Veicolo", "memVeicolo"},          {"Marca", "memMarca"},
    {"Colore", "memColore"},            {"Immatricolazione", "memImmatricolazione"},
    {"Alimentazione", "memAlimentazione"}, {"Targa", "memTarga"},
    {"TotImponibile", "txtTotImponibile"}, {"PercIva", "txtPercIva"},
    {"TotImposta", "txtTotImposta"},    {"TotIva", "txtTotIva"},
    {"TotEsente", "txtTotEsente"},      {"TotFattura", "txtTotFattura"},
    {"Note", "txtNote"},                {"Saldata", "chkSaldata"},
};
static_assert(std::size(kFields) + 7 * kQuoteRows == 246);

const RequiredField kRequired[] = {
    {"txtCliente", "Attenzione: per salvare la scheda è necessario indicare il nome o la "
                   "ragione sociale del cliente."},
    {"txtNumFatt",
     "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."},
    {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data del preventivo."},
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

// A new quote keeps the issuer, payment terms, bank and VAT rate.
const char* const kKeepOnClear[] = {
    "txtDitta",    "txtViaDitta",     "txtCapDitta", "txtCittaDitta", "txtProvDitta",
    "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02",   "txtPagamento",
    "txtBanca",    "txtIban",         "txtPercIva",
};

const char* const kTotalCaptions[] = {"Tot. imponibile:",  "IVA:",         "Tot. imposta:",
                                      "Tot. IVA inclusa:", "Tot. esente:", "TOTALE PREVENTIVO:"};

const CommandHint kHints[] = {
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
    {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"cmdCalcola", "Effettua il calcolo dei totali."},
    {"btnLogo", "Carica il logo della Ditta emittente."},
    {"btnCancDitta", "Cancella i dati della Ditta emittente."},
    {"btnIvaDitta", "Controlla il numero di partita IVA."},
    {"btnIvaCliente", "Controlla il numero di partita IVA."},
    {"btnCodFiscDitta", "Controlla il codice fiscale."},
    {"btnCodFiscCliente", "Controlla il codice fiscale."},
    {"chkSaldata", "Contrassegna come preventivo in sospeso."},
    {"impCliente", "Importa i dati del cliente e del veicolo dall'archivio anagrafico."},
    {"impOggi", "Inserisci la data corrente."},
};

const DocumentTotalLabels kTotals{
    {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"}};

const DocumentDesign kQuote{
    .layout = &TPreventivoRecord,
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
        "Attenzione: non è stato possibile calcolare i totali del preventivo.\n\r\n\r"
        "Verificare le quantità, i prezzi, gli sconti e l'aliquota IVA indicati.",
    .vatRate = "txtPercIva",
    .totals = kTotals,
    .totalCaptions = kTotalCaptions,
    .totalButtonCaption = "Calcola",
    .numberField = "txtNumFatt",
    .numberingSection = "Numerazione Preventivi",
    .rememberedSection = "Ditta Emittente",
    .remembered = kIssuer,
    .keepOnClear = kKeepOnClear,
    .hints = kHints,
    .appendNotice = "La scheda corrente è stata inserita in archivio.",
    .accessErrorBox = {.first = BoxKind::Warning, .save = BoxKind::Warning},
    .closeMessage = "Attenzione: il sistema non permette di memorizzare i dati della Ditta "
                    "emittente.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella "
                    "cartella di installazione del programma.",
};

}  // namespace

TfrmPreventivi::TfrmPreventivi()
    : DocumentEditorFrame({
          .objectName = QStringLiteral("frmPreventivi"),
          .caption = QStringLiteral(" Movira 4.0 - Archivio Preventivi"),
          .numberingTag = QStringLiteral("preventivi"),
          .numberingCaption = QStringLiteral(" Impostazione inizio numerazione preventivi"),
          .customerTag = QStringLiteral("preventivi"),
          .design = &kQuote,
          .importArticle = [](QWidget* editor,
                              int row) { OpenArticleImport(editor, "pre_art_", row); },
      }) {
  ApplyFormatSettings();
  auto* vehicle = new QPushButton(QStringLiteral("Dati veicolo"),
                                  findChild<QWidget*>(QStringLiteral("panCliente")));
  vehicle->setObjectName(QStringLiteral("cmdDatiComputer"));
  vehicle->setGeometry(8, Row(5) + 12, 140, 28);
  setTabOrder(findChild<QWidget*>(QStringLiteral("txtRiferimenti")), vehicle);
  setTabOrder(vehicle, findChild<QWidget*>(QStringLiteral("txtNumFatt")));
  static const CommandHint kVehicleHint[] = {
      {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del veicolo."}};
  BindCommandHints(this, findChild<QLabel*>(QStringLiteral("panInfo")), kVehicleHint);

  // Every key in the VAT rate but Tab blanks the totals, which only the computation fills.
  OnFieldEvents(findChild<QWidget*>(QStringLiteral("txtPercIva")),
                {.keyDown = [this](QKeyEvent* key) {
                  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
                  for (const char* total : kTotals.names)
                    findChild<QLabel*>(QString::fromUtf8(total))->clear();
                  return false;
                }});

  static const ClickHandler<TfrmPreventivi> kClicks[] = {
      {"cmdTrova", &TfrmPreventivi::cmdTrovaClick},
      {"cmdSospese", &TfrmPreventivi::cmdSospeseClick},
      {"cmdStampa", &TfrmPreventivi::cmdStampaClick},
      {"cmdAnteprima", &TfrmPreventivi::cmdAnteprimaClick},
      {"cmdPDF", &TfrmPreventivi::cmdPDFClick},
      {"cmdEsporta", &TfrmPreventivi::cmdEsportaClick},
      {"cmdDatiComputer", &TfrmPreventivi::cmdDatiComputerClick},
  };
  BindClicks(this, kClicks);
  BindHelp(&TfrmPreventivi::cmdGuidaClick);
}

void TfrmPreventivi::cmdGuidaClick() { ShowHelp(this, HelpTopics::PreventiviDdt); }

void TfrmPreventivi::cmdTrovaClick() {
  ShowWithCallerTag<TfrmTrovaPreventivi>(this, QStringLiteral("preventivi"));
}
void TfrmPreventivi::cmdSospeseClick() { ShowOnDemand<TfrmSospesi>(this); }
void TfrmPreventivi::cmdStampaClick() { ShowOnDemand<TfrmStampaPrev>(this); }
void TfrmPreventivi::cmdAnteprimaClick() { ShowOnDemand<TfrmAnteprimaPrev>(this); }
void TfrmPreventivi::cmdPDFClick() { ShowOnDemand<TfrmCrea_PDF_Prev>(this); }
void TfrmPreventivi::cmdEsportaClick() { ShowOnDemand<TfrmExpPreventivi>(this); }
void TfrmPreventivi::cmdDatiComputerClick() {
  ShowOnDemand<TfrmDatiVeicolo>(this, [this](TfrmDatiVeicolo& dialog) {
    dialog.lblMemory()->setText(QStringLiteral("preventivi"));
    dialog.fillFrom(this);
  });
}
