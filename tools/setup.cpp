// movira-setup FOLDER: writes the first access password ("NOLEGGIO", scrambled) beside an
// installed program. A password file that already exists is left as it is.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdio>

#include "common/crypt.h"
#include "common/ini_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Uso: movira-setup CARTELLA_DEL_PROGRAMMA\n");
    return 2;
  }
  const QString path =
      QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("unins000.dll"));
  if (QFileInfo::exists(path)) return 0;

  IniFile passwordFile(path);
  if (!passwordFile.write(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                          Crypt::Encrypt(QStringLiteral("NOLEGGIO")))) {
    std::fprintf(stderr, "Impossibile scrivere la password iniziale nel file \"%s\".\n",
                 qPrintable(QDir::toNativeSeparators(path)));
    return 1;
  }
  return 0;
}
