/*
 * Describes the transport document once and derives the print, preview and PDF set-ups from it.
 * All three point to kDdtDocument, so a change to its template or fills reaches each of them. The
 * texts come from the open editor, frmDDT, not from the archive file.
 */
#include "transport_docs/ddt_document.h"

#include "common/ui/dialogs/open_url.h"
#include "common/ui/document_output_window.h"
#include "common/ui/document_report_fill.h"

namespace {

// Each row joins a fixed caption to the text of a hidden editor label: "Franco" in memPorto gives
// "Porto:  Franco". The mem names must match those in the editor's field table and in the
// transport data dialog.
const std::vector<DocumentFill> kTransportTexts = {
    {"txtVettore", {Fixed("Vettore:  "), Named("memVettore")}},
    {"txtDestinazione", {Fixed("Destinazione merce:  "), Named("memDestinazione")}},
    {"txtCausale", {Fixed("Causale del trasporto:  "), Named("memCausale")}},
    {"txtAspetto", {Fixed("Aspetto esteriore dei beni:  "), Named("memAspetto")}},
    {"txtOraPartenza", {Fixed("Inizio trasporto:  "), Named("memOraPartenza")}},
    {"txtOraConsegna", {Fixed("Consegna:  "), Named("memOraConsegna")}},
    {"txtPorto", {Fixed("Porto:  "), Named("memPorto")}},
};

}  // namespace

const DocumentOutput kDdtDocument{
    .templateFile = "ddt",
    .window = "frmDDT",
    .fills = DocumentFills("Documento di Trasporto n. ", kTransportTexts),
    .logoBox = "imgLogo",
    .pdfFile = "DDT.pdf",
    .pdfInfo = {QStringLiteral("DDT"), QStringLiteral("DDT"), QStringLiteral("FastReport"),
                QStringLiteral("Quarzolo")},
    .open = &TMisc::Open,
};

const DocumentOutputSetup kDdtPrint = DocumentOutputStep(
    DocumentEnding::Print, "frmStampaDDT",
    "Stampa su carta il Documento di Trasporto con i dati indicati nei campi della "
    "scheda.",
    &kDdtDocument, "Stampa DDT");

const DocumentOutputSetup kDdtPreview = DocumentOutputStep(
    DocumentEnding::Preview, "frmAnteprimaDDT",
    "Mostra sullo schermo, prima della stampa, il Documento di Trasporto con i dati "
    "indicati nei campi della scheda.",
    &kDdtDocument);

const DocumentOutputSetup kDdtPdf = DocumentOutputStep(
    DocumentEnding::Pdf, "frmCrea_PDF_DDT",
    "Esporta in un file PDF il Documento di Trasporto con i dati indicati nei campi "
    "della scheda.",
    &kDdtDocument);
