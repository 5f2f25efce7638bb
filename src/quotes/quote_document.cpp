#include "quotes/quote_document.h"

#include "common/ui/dialogs/open_url.h"
#include "common/ui/document_output_window.h"
#include "common/ui/document_report_fill.h"

namespace {

const std::vector<DocumentFill> kVehicleTexts = {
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

const DocumentOutput kQuoteDocument{
    .templateFile = "preventivo",
    .window = "frmPreventivi",
    .fills = DocumentFills("Preventivo n. ", kVehicleTexts),
    .logoBox = "imgLogo",
    .pdfFile = "Preventivo.pdf",
    .pdfInfo = {QStringLiteral("Preventivo"), QStringLiteral("Preventivo"),
                QStringLiteral("FastReport"), QStringLiteral("Quarzolo")},
    .open = &TMisc::Open,
};

const DocumentOutputSetup kQuotePrint{
    .objectName = "frmStampaPrev",
    .caption = " Stampa scheda",
    .action = "Stampa",
    .ending = DocumentEnding::Print,
    .client = {364, 287},
    .heading = "Stampa preventivo",
    .explanation = kQuoteExplanationPrint,
    .document = &kQuoteDocument,
};

const DocumentOutputSetup kQuotePreview{
    .objectName = "frmAnteprimaPrev",
    .caption = " Anteprima di stampa",
    .action = "Mostra anteprima",
    .ending = DocumentEnding::Preview,
    .client = {364, 287},
    .heading = "Anteprima di stampa",
    .explanation =
        "Mostra sullo schermo, prima della stampa, il preventivo con i dati indicati "
        "nei campi della scheda.",
    .document = &kQuoteDocument,
};

const DocumentOutputSetup kQuotePdf{
    .objectName = "frmCrea_PDF_Prev",
    .caption = " Esporta in PDF",
    .action = "Crea PDF",
    .ending = DocumentEnding::Pdf,
    .client = {363, 299},
    .heading = "Esporta in PDF",
    .explanation =
        "Esporta in un file PDF il preventivo con i dati indicati nei campi della "
        "scheda.",
    .document = &kQuoteDocument,
};
