#pragma once
// CriteriaSearch, the search of every finder: up to ten criteria, each compared with one field
// of the archive's records. A record is listed when every criterion that is not blank after
// trimming occurs in its field: the criterion as typed (its blanks count), the field trimmed,
// both with only the letters A-Z lowered. Without any such criterion every record is listed.
#include <QByteArray>
#include <QString>
#include <span>
#include <string_view>
#include <vector>

#include "common/result_list.h"

class RecordLayout;

struct Criterion {
  QString text;            // as typed
  std::string_view field;  // of the archive's layout
};

// The criteria that take part: those not blank after trimming.
int CountCriteria(std::span<const Criterion> criteria);

// The record test of a set of criteria, prepared once: it reads only the criteria's fields,
// straight from the record's bytes.
class CriteriaTest {
 public:
  CriteriaTest(const RecordLayout& layout, std::span<const Criterion> criteria);
  bool operator()(const char* record) const;

 private:
  struct Needle {
    int offset;
    int capacity;
    QByteArray text;  // lowered, in the archive's code page
  };
  std::vector<Needle> needles_;
  bool matchesNothing_ = false;  // a criterion holds a character no archive can hold
};

// The listed records of the archive at `path`, sorted (see ListRecords).
ListResult CriteriaSearch(const QString& path, const RecordLayout& layout,
                          std::span<const Criterion> criteria, const ListLine& line);

// The same, kept compact.
CompactResult CriteriaSearchCompact(const QString& path, const RecordLayout& layout,
                                    std::span<const Criterion> criteria, const ListLine& line);

// The finders' count line: "Il presente riepilogo contiene N schede.".
QString SearchCountText(qsizetype lines);
