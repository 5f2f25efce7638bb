/*
 * Binds the shared document output window to the preview set-up.
 */
#include "transport_docs/frm_anteprima_ddt.h"

#include "transport_docs/ddt_document.h"

TfrmAnteprimaDDT::TfrmAnteprimaDDT(QWidget* owner) : DocumentOutputWindow(owner, kDdtPreview) {}
