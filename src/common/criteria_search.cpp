#include "common/criteria_search.h"

#include <algorithm>
#include <string_view>

#include "common/cp1252.h"
#include "common/record.h"
#include "common/text.h"

namespace {
bool Counts(const Criterion& c) { return !Trim(c.text).isEmpty(); }

char LowerByte(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }
}  // namespace

int CountCriteria(std::span<const Criterion> criteria) {
  return int(std::count_if(criteria.begin(), criteria.end(), Counts));
}

CriteriaTest::CriteriaTest(const RecordLayout& layout, std::span<const Criterion> criteria) {
  for (const Criterion& c : criteria) {
    if (!Counts(c)) continue;
    const int index = layout.indexOf(c.field);
    if (index < 0)
      qFatal("No field %.*s in the record layout", int(c.field.size()), c.field.data());
    // The archive holds only the code page's characters: a criterion with another one is in no
    // record (the codec would turn it into a "?" that could match).
    if (!IsCp1252(c.text)) matchesNothing_ = true;
    // The code page keeps A-Z where ASCII has them, so lowering the bytes lowers the text.
    needles_.push_back(
        {layout.offset(index), layout.field(index).capacity, ToCp1252(LowerAZ(c.text))});
  }
}

bool CriteriaTest::operator()(const char* record) const {
  if (matchesNothing_) return false;
  for (const Needle& needle : needles_) {
    const QByteArrayView field = TrimmedFieldBytes(record + needle.offset, needle.capacity);
    if (field.size() < needle.text.size()) return false;
    char lowered[256];  // a field holds at most 255 bytes
    std::transform(field.begin(), field.end(), lowered, LowerByte);
    const std::string_view haystack(lowered, std::size_t(field.size()));
    if (haystack.find(std::string_view(needle.text.constData(), std::size_t(needle.text.size()))) ==
        std::string_view::npos)
      return false;
  }
  return true;
}

ListResult CriteriaSearch(const QString& path, const RecordLayout& layout,
                          std::span<const Criterion> criteria, const ListLine& line) {
  CompactResult compact = CriteriaSearchCompact(path, layout, criteria, line);
  return {compact.lines.toEntries(), compact.ok};
}

CompactResult CriteriaSearchCompact(const QString& path, const RecordLayout& layout,
                                    std::span<const Criterion> criteria, const ListLine& line) {
  // The test only reads the record's bytes.
  return ListRecordsCompact(path, line, CriteriaTest(layout, criteria), true, TestThreads::Any);
}

QString SearchCountText(qsizetype lines) {
  return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lines);
}
