/*
 * Computes the article editor's prices and stock figures from text to text. Each function reads
 * its inputs first and gives nothing if one of them is unreadable, so no partial result comes out.
 */
#include "rates_warehouse/article_amounts.h"

#include "common/number.h"
#include "common/text.h"

namespace {
// A blank rate is no rate at all.
std::optional<long double> Rate(const QString& rate) {
  // Blank is settled before ReadNumber, so a missing rate means no VAT while an unreadable one
  // still fails.
  if (Trim(rate).isEmpty()) return 0.0L;
  const std::optional<double> value = ReadNumber(rate);
  if (!value) return std::nullopt;
  return *value;
}
}  // namespace

std::optional<QString> PriceWithVatText(const QString& price, const QString& rate) {
  const std::optional<long double> r = Rate(rate);
  const std::optional<double> p = ReadNumber(price);
  if (!r || !p) return std::nullopt;
  // For a price of 100 and a rate of 22, vat is 22 and the total 122.
  const double vat = double(static_cast<long double>(*p) * *r / 100);
  const double total = double(static_cast<long double>(*p) + vat);
  return AmountResultText(total);
}

std::optional<QString> PriceWithoutVatText(const QString& priceWithVat, const QString& rate) {
  const std::optional<long double> r = Rate(rate);
  const std::optional<double> g = ReadNumber(priceWithVat);
  if (!r || !g) return std::nullopt;
  // The reverse of PriceWithVatText: 122 at 22 gives 122 * 100 / 122 = 100.
  return AmountResultText(double(static_cast<long double>(*g) * 100 / (100 + *r)));
}

std::optional<QString> StockValueText(const QString& cost, const QString& stock) {
  const std::optional<double> c = ReadNumber(cost);
  const std::optional<double> s = ReadNumber(stock);
  if (!c || !s) return std::nullopt;
  return AmountResultText(double(static_cast<long double>(*c) * *s));
}

std::optional<QString> StockTotalText(const QString& stock, const QString& quantity, bool add) {
  const std::optional<double> a = ReadNumber(stock);
  const std::optional<double> b = ReadNumber(quantity);
  if (!a || !b) return std::nullopt;
  // With stock 10 and quantity 3, adding gives 13 and subtracting 7.
  const long double total =
      add ? static_cast<long double>(*a) + *b : static_cast<long double>(*a) - *b;
  return ValueText(double(total));
}
