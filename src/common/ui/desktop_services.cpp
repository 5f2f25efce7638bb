/*
 * Loads the desktop module from the program's folder on first use and hands it the program's own
 * page painter and PDF writer. A module that loaded is kept; a failed load is tried again at the
 * next call.
 */
#include "common/ui/desktop_services.h"

#include <QCoreApplication>
#include <QLibrary>

#include "common/pdf_writer.h"
#include "common/ui/report_painter.h"

const DesktopServices* LoadDesktopModule(const QString& path, QString* reason) {
  // Static, so the pointer given to the module stays valid after this call returns.
  static const PrintHost host{&PaintReportPage, &PdfDocument};
  QLibrary module(path);
  // The library stays loaded for the run after `module` goes.
  const auto entry = reinterpret_cast<DesktopModuleEntry>(module.resolve(kDesktopModuleEntry));
  if (!entry) {
    if (reason) *reason = module.errorString();
    return nullptr;
  }
  return entry(&host);
}

const DesktopServices* DesktopModule(QString* reason) {
  static const DesktopServices* services = nullptr;
  if (!services)
    services = LoadDesktopModule(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                     QLatin1String(kDesktopModuleName),
                                 reason);
  return services;
}
