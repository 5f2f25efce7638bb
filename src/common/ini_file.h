#pragma once
// Settings files with the behaviour of Windows private-profile files: section and key names
// match without regard to case, anything missing reads as empty, values are taken literally.
// A write changes or adds only its own line, keeps every other line, comment and order,
// writes CRLF line ends in Windows-1252 and replaces the file atomically. A value is written up
// to its first line break only, so no value adds, moves or hides a line of the file.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class IniFile {
 public:
  explicit IniFile(QString path);

  QString read(const QString& section, const QString& key) const;
  // Several keys of one section from one reading of the file, each as `read` gives it.
  QStringList read(const QString& section, const QStringList& keys) const;
  // False when the file cannot be written; the old file is then left as it was.
  bool write(const QString& section, const QString& key, const QString& value);
  // Several keys of one section in one rewrite of the file, in the order given: either all of
  // them are written or, on failure, none. A write that would leave every byte as it is does
  // not touch the file, but still fails on one that cannot be read.
  bool write(const QString& section, const QList<QPair<QString, QString>>& values);
  // The same, but the keys named in `ifMissing` are only added where the section lacks them:
  // one it holds keeps its value.
  bool write(const QString& section, const QList<QPair<QString, QString>>& values,
             const QStringList& ifMissing);

  // The values that differ (trimmed) from `shown`, what a window showed of the same keys when
  // it opened, onto the file as it stands now; an unchanged one is only added where the section
  // lacks its key. So a desk that confirms what it only looked at, or changed something else,
  // undoes nothing another desk wrote meanwhile.
  bool writeChanged(const QString& section, const QList<QPair<QString, QString>>& values,
                    const QStringList& shown);

  const QString& path() const { return path_; }

 private:
  QString path_;
};
