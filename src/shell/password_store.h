#pragma once
// The access password: scrambled in "unins000.dll" beside the program, section "Accesso",
// key "Valore". The stored password is always upper case and trimmed.
#include <QString>
#include <optional>

// The stored password, unscrambled and trimmed; empty when nothing is stored; nullopt when
// the stored value cannot be read back.
std::optional<QString> ReadStoredPassword();
// Scrambles and stores `password` as typed (upper-cased and trimmed here); false on failure.
bool WriteStoredPassword(const QString& password);
// What the user typed, in the stored form: a-z upper-cased, then trimmed.
QString PasswordForm(const QString& typed);
