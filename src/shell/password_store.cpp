/*
 * Reads and writes one scrambled ini value. Writing normalises the password with PasswordForm
 * before encrypting it, so a login check must put the typed text through the same function.
 */
#include "shell/password_store.h"

#include "common/crypt.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/text.h"

namespace {
IniFile passwordFile() { return IniFile(ProgramFile(QStringLiteral("unins000.dll"))); }
}  // namespace

std::optional<QString> ReadStoredPassword() {
  const auto plain =
      Crypt::Decrypt(passwordFile().read(QStringLiteral("Accesso"), QStringLiteral("Valore")));
  // A failed decryption stays distinct from an empty password.
  if (!plain) return std::nullopt;
  return Trim(*plain);
}

bool WriteStoredPassword(const QString& password) {
  return passwordFile().write(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                              Trim(Crypt::Encrypt(PasswordForm(password))));
}

QString PasswordForm(const QString& typed) { return Trim(UpperAZ(typed)); }
