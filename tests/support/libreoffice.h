#pragma once
// What LibreOffice Calc makes of a file the program wrote: the sheet as CSV rows, through
// LibreOffice's own headless conversion (with a profile of its own, so runs do not collide).
// Nullopt when LibreOffice is not installed or cannot read the file.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

inline bool LibreOfficeInstalled() { return !QStandardPaths::findExecutable("soffice").isEmpty(); }

// One CSV line split into cells; quoted cells may hold commas and doubled quotes.
inline QStringList CsvCells(const QString& line) {
  QStringList cells;
  QString cell;
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
      cell += u'"';
      ++i;
    } else if (c == u'"') {
      quoted = !quoted;
    } else if (c == u',' && !quoted) {
      cells << cell;
      cell.clear();
    } else {
      cell += c;
    }
  }
  cells << cell;
  return cells;
}

inline std::optional<QList<QStringList>> SheetAsLibreOfficeReadsIt(const QString& path) {
  if (!LibreOfficeInstalled()) return std::nullopt;
  QTemporaryDir work;
  QProcess soffice;
  // Filter options: comma, double quote, UTF-8.
  soffice.start(QStringLiteral("soffice"),
                {QStringLiteral("-env:UserInstallation=file://") + work.filePath("profilo"),
                 QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                 QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"),
                 work.path(), path});
  if (!soffice.waitForFinished(180000)) return std::nullopt;
  QFile csv(work.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv")));
  if (!csv.open(QIODevice::ReadOnly)) return std::nullopt;
  QList<QStringList> rows;
  for (const QString& line : QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts))
    rows << CsvCells(line.endsWith(u'\r') ? line.chopped(1) : line);
  return rows;
}

// The plain text LibreOffice Writer makes of a document the program wrote (UTF-8, one line per
// paragraph); nullopt when LibreOffice is not installed or cannot read the file.
inline std::optional<QString> DocumentAsLibreOfficeReadsIt(const QString& path) {
  if (!LibreOfficeInstalled()) return std::nullopt;
  QTemporaryDir work;
  QProcess soffice;
  soffice.start(QStringLiteral("soffice"),
                {QStringLiteral("-env:UserInstallation=file://") + work.filePath("profilo"),
                 QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                 QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                 work.path(), path});
  if (!soffice.waitForFinished(180000)) return std::nullopt;
  QFile text(work.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".txt")));
  if (!text.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(text.readAll());
}
