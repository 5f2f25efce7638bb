// The warehouse editor through the commands every editor shares.
#include "rates_warehouse/article_record.h"
#include "support/editor_suite.h"
#include "warehouse_window.h"

// Describes the warehouse editor to the shared suite, which runs its tests through these members.
struct WarehouseEditorTraits {
  static constexpr const char* kWindow = "frmMagazzino";
  static constexpr const char* kArchive = "Magazzino.pro";
  static constexpr int kRecordSize = kArticleSize;
  static constexpr const RecordLayout* kLayout = &TArticoloRecord;
  static constexpr const char* kKeyField = "txtDescrizione";
  static constexpr bool kDuplicates = true;
  // Every command answers an archive access error with a warning. Designated initialisers must
  // keep the order in which the members are declared.
  static AccessErrorBoxes Boxes() {
    constexpr BoxKind w = BoxKind::Warning;
    return {.first = w, .previous = w, .next = w, .last = w, .save = w, .duplicate = w};
  }
  static QString AppendNotice() {
    return QStringLiteral("La scheda corrente è stata inserita in archivio.");
  }
  // Empty because the card needs no preparation before it can be filled.
  static void Open(const CardDriver&) {}
  static void Fill(const CardDriver& card, const QString& key) {
    // The save refuses a card without a code, so a fixed one is set; only the description carries
    // the key.
    card.set("txtCodice", "ART01");
    card.set("txtDescrizione", key);
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Warehouse, EditorSuite, WarehouseEditorTraits);

// Inherits the editor's description and adds the field for the euro sign tests, which is visible
// without further steps.
struct WarehouseEuroTraits : WarehouseEditorTraits {
  static constexpr const char* kEuroField = "txtDescrizione";
  static void ShowEuroField(const CardDriver&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(Warehouse, EuroSignSuite, WarehouseEuroTraits);
