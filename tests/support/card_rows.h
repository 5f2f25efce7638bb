#pragma once
// The rows of a prepared information card ("Scheda informativa").
#include <QLatin1Char>
#include <QString>

#include "common/report.h"

// The text of row n (1 to 24) in the value column `txtCampo` or the label column `titCampo`,
// its lines joined.
inline QString CardRow(const PreparedReport& report, int n, const char* column = "txtCampo") {
  return report
      .lines(QString::fromUtf8(column) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')))
      .join(QLatin1Char('\n'));
}
