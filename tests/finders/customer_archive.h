#pragma once
// Customer records for the finder tests, written straight into "Clienti.pro".
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "common/record.h"
#include "common/record_file.h"
#include "customers/customer_record.h"

using CustomerFields = std::initializer_list<std::pair<const char*, const char*>>;

// A record as the editor stores it: each value trimmed.
inline QByteArray CustomerRecord(CustomerFields fields) {
  RecordBuffer record(kCustomerLayout);
  for (const auto& [field, value] : fields) record.setText(field, QString::fromUtf8(value));
  return record.bytes();
}

// A field left untrimmed, as another program may have written it.
inline void StoreRaw(QByteArray& record, const char* field, const QByteArray& bytes) {
  char* at = record.data() + kCustomerLayout.offset(kCustomerLayout.indexOf(field));
  at[0] = char(bytes.size());
  std::memcpy(at + 1, bytes.constData(), std::size_t(bytes.size()));
}

inline void AppendRecords(const QString& path, std::initializer_list<QByteArray> records) {
  RecordFile file(path, kCustomerLayout.size());
  ASSERT_TRUE(file.open());
  for (const QByteArray& r : records) ASSERT_TRUE(file.append(r));
}

inline void OverwriteRecord(const QString& path, qint64 index, const QByteArray& record) {
  RecordFile file(path, kCustomerLayout.size());
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.seek(index));
  ASSERT_TRUE(file.write(record));
}
