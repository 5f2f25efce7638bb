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
};

class RecordLayout {
 public:
  template <std::size_t N>
  constexpr RecordLayout(const FieldDef (&fields)[N]) : fields_(fields) {}

  constexpr int fieldCount() const { return int(fields_.size()); }
  constexpr const FieldDef& field(int i) const { return fields_[std::size_t(i)]; }
  constexpr int offset(int i) const {
    int at = 0;
    for (int k = 0; k < i; ++k) at += fields_[std::size_t(k)].capacity + 1;
    return at;
  }
  constexpr int size() const { return offset(fieldCount()); }
  // Index of the named field; -1 when the layout has none.
  constexpr int indexOf(std::string_view name) const {
    for (int k = 0; k < fieldCount(); ++k)
      if (fields_[std::size_t(k)].name == name) return k;
    return -1;
  }

 private:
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
