#include "common/list_line.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "common/cp1252.h"
#include "common/record.h"

namespace {

// The code page's characters by byte, taken once from the program's codec, so that a line is
// built straight from the record's bytes without a text per field.
const std::array<char16_t, 256>& CharacterOfByte() {
  static const std::array<char16_t, 256> table = [] {
    QByteArray bytes(256, '\0');
    for (int b = 0; b < 256; ++b) bytes[b] = char(b);
    const QString text = FromCp1252(bytes);
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[std::size_t(b)] = text[b].unicode();
    return t;
  }();
  return table;
}

bool IsBlankByte(char c) { return quint8(c) <= 32; }

}  // namespace

QByteArrayView TrimmedFieldBytes(const char* field, int capacity) {
  const char* begin = field + 1;
  const char* end = begin + std::min<int>(quint8(field[0]), capacity);
  // Bytes 0..32 are the characters 0..32: trimming the bytes trims the text.
  while (begin < end && IsBlankByte(*begin)) ++begin;
  while (end > begin && IsBlankByte(end[-1])) --end;
  return QByteArrayView(begin, end - begin);
}

namespace {
// Writes the field's trimmed text at `out`; returns the end of what it wrote.
QChar* WriteFieldText(QChar* out, const char* field, int capacity) {
  const auto& table = CharacterOfByte();
  for (const char c : TrimmedFieldBytes(field, capacity)) *out++ = QChar(table[quint8(c)]);
  return out;
}
}  // namespace

ListLine::ListLine(const RecordLayout& layout, std::span<const LineColumn> columns)
    : recordSize_(layout.size()) {
  for (const LineColumn& column : columns) {
    Part part{{},
              {},
              column.width,
              column.joiner ? QString::fromUtf8(column.joiner) : QStringLiteral(" ")};
    if (column.width == kLineText) {
      part.text = QString::fromUtf8(column.text);
    } else {
      std::string_view names(column.text);
      while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string_view name = names.substr(0, blank);
        names = blank == std::string_view::npos ? std::string_view() : names.substr(blank + 1);
        if (name.empty()) continue;
        const int index = layout.indexOf(name);
        // A misspelt field name is a mistake in the list's table: stop at once.
        if (index < 0) qFatal("No field %.*s in the record layout", int(name.size()), name.data());
        part.fields.push_back({layout.offset(index), layout.field(index).capacity});
      }
    }
    int longest = int(part.text.size());
    for (const Spot& spot : part.fields) longest += spot.capacity + int(part.joiner.size());
    longest_ += std::max(longest, part.width);
    parts_.push_back(std::move(part));
  }
}

QString ListLine::operator()(const char* record) const {
  // Written into a scratch buffer, then copied into a text of its own length: a long list
  // is built with one allocation per line and no text per field.
  thread_local std::vector<QChar> scratch;
  if (scratch.size() < std::size_t(longest_)) scratch.resize(std::size_t(longest_));
  return QString(scratch.data(), write(scratch.data(), record));
}

int ListLine::write(QChar* into, const char* record) const {
  QChar* const begin = into;
  QChar* out = begin;
  for (const Part& part : parts_) {
    if (part.width == kLineText) {
      out = std::copy(part.text.cbegin(), part.text.cend(), out);
      continue;
    }
    QChar* const column = out;
    for (std::size_t i = 0; i < part.fields.size(); ++i) {
      if (i > 0) out = std::copy(part.joiner.cbegin(), part.joiner.cend(), out);
      out = WriteFieldText(out, record + part.fields[i].offset, part.fields[i].capacity);
    }
    if (part.width == kLineRest) continue;
    QChar* const end = column + part.width;
    if (out > end) out = end;
    while (out < end) *out++ = QLatin1Char(' ');
  }
  return int(out - begin);
}

void ListLine::prefetch(const char* record) const {
  for (const Part& part : parts_)
    for (const Spot& spot : part.fields) __builtin_prefetch(record + spot.offset);
}
