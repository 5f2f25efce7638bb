// The fine editor through the commands every editor shares.
#include "fine_window.h"
#include "fines/fine_record.h"
#include "support/editor_suite.h"

// Binds the fine editor to the shared typed suite: the constants name its window, archive, record
// size and key field, and Fill puts a whole card on screen.
struct FineEditorTraits {
  static constexpr const char* kWindow = "frmMulte";
  static constexpr const char* kArchive = "Multe.pro";
  static constexpr int kRecordSize = kFineRecordSize;
  static constexpr const RecordLayout* kLayout = &TMultaRecord;
  static constexpr const char* kKeyField = "txtCliente";
  static constexpr bool kDuplicates = false;
  static AccessErrorBoxes Boxes() { return {}; }
  static QString AppendNotice() {
    return QStringLiteral("La scheda corrente è stata inserita in archivio.");
  }
  static void Open(const CardDriver&) {}
  static void Fill(const CardDriver& card, const QString& key) {
    // The key is set after the sample card, so it wins over any customer the card holds.
    for (const auto& [name, value] : kFineCard) card.set(name, QString::fromUtf8(value));
    card.set("txtCliente", key);
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fines, EditorSuite, FineEditorTraits);
