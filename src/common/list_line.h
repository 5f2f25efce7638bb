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
  // What stands between two fields of the column; nullptr: one blank.
  const char* joiner = nullptr;
};
inline constexpr int kLineText = -1;
inline constexpr int kLineRest = 0;

constexpr LineColumn ListText(const char* text) { return {text, kLineText}; }
constexpr LineColumn ListColumn(const char* fields, int width) { return {fields, width}; }
constexpr LineColumn ListRest(const char* fields) { return {fields, kLineRest}; }
// Fields joined by a text of their own ("NumContratto Data" with " del ").
constexpr LineColumn ListColumnJoined(const char* fields, int width, const char* joiner) {
  return {fields, width, joiner};
}

// A list's line, with its field names resolved once: building a line reads only the bytes of
// the fields it shows.
class ListLine {
 public:
  ListLine(const RecordLayout& layout, std::span<const LineColumn> columns);

  // The line of one record; `record` holds the layout's size in bytes.
  QString operator()(const char* record) const;
  // The same line written at `into`, which has room for longest() characters; its length.
  int write(QChar* into, const char* record) const;
  // The same in the archives' code page, a byte a character, for a line whose fixed texts are
  // all in it (inCodePage()): the fields are copied as they are stored.
  int write(char* into, const char* record) const;
  bool inCodePage() const { return inCodePage_; }
  // Asks for the bytes of the record's fields ahead of write(), for a writer that goes
  // through many records.
  void prefetch(const char* record) const;
  int longest() const { return longest_; }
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
    QString joiner;
    QByteArray textBytes, joinerBytes;  // in the code page
  };
  template <class Out>
  int writeAs(Out* into, const char* record) const;

  std::vector<Part> parts_;
  int recordSize_;
  int longest_ = 0;  // the longest line the columns can make
  bool inCodePage_ = true;
};

// The bytes of the FixedText field at `field` (length byte first), trimmed. A length byte
// beyond the field reads as the capacity, as everywhere else.
QByteArrayView TrimmedFieldBytes(const char* field, int capacity);
