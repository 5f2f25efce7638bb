#pragma once
// A printed or exported value made of pieces: fixed texts and named values (a component of a
// window, a field of a record). Each named value is trimmed; a fixed piece stays even when the
// values beside it are empty ("N. " + card + "  -  Scadenza: " + expiry).
#include <QString>
#include <functional>
#include <span>

struct ValuePiece {
  const char* text;
  bool named;
};
constexpr ValuePiece Fixed(const char* text) { return {text, false}; }
constexpr ValuePiece Named(const char* name) { return {name, true}; }

QString BuildValue(std::span<const ValuePiece> pieces,
                   const std::function<QString(const QString& name)>& valueOf);
