/*
 * Checks the computation of a document's rows and totals, which works on the texts of the fields
 * and writes its results back as texts. Each case fills a DocumentTexts, runs ComputeDocument on
 * it and compares the row amounts and the five totals. Further tests cover the blanks that the
 * computation fills in and the rules that tidy a typed number or price.
 */
#include "common/document_computation.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/print.h"

namespace {

// The defaults let a case give only quantity and price; a case that sets the amount must also
// spell out discount and exempt.
struct Row {
  const char* quantity;
  const char* price;
  const char* discount = "";
  bool exempt = false;
  const char* amount = "";  // the label's text before the computation
};

// The row texts take the amount before the exempt flag, the reverse of Row, so the values are
// reordered here.
DocumentTexts Document(std::initializer_list<Row> rows, const char* vatRate) {
  DocumentTexts d;
  for (const Row& r : rows) d.rows.push_back({r.quantity, r.price, r.discount, r.amount, r.exempt});
  d.vatRate = vatRate;
  return d;
}

QStringList Amounts(const DocumentTexts& d) {
  QStringList out;
  for (const DocumentRowTexts& r : d.rows) out << r.amount;
  return out;
}

// The order must match that of Case::totals, since the two lists are compared position by
// position.
QStringList Totals(const DocumentTexts& d) {
  return {d.taxable, d.vat, d.withVat, d.exemptTotal, d.total};
}

// When computed is false, ComputeDocument must return false; amounts and totals then tell what the
// document holds after the failure.
struct Case {
  const char* what;
  std::vector<Row> rows;
  const char* vatRate;
  QStringList amounts;
  QStringList totals;  // taxable, VAT, VAT included, exempt, grand total
  bool computed = true;
};

// Totals are rounded from unrounded sums, not from each other. Two rows of 0,3333 sum to 0,6666,
// shown as 0,67; VAT at 22% is 0,1467, shown as 0,15; VAT included is 0,8133, shown as 0,81 and
// not 0,82. On a failure the rows already computed keep their amounts, the later ones stay
// untouched and the totals read 0,00.
TEST(DocumentComputation, RowsAndTotals) {
  const Case cases[] = {
      {"discount",
       {{"2", "10,50", "10"}},
       "0",
       {"18,90"},
       {"18,90", "0,00", "18,90", "0,00", "18,90"}},
      {"blank quantity",
       {{"", "12,5"}},
       "0",
       {"12,50"},
       {"12,50", "0,00", "12,50", "0,00", "12,50"}},
      {"four decimals stay",
       {{"3", "0,1234"}, {"1", "2,34567"}},
       "0",
       {"0,3702", "2,3457"},
       {"2,72", "0,00", "2,72", "0,00", "2,72"}},
      {"mixed exempt",
       {{"2", "10,50", "10"}, {"1", "100", "", true}},
       "22",
       {"18,90", "100,00"},
       {"18,90", "4,16", "23,06", "100,00", "123,06"}},
      {"VAT included from the unrounded sum",
       {{"1", "0,3333"}, {"1", "0,3333"}},
       "22",
       {"0,3333", "0,3333"},
       {"0,67", "0,15", "0,81", "0,00", "0,81"}},
      {"grand total from the unrounded sum",
       {{"1", "0,1"}, {"1", "0,1"}, {"1", "0,005"}},
       "0",
       {"0,10", "0,10", "0,005"},
       {"0,20", "0,00", "0,21", "0,00", "0,21"}},
      {"exempt and taxable round apart",
       {{"1", "0,004"}, {"1", "0,004", "", true}},
       "0",
       {"0,004", "0,004"},
       {"0,00", "0,00", "0,00", "0,00", "0,01"}},
      {"negative amounts round down (floor)",
       {{"1", "10", "150"}},
       "22",
       {"-5,00"},
       {"-5,00", "-1,10", "-6,10", "0,00", "-6,10"}},
      {"only exempt rows",
       {{"2", "10", "", true}, {"1", "5,5", "", true}},
       "22",
       {"20,00", "5,50"},
       {"0,00", "0,00", "0,00", "25,50", "25,50"}},
      {"VAT 22,5",
       {{"1", "200"}},
       "22,5",
       {"200,00"},
       {"200,00", "45,00", "245,00", "0,00", "245,00"}},
      {"discount 100",
       {{"3", "7", "100"}},
       "0",
       {"0,00"},
       {"0,00", "0,00", "0,00", "0,00", "0,00"}},
      {"a row without quantity and price is passed over but counts its label",
       {{"", "", "5", false, "7,00"}},
       "0",
       {"7,00"},
       {"7,00", "0,00", "7,00", "0,00", "7,00"}},
      {"an unreadable discount stops at its row",
       {{"2", "10"}, {"1", "3", "1,2,3", false, "old"}, {"1", "4", "", false, "kept"}},
       "22",
       {"20,00", "old", "kept"},
       {"0,00", "0,00", "0,00", "0,00", "0,00"},
       false},
      {"an unreadable amount label stops the totals",
       {{"", "", "", false, "abc"}},
       "22",
       {"abc"},
       {"0,00", "0,00", "0,00", "0,00", "0,00"},
       false},
      {"an unreadable VAT rate",
       {{"1", "5"}},
       "x",
       {"5,00"},
       {"0,00", "0,00", "0,00", "0,00", "0,00"},
       false},
  };
  for (const Case& c : cases) {
    DocumentTexts d;
    // Document() takes an initializer_list, which a vector does not convert to, so the rows are
    // copied here.
    for (const Row& r : c.rows)
      d.rows.push_back({r.quantity, r.price, r.discount, r.amount, r.exempt});
    d.vatRate = c.vatRate;
    EXPECT_EQ(ComputeDocument(d), c.computed) << c.what;
    EXPECT_EQ(Amounts(d).join(" | ").toStdString(), c.amounts.join(" | ").toStdString()) << c.what;
    EXPECT_EQ(Totals(d).join(" | ").toStdString(), c.totals.join(" | ").toStdString()) << c.what;
  }
}

// A row counts as filled when it has a quantity or a price: the missing quantity becomes 1, the
// missing price 0,00. A discount alone does not count, so the third row is passed over. A blank
// VAT rate becomes 0.
TEST(DocumentComputation, FillsBlankQuantityPriceAndRate) {
  DocumentTexts d = Document({{"", "12,5"}, {"3", ""}, {"", "", "5"}}, " ");
  EXPECT_TRUE(ComputeDocument(d));
  EXPECT_EQ(d.rows[0].quantity, "1");
  EXPECT_EQ(d.rows[1].price, "0,00");
  EXPECT_EQ(d.rows[1].amount, "0,00");
  // Passed over: nothing is set in the row.
  EXPECT_EQ(d.rows[2].quantity, "");
  EXPECT_EQ(d.rows[2].price, "");
  EXPECT_EQ(d.vatRate, "0");

  // A failing row keeps the "1" already set in it.
  DocumentTexts failing = Document({{"", "1.5"}}, "0");
  // The dot in "1.5" makes the price unreadable, and the quantity has been filled by then.
  EXPECT_FALSE(ComputeDocument(failing));
  EXPECT_EQ(failing.rows[0].quantity, "1");
  EXPECT_EQ(failing.rows[0].amount, "");
}

// Both rules round to four decimals, but a number drops its trailing zeros while a price keeps at
// least two decimals: 1,99999 becomes 2 and 2,00. Unreadable text, such as 1.000 with its dot,
// empties a number and sets a price to 0,00. A single space stays in a number but empties a price.
TEST(DocumentComputation, ExitRules) {
  const struct {
    const char* typed;
    const char* number;
    const char* price;
  } cases[] = {
      {"", "", ""},
      {" ", " ", ""},
      {",", "0", "0,00"},
      {"5", "5", "5,00"},
      {"5,", "5", "5,00"},
      {",5", "0,5", "0,50"},
      {"5,1", "5,1", "5,10"},
      {"5,10", "5,1", "5,10"},
      {"007", "7", "7,00"},
      {"0,125", "0,125", "0,125"},
      {"2,0000", "2", "2,00"},
      {"1,2,3", "", "0,00"},
      {"1.000", "", "0,00"},
      {"abc", "", "0,00"},
      {"1,23456", "1,2346", "1,2346"},
      {"1,99999", "2", "2,00"},
      {"0,00004", "0", "0,00"},
      {"4,123456", "4,1235", "4,1235"},
      {"022", "22", "22,00"},
      {"1234567890", "1234567890", "1234567890,00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormalizeNumberText(c.typed), c.number) << c.typed;
    EXPECT_EQ(NormalizeRowPriceText(c.typed), c.price) << c.typed;
  }
}

}  // namespace
