// Build tool: writes the PDF manual "Guida.pdf" from the help texts compiled into the program.
// Usage: movira-guide FILE
#include <QCoreApplication>

#include "guide_report.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    qWarning("uso: movira-guide FILE");
    return 2;
  }
  QString error;
  const Report report = GuideReport(&error);
  if (!report.isValid()) {
    qWarning("Guida.pdf: %s", qUtf8Printable(error));
    return 1;
  }
  if (!WritePdf(report.prepare(), kGuidePdfInfo, QString::fromLocal8Bit(argv[1]), &error)) {
    qWarning("Guida.pdf: %s", qUtf8Printable(error));
    return 1;
  }
  return 0;
}
