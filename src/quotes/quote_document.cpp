#include "quotes/quote_document.h"

#include <vector>

#include "common/ui/dialogs/open_url.h"
#include "common/ui/document_output_window.h"
#include "common/ui/document_report_fill.h"

namespace {

const std::vector<DocumentText> kHeaderTexts = DocumentHeaderTexts("Preventivo n. ");

const std::vector<DocumentText> kVehicleTexts = {
    {"txtVeicolo", {Fixed("Tipo veicolo:  "), Named("memVeicolo")}},
    {"txtMarca", {Fixed("Marca e modello:  "), Named("memMarca")}},
    {"txtColore", {Fixed("Telaio:  "), Named("memColore")}},
    {"txtImmatricolazione", {Fixed("Data immatricolazione:  "), Named("memImmatricolazione")}},
    {"txtAlimentazione", {Fixed("Alimentazione:  "), Named("memAlimentazione")}},
    {"txtTarga", {Fixed("Targa:  "), Named("memTarga")}},
};

constexpr const char* kQuoteExplanationPrint =
    "Stampa su carta il preventivo con i dati indicati nei campi della scheda.";

}  // namespace

void FillQuoteDocument(Report& report, const QImage& logo) {
  FillDocumentFromEditor(
      report, logo,
      {.editor = "frmPreventivi", .header = kHeaderTexts, .footer = kVehicleTexts});
}

const DocumentOutputSetup kQuotePrint{
    .objectName = "frmStampaPrev",
    .caption = " Stampa scheda",
    .action = "Stampa",
    .ending = DocumentEnding::Print,
    .client = {364, 287},
    .heading = "Stampa preventivo",
    .explanation = kQuoteExplanationPrint,
    .reportFile = "preventivo",
    .fill = &FillQuoteDocument,
};

const DocumentOutputSetup kQuotePreview{
    .objectName = "frmAnteprimaPrev",
    .caption = " Anteprima di stampa",
    .action = "Mostra anteprima",
    .ending = DocumentEnding::Preview,
    .client = {364, 287},
    .heading = "Anteprima di stampa",
    .explanation = "Mostra sullo schermo, prima della stampa, il preventivo con i dati indicati "
                   "nei campi della scheda.",
    .reportFile = "preventivo",
    .fill = &FillQuoteDocument,
};

const DocumentOutputSetup kQuotePdf{
    .objectName = "frmCrea_PDF_Prev",
    .caption = " Esporta in PDF",
    .action = "Crea PDF",
    .ending = DocumentEnding::Pdf,
    .client = {363, 299},
    .heading = "Esporta in PDF",
    .explanation = "Esporta in un file PDF il preventivo con i dati indicati nei campi della "
                   "scheda.",
    .reportFile = "preventivo",
    .fill = &FillQuoteDocument,
    .pdfFile = "Preventivo.pdf",
    .pdfInfo = {QStringLiteral("Preventivo"), QStringLiteral("Preventivo"),
                QStringLiteral("FastReport"), QStringLiteral("Quarzolo")},
    .open = &TMisc::Open,
};
