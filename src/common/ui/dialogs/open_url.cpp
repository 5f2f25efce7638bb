/*
 * Passes the command unchanged to the current desktop, with no result returned.
 */
#include "common/ui/dialogs/open_url.h"

#include "common/ui/desktop.h"

void TMisc::Open(const QString& sCommand) { CurrentDesktop().shellOpen(sCommand); }
