/*
 * Converts between QString and the length-prefixed Windows-1252 fields of a record. Two free
 * functions do the byte work on a raw field; RecordBuffer looks up the field's offset and capacity
 * in its layout and calls them. Its overloads by name first turn the name into an index.
 */
#include "common/record.h"

#include <algorithm>
#include <cstring>

#include "common/cp1252.h"
#include "common/text.h"

namespace {
// A misspelt field name is a programming error: stop loudly rather than touch another field.
int FieldIndex(const RecordLayout& layout, std::string_view name) {
  const int index = layout.indexOf(name);
  if (index < 0) qFatal("No field %.*s in the record layout", int(name.size()), name.data());
  return index;
}
}  // namespace

QString LoadFixedText(const char* field, int capacity) {
  // A length byte beyond the field, written by another program, reads as the capacity.
  const int length = std::min<int>(quint8(field[0]), capacity);
  return Trim(FromCp1252(QByteArrayView(field + 1, length)));
}

void StoreFixedText(char* field, int capacity, const QString& text) {
  // The cut comes after the conversion, so the capacity counts stored bytes: with capacity 5,
  // "Autobus" is kept as length 5 and "Autob".
  const QByteArray bytes = ToCp1252(Trim(text)).left(capacity);
  field[0] = char(bytes.size());
  std::memcpy(field + 1, bytes.constData(), std::size_t(bytes.size()));
  std::memset(field + 1 + bytes.size(), 0, std::size_t(capacity - bytes.size()));
}

QString YesNoText(bool ticked) {
  return ticked ? QStringLiteral(u"S\u00EC") : QStringLiteral("No");
}

std::optional<bool> ReadYesNo(const QString& text) {
  const QString t = Trim(text);
  if (t == YesNoText(true)) return true;
  if (t == YesNoText(false)) return false;
  return std::nullopt;
}

// The layout is held by reference, not copied, so it must outlive the buffer.
RecordBuffer::RecordBuffer(const RecordLayout& layout)
    : layout_(layout), bytes_(layout.size(), '\0') {}

QString RecordBuffer::text(int field) const {
  return LoadFixedText(bytes_.constData() + layout_.offset(field), layout_.field(field).capacity);
}

void RecordBuffer::setText(int field, const QString& value) {
  StoreFixedText(bytes_.data() + layout_.offset(field), layout_.field(field).capacity, value);
}

QString RecordBuffer::text(std::string_view name) const { return text(FieldIndex(layout_, name)); }

void RecordBuffer::setText(std::string_view name, const QString& value) {
  setText(FieldIndex(layout_, name), value);
}
