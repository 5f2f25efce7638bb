/*
 * Describes the transport-document menu to DocumentYearMenu as one set of texts, names and
 * pictures; the only behaviour added here is the choice of help topic.
 */
#include "transport_docs/frm_menu_ddt.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"

// Designated initializers must follow the order in which the fields are declared. The editor is
// named by a plain string, "frmDDT", which the finder and the pending list also use, so it changes
// in all of them together.
TfrmMenuDDT::TfrmMenuDDT()
    : DocumentYearMenu({
          .objectName = QStringLiteral("frmMenuDDT"),
          .caption = QStringLiteral(" Movira 4.0 - Emissione DDT"),
          .heading = QStringLiteral("Emissione DDT:"),
          .info = QStringLiteral("In questo ambiente è possibile archiviare i documenti di "
                                 "trasporto emessi per consegnare la merce ai propri clienti."),
          .routeTag = QStringLiteral("ddt"),
          .editor = QStringLiteral("frmDDT"),
          .extension = QStringLiteral(".ddt"),
          .editorCaption = QStringLiteral(" Movira 4.0 - Emissione DDT anno "),
          .linkPixels = 13,
          .titlePicture = QStringLiteral("sub_titolo_ddt"),
          .iconPicture = QStringLiteral("sub_ddt"),
          .openLogo = &OpenLogo,
          // Tab is one of the keys the year field ignores.
          .yearTab = YearTab::Discarded,
      }) {}

void TfrmMenuDDT::imgGuidaClick() { ShowHelp(this, HelpTopics::PreventiviDdt); }
