#include "common/whole_file.h"

#include <QFileInfo>
#include <QSaveFile>

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* reason) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
    return true;
  if (reason) {
    QString why = file.errorString();
    if (QFileInfo(path).isDir()) why = QStringLiteral("esiste una cartella con lo stesso nome");
    *reason = QStringLiteral("impossibile scrivere il file \"%1\" (%2).").arg(path, why);
  }
  return false;
}
