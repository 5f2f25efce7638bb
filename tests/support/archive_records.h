#pragma once
// Records for the finder and list tests, written straight into an archive.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "common/record.h"
#include "common/record_file.h"

using RecordFields = std::initializer_list<std::pair<const char*, const char*>>;

// A record as an editor stores it: each value trimmed.
inline QByteArray RecordOf(const RecordLayout& layout, RecordFields fields) {
  RecordBuffer record(layout);
  for (const auto& [field, value] : fields) record.setText(field, QString::fromUtf8(value));
  return record.bytes();
}

// A field left untrimmed, as another program may have written it.
inline void StoreRawField(const RecordLayout& layout, QByteArray& record, const char* field,
                          const QByteArray& bytes) {
  char* at = record.data() + layout.offset(layout.indexOf(field));
  at[0] = char(bytes.size());
  std::memcpy(at + 1, bytes.constData(), std::size_t(bytes.size()));
}

inline void AppendToArchive(const QString& path, int recordSize,
                            std::initializer_list<QByteArray> records) {
  RecordFile file(path, recordSize);
  ASSERT_TRUE(file.open());
  for (const QByteArray& r : records) ASSERT_TRUE(file.append(r));
}

inline QString FieldName(std::string_view field) {
  return QString::fromUtf8(field.data(), qsizetype(field.size()));
}

// Every field holding its own name, cut to its capacity: each value differs from the others.
inline RecordBuffer NamesRecord(const RecordLayout& layout) {
  RecordBuffer record(layout);
  for (int i = 0; i < layout.fieldCount(); ++i) {
    const FieldDef& field = layout.field(i);
    record.setText(field.name, FieldName(field.name).left(field.capacity));
  }
  return record;
}

// The component of an archive editor that shows `field`: the check box `flagBox` for the
// layout's flag `flag`, a hidden label for an attachment, the field's edit otherwise.
inline QString EditorComponentOf(std::string_view field, std::string_view flag,
                                 const char* flagBox) {
  const QString name = FieldName(field);
  if (field == flag) return QString::fromUtf8(flagBox);
  if (name.startsWith("File") || name.startsWith("Desc")) return QStringLiteral("lbl") + name;
  return QStringLiteral("txt") + name;
}

// After a save over record `index`: the archive kept its size and every other record.
inline void ExpectOnlyRecordReplaced(const QByteArray& before, const QByteArray& after,
                                     int recordSize, int index) {
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after.left(index * recordSize), before.left(index * recordSize));
  EXPECT_EQ(after.mid((index + 1) * recordSize), before.mid((index + 1) * recordSize));
}
