// The quote editor, on the year its sub-menu opened, through the commands every editor shares.
#include "quote_window.h"
#include "support/editor_suite.h"

struct QuoteEditorTraits {
  static constexpr const char* kWindow = "frmPreventivi";
  static constexpr const char* kArchive = "2026.pre";
  static constexpr int kRecordSize = kQuoteRecordSize;
  static constexpr const char* kKeyField = "txtCliente";
  static constexpr bool kDuplicates = false;
  static AccessErrorBoxes Boxes() { return {.first = BoxKind::Warning, .save = BoxKind::Warning}; }
  static QString AppendNotice() {
    return QStringLiteral("La scheda corrente è stata inserita in archivio.");
  }
  static void Open(const CardDriver& card) {
    card.set("lblFile", ProgramFile(QStringLiteral("2026.pre")));
  }
  static void Fill(const CardDriver& card, const QString& key) {
    card.set("txtCliente", key);
    card.set("txtNumFatt", "7");
    card.set("txtData", "05/03/2026");
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Quotes, EditorSuite, QuoteEditorTraits);
