// The vehicle finder, as the fleet editor opens it, through what every finder does.
#include "fleet/frm_trova_flotta.h"
#include "fleet/vehicle_record.h"
#include "fleet_window.h"
#include "support/finder_suite.h"

// Gives the shared finder suite its vehicle case: the finder class, two component names and a
// builder of raw records. The key goes into Modello and the other text into Colore, matching those
// components, while type, make and plate stay fixed.
struct VehicleFinderTraits : FleetEditorPlace {
  using Finder = TfrmTrovaFlotta;
  static constexpr const char* kKeyComponent = "txtModello";
  static constexpr const char* kOtherComponent = "txtColore";
  static QByteArray Record(const char* key, const char* other) {
    return RecordOf(TAutomezzoRecord, {{"Veicolo", "Autovettura"},
                                       {"Marca", "Fiat"},
                                       {"Modello", key},
                                       {"Targa", "AB123CD"},
                                       {"Colore", other}});
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fleet, FinderSuite, VehicleFinderTraits);
