/*
 * Turns the texts of a document's rows into amounts, then into totals. ComputeDocument runs
 * ComputeRow over the rows in order and, once all have succeeded, ComputeTotals, which reads the
 * amount texts back instead of the numbers behind them. Texts are changed in place, and the first
 * unreadable one stops the work.
 */
#include "common/document_computation.h"

#include <optional>

#include "common/number.h"
#include "common/text.h"

namespace {

const QString kZeroAmount = QStringLiteral("0,00");

// The amount of one row; false when one of its texts is not a number. A row without quantity
// and price is passed over.
bool ComputeRow(DocumentRowTexts& row) {
  // Such a row keeps whatever amount text it has, and SumOfRows still counts that text.
  if (Trim(row.quantity).isEmpty() && Trim(row.price).isEmpty()) return true;
  if (Trim(row.quantity).isEmpty()) row.quantity = QStringLiteral("1");
  if (Trim(row.price).isEmpty()) row.price = kZeroAmount;
  double discount = 0;
  if (!Trim(row.discount).isEmpty()) {
    const std::optional<double> read = ReadNumber(Trim(row.discount));
    if (!read) return false;
    discount = *read;
  }
  const std::optional<long double> price = ReadNumberExtended(Trim(row.price));
  if (!price) return false;
  const std::optional<long double> quantity = ReadNumberExtended(Trim(row.quantity));
  if (!quantity) return false;
  // Quantity 3 at price 10 with discount 10 gives gross 30, off 3 and net 27. Each step is worked
  // out in long double and narrowed to double, so merging the steps or changing their types can
  // alter a last digit.
  const double gross = double(*price * *quantity);
  const double off = double(static_cast<long double>(gross) * discount / 100);
  const double net = double(static_cast<long double>(gross) - off);
  const std::optional<QString> amount = ShownAmountText(net, 4);
  if (!amount) return false;
  row.amount = *amount;
  return true;
}

// The sum of the shown amounts of the exempt (or the other) rows, added in row order.
std::optional<double> SumOfRows(const DocumentTexts& document, bool exempt) {
  double sum = 0;
  for (const DocumentRowTexts& row : document.rows) {
    if (row.exempt != exempt) continue;
    // A blank amount adds 0; an unreadable one voids the whole sum.
    double amount = 0;
    if (!Trim(row.amount).isEmpty()) {
      const std::optional<double> read = ReadNumber(Trim(row.amount));
      if (!read) return std::nullopt;
      amount = *read;
    }
    sum = double(static_cast<long double>(sum) + amount);
  }
  return sum;
}

bool ComputeTotals(DocumentTexts& document) {
  // Every amount is read before a total is written.
  const std::optional<double> taxable = SumOfRows(document, false);
  const std::optional<double> exempt = SumOfRows(document, true);
  if (!taxable || !exempt) return false;
  const std::optional<QString> taxableText = ShownAmountText(*taxable, 2);
  if (!taxableText) return false;
  document.taxable = *taxableText;

  if (Trim(document.vatRate).isEmpty()) document.vatRate = QStringLiteral("0");
  const std::optional<long double> rate = ReadNumberExtended(document.vatRate);
  if (!rate) return false;
  // VAT is taken once on the taxable sum, not row by row, and stays unrounded for the sums below:
  // 10.02 at 22 gives 2.2044, rounded to 2.20 just for its text, and withVat 12.2244.
  const double vat = double(*rate * *taxable / 100);
  const double withVat = double(static_cast<long double>(*taxable) + vat);
  document.vat = FormatAmountText(ValueText(RoundDecimals(vat, 2)));
  document.withVat = FormatAmountText(ValueText(RoundDecimals(withVat, 2)));

  const std::optional<QString> exemptText = ShownAmountText(*exempt, 2);
  if (!exemptText) return false;
  document.exemptTotal = *exemptText;
  const double total = double(static_cast<long double>(withVat) + *exempt);
  document.total = FormatAmountText(ValueText(RoundDecimals(total, 2)));
  return true;
}

}  // namespace

bool ComputeDocument(DocumentTexts& document) {
  bool computed = true;
  for (DocumentRowTexts& row : document.rows) {
    if (!ComputeRow(row)) {
      computed = false;
      break;
    }
  }
  if (computed) computed = ComputeTotals(document);
  if (!computed) {
    // ComputeTotals may fail after writing some totals, so all five are reset together; the row
    // amounts and the defaults filled in so far remain.
    for (QString* total : {&document.taxable, &document.vat, &document.withVat,
                           &document.exemptTotal, &document.total})
      *total = kZeroAmount;
  }
  return computed;
}

QString NormalizeNumberText(const QString& text) {
  if (Trim(text).isEmpty()) return text;
  const std::optional<double> value = ReadNumber(text);
  return value ? ValueText(RoundDecimals(*value, 4)) : QString();
}

QString NormalizeRowPriceText(const QString& text) {
  // Settled here, so that NormalizeAmountText is reached with non-blank texts only.
  if (Trim(text).isEmpty()) return QString();
  return NormalizeAmountText(text);
}
