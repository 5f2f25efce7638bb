#include "quotes/frm_preventivi.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/document_design_tables.h"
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

const std::vector<DocumentHeaderField> kHeader = DocumentHeader("Preventivo n.", "In sospeso");

const DocumentLabel kHiddenLabels[] = {
    {"lblInizio", "1"},          {"lblAnno", "lblAnno"},
    {"memVeicolo", "01"},        {"memMarca", "05"},
    {"memColore", "02"},         {"memImmatricolazione", "03"},
    {"memAlimentazione", "04"},  {"memTarga", "06"},
};

// The Enter ring of the header: one closed cycle from the number round to the references;
// the VAT rate lies outside it and leads to the notes.
const FieldRule kDocumentBlock[] = {
    {"txtNumFatt", 30},
    {"txtData", 20},
    {"txtPagamento", 50},
    {"txtBanca", 50},
    {"txtIban", 50, K::EnterOnly, T::UpperTrim},
    {"txtNote", 250},
};
const FieldRule kAfterCustomer[] = {
    {"txtRiferimenti", 50, K::EnterOnly, T::None, X::None, "txtNumFatt"},
    {"txtPercIva", 10, K::Amount, T::None, X::Number, "txtNote"},
};
const std::vector<FieldRule> kRules = DocumentRules(kDocumentBlock, kAfterCustomer);

// The vehicle between the header and the totals.
const FieldBinding kVehicle[] = {
    {"Veicolo", "memVeicolo"},          {"Marca", "memMarca"},
    {"Colore", "memColore"},            {"Immatricolazione", "memImmatricolazione"},
    {"Alimentazione", "memAlimentazione"}, {"Targa", "memTarga"},
};
const std::vector<FieldBinding> kFields = DocumentFields(kVehicle);

const RequiredField kRequired[] = {
    {"txtCliente", "Attenzione: per salvare la scheda è necessario indicare il nome o la "
                   "ragione sociale del cliente."},
    {"txtNumFatt",
     "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."},
    {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data del preventivo."},
};

const char* const kTotalCaptions[] = {"Tot. imponibile:",  "IVA:",         "Tot. imposta:",
                                      "Tot. IVA inclusa:", "Tot. esente:", "TOTALE PREVENTIVO:"};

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

const std::vector<CommandHint> kHints = DocumentHints(kOwnHints);

const DocumentDialogButton kVehicleButton{
    "cmdDatiComputer", "Dati veicolo",
    "Apri la finestra per l'inserimento dei dati del veicolo."};

const DocumentDesign kQuote{
    .layout = &TPreventivoRecord,
    .blocks = kDocumentBlocks,
    .header = kHeader,
    .commands = kDocumentCommands,
    .buttons = kDocumentButtons,
    .hiddenLabels = kHiddenLabels,
    .rules = kRules,
    .fields = kFields,
    .required = kRequired,
    .computationMessage =
        "Attenzione: non è stato possibile calcolare i totali del preventivo.\n\r\n\r"
        "Verificare le quantità, i prezzi, gli sconti e l'aliquota IVA indicati.",
    .totals = kDocumentTotals,
    .totalCaptions = kTotalCaptions,
    .numberingSection = "Numerazione Preventivi",
    .remembered = kDocumentIssuer,
    .keepOnClear = kDocumentKeepOnClear,
    .hints = kHints,
    .accessErrorBox = {.first = BoxKind::Warning, .save = BoxKind::Warning},
    .vatKeyBlanksTotals = true,
    .dialogButton = &kVehicleButton,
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
