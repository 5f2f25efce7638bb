/*
 * Ties the shared document output window to the quote's PDF settings.
 */
#include "quotes/frm_crea_pdf_prev.h"

#include "quotes/quote_document.h"

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget* owner) : DocumentOutputWindow(owner, kQuotePdf) {}
