#pragma once
// Header fields that an editor remembers from one use to the next in a settings file: read
// into their components when the editor is shown, written back, trimmed, when it is closed.
#include <QString>
#include <span>

class QWidget;

struct RememberedField {
  const char* key;
  const char* component;  // a QLineEdit or an editable QComboBox of the window
};

struct RememberedFields {
  const char* file = nullptr;  // in the program's folder
  const char* section = nullptr;
  std::span<const RememberedField> fields;
  // What a failed write says; nullptr: kSettingsWriteError.
  const char* writeError = nullptr;
};

inline const QString kSettingsWriteError = QStringLiteral(
    "Attenzione: non è stato possibile salvare i dati di intestazione nel file delle "
    "impostazioni.\r\n\r\nAccertarsi di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");

// Each key, as read (not trimmed; a missing one is empty), into its component.
void ReadRememberedFields(QWidget* window, const RememberedFields& setup);
// Each component's text, trimmed, into its key, in the order of the table, in one rewrite of
// the file: all of them or, when the write fails, none; the failure is shown in an error box
// and the result is false.
bool WriteRememberedFields(QWidget* window, const RememberedFields& setup);
