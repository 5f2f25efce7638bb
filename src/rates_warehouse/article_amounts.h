#pragma once
// The article's computed amounts, from the texts of the editor's fields. Products, quotients
// and sums are formed in extended precision and held as doubles; each result is written as
// AmountResultText. Nothing when a text read as a number is not one.
#include <QString>
#include <optional>

// The price including VAT from the price and the rate (a blank rate counts as 0).
std::optional<QString> PriceWithVatText(const QString& price, const QString& rate);
// The price without VAT from the price including VAT and the rate (a blank rate counts as 0).
std::optional<QString> PriceWithoutVatText(const QString& priceWithVat, const QString& rate);
// The stock value: cost times stock.
std::optional<QString> StockValueText(const QString& cost, const QString& stock);
// The stock after adding (`add`) or subtracting the quantity, as ValueText, not rounded.
std::optional<QString> StockTotalText(const QString& stock, const QString& quantity, bool add);
