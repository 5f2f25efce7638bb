/*
 * Sets up the shared year menu for quotes and gives it its help topic.
 */
#include "quotes/frm_menu_preventivi.h"

#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"

// The editor is found by name, so "frmPreventivi" must stay equal to the object name that
// TfrmPreventivi gives itself. The editor's caption ends in a blank because the year follows it.
TfrmMenuPreventivi::TfrmMenuPreventivi()
    : DocumentYearMenu({
          .objectName = QStringLiteral("frmMenuPreventivi"),
          .caption = QStringLiteral(" Movira 4.0 - Emissione preventivi"),
          .heading = QStringLiteral("Emissione preventivi:"),
          .info = QStringLiteral("In questo ambiente è possibile archiviare i preventivi "
                                 "emessi ai propri clienti."),
          .routeTag = QStringLiteral("preventivi"),
          .editor = QStringLiteral("frmPreventivi"),
          .extension = QStringLiteral(".pre"),
          .editorCaption = QStringLiteral(" Movira 4.0 - Emissione preventivi anno "),
          .linkPixels = 14,
          .titlePicture = QStringLiteral("sub_titolo_preventivi"),
          .iconPicture = QStringLiteral("sub_preventivi"),
          .openLogo = &OpenLogo,
          // The window takes Tab before the year's key rule: the year, then "Apri".
          .yearTab = YearTab::MovesOn,
      }) {}

// Opens the same help topic as the quote editor.
void TfrmMenuPreventivi::imgGuidaClick() { ShowHelp(this, HelpTopics::PreventiviDdt); }
