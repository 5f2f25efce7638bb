/*
 * Reads single fields out of a raw article record and builds on that the tests that choose which
 * records a list shows.
 */
#include "rates_warehouse/article_lists.h"

#include "common/number.h"
#include "common/record.h"
#include "common/text.h"
#include "rates_warehouse/article_record.h"

QString ArticleField(const char* record, std::string_view name) {
  const int field = TArticoloRecord.indexOf(name);
  return LoadFixedText(record + TArticoloRecord.offset(field),
                       TArticoloRecord.field(field).capacity);
}

RecordTest BelowMinimum() {
  return [](const char* record) {
    const std::optional<double> stock = ReadNumber(ArticleField(record, "Giacenza"));
    const std::optional<double> minimum = ReadNumber(ArticleField(record, "Sottoscorta"));
    // The limit itself counts: with a minimum of 5, a stock of 5 is listed and 6 is not.
    return stock && minimum && *stock <= *minimum;
  };
}

RecordTest WithValue(double& sum) {
  // The test holds a reference, so `sum` must outlive it.
  return [&sum](const char* record) {
    const QString text = ArticleField(record, "Valore");
    if (Trim(text).isEmpty()) return false;
    const std::optional<double> value = ReadNumber(text);
    if (!value) return false;
    sum += *value;
    return true;
  };
}
