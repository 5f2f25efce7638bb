#pragma once
// The computation of a document's item rows (quotes, transport documents): each row's amount
// from its quantity, price and discount, then the taxable, VAT, VAT-included, exempt and grand
// totals at the document's one VAT rate. It works on the texts the window shows and writes
// texts back; it knows nothing of widgets.
#include <QString>
#include <vector>

struct DocumentRowTexts {
  QString quantity;
  QString price;
  QString discount;
  QString amount;
  bool exempt = false;
};

struct DocumentTexts {
  std::vector<DocumentRowTexts> rows;
  QString vatRate;
  QString taxable;      // rows not exempt
  QString vat;          // on the taxable total
  QString withVat;      // taxable + VAT
  QString exemptTotal;  // exempt rows
  QString total;        // with VAT + exempt
};

// Computes in place. A text that is not a number ends the computation where it stands: what
// was written before stays, and the five totals read "0,00". False in that case.
bool ComputeDocument(DocumentTexts& document);

// The exit rule of a quantity, discount or VAT-rate field: a blank text stays as it is, a
// number is rounded to 4 decimals and written back in its shortest form, anything else
// becomes empty.
QString NormalizeNumberText(const QString& text);

// The exit rule of a row's price: like an amount field, but a blank price stays empty.
QString NormalizeRowPriceText(const QString& text);
