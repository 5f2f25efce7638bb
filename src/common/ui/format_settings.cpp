#include "common/ui/format_settings.h"

#include <QLocale>

void ApplyFormatSettings() {
  // Our own helpers write dates and numbers; Qt's widgets follow the Italian locale, whose
  // short date is dd/MM/yyyy with the decimal comma.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}
