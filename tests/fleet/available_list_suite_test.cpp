// The list of available vehicles, as the fleet editor opens it, through what every flagged
// list does.
#include "fleet/frm_disponibili.h"
#include "fleet/vehicle_record.h"
#include "fleet_window.h"
#include "support/archive_records.h"
#include "support/flagged_list_suite.h"

// Plugs the list of available vehicles into the shared suite for flagged lists: the traits name
// the command, the flag's check box and two text components, and Record builds a stored vehicle in
// which only make, colour and flag vary, so the suite's tests run here without a test body of
// their own.
struct AvailableListTraits : FleetEditorPlace {
  using List = TfrmDisponibili;
  static constexpr const char* kCommand = "cmdDisponibili";
  static constexpr const char* kFlagBox = "chkDisponibile";
  static constexpr const char* kKeyComponent = "txtMarca";
  static constexpr const char* kOtherComponent = "txtColore";
  static QByteArray Record(const char* key, const char* other, const char* flag) {
    return RecordOf(TAutomezzoRecord, {{"Veicolo", "Autovettura"},
                                       {"Marca", key},
                                       {"Modello", "Panda"},
                                       {"Targa", "AB123CD"},
                                       {"Colore", other},
                                       {"Disponibile", flag}});
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fleet, FlaggedListSuite, AvailableListTraits);
