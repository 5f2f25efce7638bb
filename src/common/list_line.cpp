/*
 * Builds the text line of a list entry straight from a record's bytes. The constructor resolves
 * the column table once into offsets, capacities and fixed texts, and adds up the longest possible
 * line; after that each record is written part by part, as characters or as code page bytes,
 * through the same template. TrimmedFieldBytes supplies the field contents for both forms.
 */
#include "common/list_line.h"

#include <QByteArray>
#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/cp1252.h"
#include "common/record.h"

namespace {

bool IsBlankByte(char c) { return quint8(c) <= 32; }

}  // namespace

// The result points into the record, so it is valid only as long as the record's bytes are.
QByteArrayView TrimmedFieldBytes(const char* field, int capacity) {
  const char* begin = field + 1;
  // The first byte is the text's length, read unsigned so that lengths above 127 stay positive,
  // and capped so that a larger value cannot lead past the field.
  const char* end = begin + std::min<int>(quint8(field[0]), capacity);
  // Bytes 0..32 are the characters 0..32: trimming the bytes trims the text.
  while (begin < end && IsBlankByte(*begin)) ++begin;
  while (end > begin && IsBlankByte(end[-1])) --end;
  return QByteArrayView(begin, end - begin);
}

namespace {
// Writes the field's trimmed text at `out`, as stored or as characters; returns the end of what
// it wrote.
char* WriteField(char* out, const char* field, int capacity) {
  const QByteArrayView bytes = TrimmedFieldBytes(field, capacity);
  return std::copy(bytes.begin(), bytes.end(), out);
}
QChar* WriteField(QChar* out, const char* field, int capacity) {
  for (const char c : TrimmedFieldBytes(field, capacity))
    *out++ = QChar(kCp1252Characters[quint8(c)]);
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
      // "NumFatt Data" gives two fields, in that order; doubled blanks give empty names, which are
      // skipped.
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
    part.textBytes = ToCp1252(part.text);
    part.joinerBytes = ToCp1252(part.joiner);
    // Once false it stays false: the byte form then has a "?" where the character form has the
    // real character.
    inCodePage_ = inCodePage_ && IsCp1252(part.text) && IsCp1252(part.joiner);
    int longest = int(part.text.size());
    for (const Spot& spot : part.fields) longest += spot.capacity + int(part.joiner.size());
    // Counts full capacities, not just the column's width, because a field is written whole before
    // it is cut: width 11 over a field of capacity 16 needs room for 16.
    longest_ += std::max(longest, part.width);
    parts_.push_back(std::move(part));
  }
}

QString ListLine::operator()(const char* record) const {
  // Written into a scratch buffer, then copied into a text of its own length: a long list
  // is built with one allocation per line and no text per field.
  thread_local std::vector<QChar> scratch;
  // The buffer is shared by all the lines built on this thread, so it grows to the longest of
  // them.
  if (scratch.size() < std::size_t(longest_)) scratch.resize(std::size_t(longest_));
  return QString(scratch.data(), write(scratch.data(), record));
}

template <class Out>
int ListLine::writeAs(Out* into, const char* record) const {
  Out* out = into;
  const auto put = [&out](const QString& text, const QByteArray& bytes) {
    if constexpr (std::is_same_v<Out, char>)
      out = std::copy(bytes.cbegin(), bytes.cend(), out);
    else
      out = std::copy(text.cbegin(), text.cend(), out);
  };
  for (const Part& part : parts_) {
    if (part.width == kLineText) {
      put(part.text, part.textBytes);
      continue;
    }
    Out* const column = out;
    for (std::size_t i = 0; i < part.fields.size(); ++i) {
      if (i > 0) put(part.joiner, part.joinerBytes);
      out = WriteField(out, record + part.fields[i].offset, part.fields[i].capacity);
    }
    // The last kind of column is neither padded nor cut.
    if (part.width == kLineRest) continue;
    Out* const end = column + part.width;
    // In a column of width 11, a text of 4 gets 7 blanks; one of 15 moves the end back to 11, and
    // the next part overwrites the surplus.
    out = out > end ? end : std::fill_n(out, end - out, Out(' '));
  }
  return int(out - into);
}

int ListLine::write(QChar* into, const char* record) const { return writeAs(into, record); }

int ListLine::write(char* into, const char* record) const { return writeAs(into, record); }

// Merely a hint to the processor to load the start of each field; it changes no result.
void ListLine::prefetch(const char* record) const {
  for (const Part& part : parts_)
    for (const Spot& spot : part.fields) __builtin_prefetch(record + spot.offset);
}
