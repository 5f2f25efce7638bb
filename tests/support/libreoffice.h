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

// The bytes of the file LibreOffice converts `path` into with the export `filter`, whose
// name ends in `extension`; nullopt when LibreOffice is not installed or cannot do it.
inline std::optional<QByteArray> ConvertedByLibreOffice(const QString& path, const QString& filter,
                                                        const QString& extension) {
  if (!LibreOfficeInstalled()) return std::nullopt;
  QTemporaryDir work;
  QProcess soffice;
  soffice.start(QStringLiteral("soffice"),
                {QStringLiteral("-env:UserInstallation=file://") + work.filePath("profilo"),
                 QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter,
                 QStringLiteral("--outdir"), work.path(), path});
  if (!soffice.waitForFinished(180000)) return std::nullopt;
  QFile converted(work.filePath(QFileInfo(path).completeBaseName() + extension));
  if (!converted.open(QIODevice::ReadOnly)) return std::nullopt;
  return converted.readAll();
}

inline std::optional<QList<QStringList>> SheetAsLibreOfficeReadsIt(const QString& path) {
  // Filter options: comma, double quote, UTF-8.
  const std::optional<QByteArray> csv = ConvertedByLibreOffice(
      path, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral(".csv"));
  if (!csv) return std::nullopt;
  QList<QStringList> rows;
  for (const QString& line : QString::fromUtf8(*csv).split(u'\n', Qt::SkipEmptyParts))
    rows << CsvCells(line.endsWith(u'\r') ? line.chopped(1) : line);
  return rows;
}

// The plain text LibreOffice Writer makes of a document the program wrote (UTF-8, one line per
// paragraph); nullopt when LibreOffice is not installed or cannot read the file.
inline std::optional<QString> DocumentAsLibreOfficeReadsIt(const QString& path) {
  const std::optional<QByteArray> text = ConvertedByLibreOffice(
      path, QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral(".txt"));
  if (!text) return std::nullopt;
  return QString::fromUtf8(*text);
}
