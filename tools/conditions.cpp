// Build tool: writes the contract conditions "Condizioni_Contrattuali_NSC.pdf", which the
// program ships beside itself (a firm replaces them with its own).
// Usage: movira-conditions FILE
#include <QCoreApplication>

#include "conditions_report.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    qWarning("uso: movira-conditions FILE");
    return 2;
  }
  QString error;
  const Report report = ConditionsReport(&error);
  if (!report.isValid() ||
      !WritePdf(report.prepare(), kConditionsPdfInfo, QString::fromLocal8Bit(argv[1]), &error)) {
    qWarning("Condizioni_Contrattuali_NSC.pdf: %s", qUtf8Printable(error));
    return 1;
  }
  return 0;
}
