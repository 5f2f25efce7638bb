// The fleet editor through the commands every editor shares.
#include "fleet/vehicle_record.h"
#include "fleet_window.h"
#include "support/editor_suite.h"

// Hands the fleet editor to the suite of shared editor tests: the traits give the window, the
// archive, the record layout and the key field, and Fill sets the four texts a save requires, with
// the key as the model.
struct FleetEditorTraits {
  static constexpr const char* kWindow = "frmFlotta";
  static constexpr const char* kArchive = "Flotta_Automezzi.pro";
  // The leading :: is needed: without it the name would mean the member being declared, not the
  // global constant.
  static constexpr int kRecordSize = ::kRecordSize;
  static constexpr const RecordLayout* kLayout = &TAutomezzoRecord;
  static constexpr const char* kKeyField = "txtModello";
  static constexpr bool kDuplicates = true;
  static AccessErrorBoxes Boxes() { return {}; }
  static QString AppendNotice() {
    return QStringLiteral("La scheda corrente è stata inserita in archivio.");
  }
  static void Open(const CardDriver&) {}
  static void Fill(const CardDriver& t, const QString& key) {
    t.set("txtVeicolo", "Autovettura");
    t.set("txtMarca", "Fiat");
    t.set("txtModello", key);
    t.set("txtTarga", "AB123CD");
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fleet, EditorSuite, FleetEditorTraits);
