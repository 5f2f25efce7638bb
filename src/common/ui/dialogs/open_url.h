#pragma once
#include <QString>

// Hands a file, a web address or a "mailto:" link to the user's programs. Returns at once
// and never reports a failure.
class TMisc {
 public:
  static void Open(const QString& sCommand);
};

// The maker's home page (main-menu banner, credits window).
inline const QString kMakerWebAddress = QStringLiteral("https://www.movira.example/");
