#pragma once
// The desktop module (printing and the reminder sound), loaded beside the program on first use.
#include <QString>

#include "common/ui/desktop_module/desktop_module.h"

// Loads the module at `path`; nothing, with the loader's reason, when it cannot.
const DesktopServices* LoadDesktopModule(const QString& path, QString* reason);
// The module beside the program, loaded once; nothing, with the reason, while it cannot be.
const DesktopServices* DesktopModule(QString* reason);
