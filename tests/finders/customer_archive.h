#pragma once
// Customer records for the finder tests, written straight into "Clienti.pro".
#include "customers/customer_record.h"
#include "support/archive_records.h"

using CustomerFields = RecordFields;

// A record as the editor stores it: each value trimmed.
inline QByteArray CustomerRecord(CustomerFields fields) {
  return RecordOf(kCustomerLayout, fields);
}

// A field left untrimmed, as another program may have written it.
inline void StoreRaw(QByteArray& record, const char* field, const QByteArray& bytes) {
  StoreRawField(kCustomerLayout, record, field, bytes);
}

inline void AppendRecords(const QString& path, std::initializer_list<QByteArray> records) {
  AppendToArchive(path, kCustomerLayout.size(), records);
}

inline void OverwriteRecord(const QString& path, qint64 index, const QByteArray& record) {
  RecordFile file(path, kCustomerLayout.size());
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(file.seek(index));
  ASSERT_TRUE(file.write(record));
}

// The customer editor and its archive, as the shared list and export suites open them.
struct CustomerEditorPlace {
  static constexpr const char* kEditor = "frmClienti";
  static constexpr const char* kArchive = "Clienti.pro";
  static constexpr int kRecordSize = 3151;
  static constexpr const char* kYear = nullptr;
};
