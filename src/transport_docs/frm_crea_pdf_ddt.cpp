/*
 * Binds the shared document output window to the PDF set-up.
 */
#include "transport_docs/frm_crea_pdf_ddt.h"

#include "transport_docs/ddt_document.h"

TfrmCrea_PDF_DDT::TfrmCrea_PDF_DDT(QWidget* owner) : DocumentOutputWindow(owner, kDdtPdf) {}
