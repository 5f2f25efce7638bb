/*
 * Gives Qt's own dialogs Italian texts through two translators installed on the application. One
 * holds the qtbase catalogue loaded from Qt's translations folder, the other searches a small
 * table compiled in here. Both answer Qt's lookups while the program runs, and a text that neither
 * knows stays in English.
 */
#include "common/ui/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace {

// An entry matches on context and source together: "Off" asked for by QPrintSettingsOutput becomes
// "Disattivata", while "Off" from another context finds nothing here.
struct QtText {
  const char* context;
  // Compared byte for byte with the text Qt asks for, so a single different comma or space
  // silently disables the entry.
  const char* source;
  // UTF-8, as translate() decodes it. A %1 in the source must stay in the Italian, because the
  // value is put in its place after translation.
  const char* italian;
};

// The print dialog's texts that Qt's Italian catalogue leaves in English.
constexpr QtText kMissingTexts[] = {
    {"QPrintSettingsOutput", "Pages", "Pagine"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
     "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Pagine o intervalli separati da virgole; un intervallo è dato da due numeri separati da un "
     "trattino. Ad esempio 3,5-7,9 stampa le pagine 3, 5, 6, 7 e 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Stampa fronte/retro"},
    {"QPrintSettingsOutput", "Off", "Disattivata"},
    {"QPrintSettingsOutput", "Long side binding", "Rilegatura sul lato lungo"},
    {"QPrintSettingsOutput", "Short side binding", "Rilegatura sul lato corto"},
    {"QPrintDialog", "Invalid Pages Definition", "Pagine non valide"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to "
     "define ranges and make sure ranges do not intersect with each other.",
     "%1 non è scritto correttamente. Separare pagine e intervalli con ',', indicare gli "
     "intervalli con '-' e fare in modo che gli intervalli non si sovrappongano."},
    {"QPrintDialog", "Duplex Settings Conflicts", "Conflitto nella stampa fronte/retro"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "Le impostazioni della stampa fronte/retro sono in conflitto. Si vuole correggerle?"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "Conflitto nelle impostazioni della pagina"},
    {"QPrintPropertiesDialog",
     "There are conflicts in page setup options. Do you want to fix them?",
     "Alcune impostazioni della pagina sono in conflitto. Si vuole correggerle?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Conflitto nelle opzioni avanzate"},
    {"QPrintPropertiesDialog",
     "There are conflicts in some advanced options. Do you want to fix them?",
     "Alcune opzioni avanzate sono in conflitto. Si vuole correggerle?"},
    {"QPrintPropertiesWidget", "Advanced", "Avanzate"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Alcune opzioni sono in conflitto: correggerle."},
};

// Answers only for the texts above; every other text goes on to Qt's catalogue.
class MissingQtTexts final : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    // strcmp must not be given a null pointer.
    if (!context || !source) return QString();
    for (const QtText& text : kMissingTexts)
      if (std::strcmp(context, text.context) == 0 && std::strcmp(source, text.source) == 0)
        return QString::fromUtf8(text.italian);
    // A null string tells Qt that this translator has no answer, so it asks the next one.
    return QString();
  }
  // The base class counts as empty until a catalogue is loaded into it, and installTranslator()
  // announces no language change for an empty translator.
  bool isEmpty() const override { return false; }
};

}  // namespace

void InstallItalianQtTexts(QCoreApplication& app) {
  // Static because the application keeps only pointers to its translators and does not own them:
  // they must outlive this call.
  static QTranslator catalogue;
  static MissingQtTexts missing;
  if (catalogue.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&catalogue);
  // Installed last, so it is asked first.
  app.installTranslator(&missing);
}
