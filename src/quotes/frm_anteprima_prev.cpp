/*
 * Ties the shared document output window to the quote's preview settings.
 */
#include "quotes/frm_anteprima_prev.h"

#include "quotes/quote_document.h"

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget* owner) : DocumentOutputWindow(owner, kQuotePreview) {}
