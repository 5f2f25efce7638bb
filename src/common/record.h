#pragma once
// Fixed-size archive records: every field is a FixedText[N], a length byte followed by
// N bytes of Windows-1252 text. Layouts are tables; sizes and offsets are computed from them.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

struct FieldDef {
  std::string_view name;
  int capacity;  // N: the field takes N + 1 bytes
  // A run of `repeat` fields of one name laid one after the other (a column of document rows).
  int repeat = 1;
};

class RecordLayout {
 public:
  template <std::size_t N>
  constexpr RecordLayout(const FieldDef (&fields)[N]) : fields_(fields) {}

  // Fields are counted one by one: a run of repeated fields counts `repeat` times.
  constexpr int fieldCount() const {
    int count = 0;
    for (const FieldDef& f : fields_) count += f.repeat;
    return count;
  }
  constexpr const FieldDef& field(int i) const { return fields_[run(i)]; }
  constexpr int offset(int i) const {
    int at = 0;
    for (const FieldDef& f : fields_) {
      if (i < f.repeat) return at + i * (f.capacity + 1);
      at += f.repeat * (f.capacity + 1);
      i -= f.repeat;
    }
    return at;
  }
  constexpr int size() const { return offset(fieldCount()); }
  // Index of the named field (the first of a run); -1 when the layout has none.
  constexpr int indexOf(std::string_view name) const {
    int at = 0;
    for (const FieldDef& f : fields_) {
      if (f.name == name) return at;
      at += f.repeat;
    }
    return -1;
  }
  // Index of the `n`-th field (zero-based) of a repeated run; -1 when there is none.
  constexpr int indexOf(std::string_view name, int n) const {
    const int first = indexOf(name);
    if (first < 0 || n < 0 || n >= fields_[run(first)].repeat) return -1;
    return first + n;
  }

 private:
  // The run that holds field i.
  constexpr std::size_t run(int i) const {
    std::size_t r = 0;
    while (r + 1 < fields_.size() && i >= fields_[r].repeat) i -= fields_[r++].repeat;
    return r;
  }
  std::span<const FieldDef> fields_;
};

// FixedText[N] at `field` (N + 1 bytes). Load trims; store trims, converts, cuts to N and
// zeroes the rest of the field.
QString LoadFixedText(const char* field, int capacity);
void StoreFixedText(char* field, int capacity, const QString& text);

// YesNoFlag: "Sì" when ticked, "No" when not; reading any other text leaves the box alone.
QString YesNoText(bool ticked);
std::optional<bool> ReadYesNo(const QString& text);

// One record of a layout, kept by a window for the whole run (it starts as zero bytes).
class RecordBuffer {
 public:
  explicit RecordBuffer(const RecordLayout& layout);

  const RecordLayout& layout() const { return layout_; }
  QByteArray& bytes() { return bytes_; }
  const QByteArray& bytes() const { return bytes_; }

  QString text(int field) const;
  QString text(std::string_view name) const;
  void setText(int field, const QString& value);
  void setText(std::string_view name, const QString& value);

 private:
  const RecordLayout& layout_;
  QByteArray bytes_;
};
