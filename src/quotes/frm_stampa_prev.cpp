/*
 * Binds the shared document output window to the quotes' print setup.
 */
#include "quotes/frm_stampa_prev.h"

#include "quotes/quote_document.h"

TfrmStampaPrev::TfrmStampaPrev(QWidget* owner) : DocumentOutputWindow(owner, kQuotePrint) {}
