#pragma once
// The fixed-width lines of the result lists. A line is a row of columns: fixed texts, and
// record fields (each trimmed, several joined by one blank) filled with blanks and cut to the
// column's width; the last column is neither filled nor cut. Each list describes its line as a
// table of columns.
#include <QByteArrayView>
#include <QString>
#include <span>
#include <vector>

class RecordLayout;

struct LineColumn {
  // A fixed text, or the names of the fields separated by blanks.
  const char* text;
  int width;  // kLineText, kLineRest or the column's width in characters
  const char* joiner = nullptr;  // between the fields; nullptr for one blank
};
inline constexpr int kLineText = -1;
inline constexpr int kLineRest = 0;

constexpr LineColumn ListText(const char* text) { return {text, kLineText}; }
constexpr LineColumn ListColumn(const char* fields, int width) { return {fields, width}; }
constexpr LineColumn ListRest(const char* fields) { return {fields, kLineRest}; }
// Several fields joined by a text of their own ("12 del 05/03/2026").
constexpr LineColumn ListColumnJoined(const char* fields, const char* joiner, int width) {
  return {fields, width, joiner};
}

// A list's line, with its field names resolved once: building a line reads only the bytes of
// the fields it shows.
class ListLine {
 public:
  ListLine(const RecordLayout& layout, std::span<const LineColumn> columns);

  // The line of one record; `record` holds the layout's size in bytes.
  QString operator()(const char* record) const;
  int recordSize() const { return recordSize_; }

 private:
  struct Spot {
    int offset;
    int capacity;
  };
  struct Part {
    QString text;
    std::vector<Spot> fields;
    int width;
    QString joiner = QStringLiteral(" ");
  };
  std::vector<Part> parts_;
  int recordSize_;
  int longest_ = 0;  // the longest line the columns can make
};

// The bytes of the FixedText field at `field` (length byte first), trimmed. A length byte
// beyond the field reads as the capacity, as everywhere else.
QByteArrayView TrimmedFieldBytes(const char* field, int capacity);
