#include "common/ini_file.h"

#include <QFile>
#include <QStringList>
#include <optional>

#include "common/cp1252.h"
#include "common/text.h"
#include "common/whole_file.h"

namespace {
// The file's lines without their ends (LF or CRLF), and its bytes into `read`. A missing file
// has no lines; nullopt when the file is there but cannot be read, so that a write never
// replaces what it could not see.
std::optional<QStringList> LoadLines(const QString& path, QByteArray* read = nullptr) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (QFile::exists(path)) return std::nullopt;
    return QStringList();
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  if (read) *read = bytes;
  QStringList lines = FromCp1252(bytes).split(u'\n');
  if (lines.back().isEmpty()) lines.removeLast();  // what follows the last line end
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
  return lines;
}

bool SameName(const QString& a, const QString& b) {
  return QString::compare(Trim(a), Trim(b), Qt::CaseInsensitive) == 0;
}

// The name of a "[name]" line; nullopt for any other line.
std::optional<QString> SectionName(const QString& line) {
  const QString t = Trim(line);
  if (!t.startsWith(u'[')) return std::nullopt;
  const qsizetype close = t.indexOf(u']');
  return t.mid(1, close < 0 ? -1 : close - 1);
}

// Position of "=" in a "key=value" line; -1 for comments and lines without one.
qsizetype EqualsSign(const QString& line) {
  return Trim(line).startsWith(u';') ? -1 : line.indexOf(u'=');
}

struct Place {
  qsizetype key = -1;         // line of the key in its section
  qsizetype sectionEnd = -1;  // line after the section's last non-blank line
};

Place Find(const QStringList& lines, const QString& section, const QString& key) {
  Place place;
  bool inside = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionName(lines[i])) {
      if (inside) break;
      inside = SameName(*name, section);
      if (inside) place.sectionEnd = i + 1;
      continue;
    }
    if (!inside) continue;
    if (!Trim(lines[i]).isEmpty()) place.sectionEnd = i + 1;
    const qsizetype equals = EqualsSign(lines[i]);
    if (equals >= 0 && SameName(lines[i].left(equals), key)) {
      place.key = i;
      break;
    }
  }
  return place;
}
}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QString IniFile::read(const QString& section, const QString& key) const {
  return read(section, QStringList{key}).value(0);
}

QStringList IniFile::read(const QString& section, const QStringList& keys) const {
  QStringList values(keys.size());
  const std::optional<QStringList> lines = LoadLines(path_);
  if (!lines) return values;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    const Place place = Find(*lines, section, keys[i]);
    if (place.key < 0) continue;
    const QString& line = (*lines)[place.key];
    values[i] = Trim(line.mid(EqualsSign(line) + 1));
  }
  return values;
}

bool IniFile::write(const QString& section, const QString& key, const QString& value) {
  return write(section, {{key, value}});
}

bool IniFile::write(const QString& section, const QList<QPair<QString, QString>>& values) {
  return write(section, values, {});
}

bool IniFile::write(const QString& section, const QList<QPair<QString, QString>>& values,
                    const QStringList& ifMissing) {
  std::optional<QStringList> lines = LoadLines(path_);
  if (!lines) return false;
  const QStringList before = *lines;
  for (const auto& [key, given] : values) {
    // A value is one line of the file: a line break in it would end it there and make what
    // follows a key or a section of its own.
    const QString value = FirstLine(given);
    const Place place = Find(*lines, section, key);
    if (place.key >= 0 && ifMissing.contains(key, Qt::CaseInsensitive)) continue;
    if (place.key >= 0) {
      QString& line = (*lines)[place.key];
      // A line that already reads as the value is left as it stands.
      if (Trim(line.mid(EqualsSign(line) + 1)) != Trim(value))
        line = Trim(line.left(EqualsSign(line))) + u'=' + value;
    } else if (place.sectionEnd >= 0) {
      lines->insert(place.sectionEnd, key + u'=' + value);
    } else {
      *lines << u'[' + section + u']' << key + u'=' + value;
    }
  }

  // A write that changes no line leaves the file alone, whatever its line ends (a missing one
  // is not made empty).
  if (*lines == before) return true;
  QByteArray bytes;
  for (const QString& line : *lines) bytes += ToCp1252(line) + "\r\n";
  // The new file replaces the old one only once it is wholly on the disk; a read-only file is
  // left alone.
  return ReplaceFileContents(path_, bytes, nullptr);
}

bool IniFile::writeChanged(const QString& section, const QList<QPair<QString, QString>>& values,
                           const QStringList& shown) {
  QStringList unchanged;
  for (qsizetype i = 0; i < values.size(); ++i)
    if (Trim(values[i].second) == Trim(shown.value(i))) unchanged.append(values[i].first);
  return write(section, values, unchanged);
}
