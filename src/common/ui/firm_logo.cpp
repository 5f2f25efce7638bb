/*
 * Decodes the picture afresh on each call, a null QImage from the first load selecting the
 * fallback.
 */
#include "common/ui/firm_logo.h"

#include "common/program_folder.h"
#include "common/ui/module_frame.h"

QImage DefaultFirmLogo() { return QImage(PicturePath(QStringLiteral("logo_predefinito"))); }

QImage LoadFirmLogo() {
  QImage logo(ProgramFile(QStringLiteral("Logo.bmp")));
  return logo.isNull() ? DefaultFirmLogo() : logo;
}
