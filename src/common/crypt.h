#pragma once
// The access password's scrambler: a 16-bit running key fed with the scrambled bytes.
#include <QString>
#include <optional>

namespace Crypt {
// Two upper-case hexadecimal digits per character of the Windows-1252 bytes of `text`.
QString Encrypt(const QString& text);
// The inverse; either letter case; a trailing odd digit is ignored; nullopt when a pair is
// not hexadecimal.
std::optional<QString> Decrypt(const QString& hex);
}  // namespace Crypt
