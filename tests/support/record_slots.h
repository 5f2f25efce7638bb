#pragma once
// Where an editor's components live in the bytes of its records, written out from the design
// (not from the program's layout tables), for checking records byte by byte.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <span>
#include <utility>

// The offset of a field's length byte and its capacity.
struct Slot {
  const char* component;
  int offset;
  int capacity;
};

inline const Slot& SlotOf(std::span<const Slot> table, const QString& component) {
  for (const Slot& s : table)
    if (component == QLatin1String(s.component)) return s;
  ADD_FAILURE() << "no slot " << component.toStdString();
  return table.front();
}

// The value bytes of a field (after the length byte), as long as its length byte says.
inline QByteArray StoredValue(const QByteArray& record, const Slot& s) {
  return record.mid(s.offset + 1, quint8(record[s.offset]));
}

// The field holds `value` and nothing after it: the rest of the field is zero.
inline void ExpectStored(const QByteArray& record, const Slot& s, const QByteArray& value) {
  SCOPED_TRACE(s.component);
  EXPECT_EQ(StoredValue(record, s), value);
  EXPECT_EQ(record.mid(s.offset + 1 + value.size(), s.capacity - value.size()),
            QByteArray(s.capacity - value.size(), '\0'));
}

// A record built byte by byte, as another program might have written it.
inline QByteArray RawRecord(int size, std::span<const Slot> table,
                            std::initializer_list<std::pair<const char*, QByteArray>> fields) {
  QByteArray record(size, '\0');
  for (const auto& [component, value] : fields) {
    const Slot& s = SlotOf(table, QString::fromUtf8(component));
    record[s.offset] = char(value.size());
    record.replace(s.offset + 1, value.size(), value);
  }
  return record;
}
