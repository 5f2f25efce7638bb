/*
 * Binds the shared document output window to the kDdtPrint description.
 */
#include "transport_docs/frm_stampa_ddt.h"

#include "transport_docs/ddt_document.h"

TfrmStampaDDT::TfrmStampaDDT(QWidget* owner) : DocumentOutputWindow(owner, kDdtPrint) {}
