#pragma once
// Header fields that an editor remembers from one use to the next in a settings file: read
// into their components when the editor is shown; those the user changed are written back,
// trimmed, when it is closed. Several desks may share the file: a window that changed nothing
// writes nothing, and never puts back what another desk wrote meanwhile.
#include <QString>
#include <QStringList>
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

// Each key, as read (not trimmed; a missing one is empty), into its component. Returns what
// the components then show, trimmed: what WriteRememberedFields tells the changes from.
QStringList ReadRememberedFields(QWidget* window, const RememberedFields& setup);
// The keys whose component's text, trimmed, differs from `shown`, in the order of the table,
// in one rewrite of the file as it stands then, with the keys the file lacks: all of them or,
// when the write fails, none; the failure is shown in an error box and the result is false.
// With no key changed nothing is written, but the file is still read, so that one that cannot
// be read is told. Once written, `shown` holds the components' texts.
bool WriteRememberedFields(QWidget* window, const RememberedFields& setup, QStringList& shown);
