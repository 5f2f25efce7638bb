/*
 * Declares what the quote document contains and the three ways to output it. Print, preview and
 * PDF all point to the one kQuoteDocument, so a change to its fills or template reaches all three.
 */
#include "quotes/quote_document.h"

#include "common/ui/dialogs/open_url.h"
#include "common/ui/document_output_window.h"
#include "common/ui/document_report_fill.h"

namespace {

// Caption and field name do not always agree: memColore prints after "Telaio". The list must stay
// above kQuoteDocument, because objects in one source file are initialised in order of definition
// and DocumentFills takes this one.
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

// The extern declaration in quote_document.h gives this const object external linkage; without
// that include it would be private to this source file.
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

const DocumentOutputSetup kQuotePrint =
    DocumentOutputStep(DocumentEnding::Print, "frmStampaPrev", kQuoteExplanationPrint,
                       &kQuoteDocument, "Stampa preventivo");

const DocumentOutputSetup kQuotePreview = DocumentOutputStep(
    DocumentEnding::Preview, "frmAnteprimaPrev",
    "Mostra sullo schermo, prima della stampa, il preventivo con i dati indicati "
    "nei campi della scheda.",
    &kQuoteDocument);

const DocumentOutputSetup kQuotePdf =
    DocumentOutputStep(DocumentEnding::Pdf, "frmCrea_PDF_Prev",
                       "Esporta in un file PDF il preventivo con i dati indicati nei campi della "
                       "scheda.",
                       &kQuoteDocument);
