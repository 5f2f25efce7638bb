// The fleet export through what every spreadsheet export does.
#include "fleet/frm_exp_flotta.h"
#include "fleet/vehicle_record.h"
#include "fleet_window.h"
#include "support/export_suite.h"

struct FleetExportTraits : FleetEditorPlace {
  using Export = TfrmExpFlotta;
  static constexpr const char* kFile = "Flotta_Automezzi.xls";
  static constexpr int kKeyColumn = 2;        // "Marca e modello"
  static constexpr int kEditableColumn = 24;  // "Telefono preferenziale"
  static QByteArray Record(const char* key) {
    return RecordOf(TAutomezzoRecord, {{"Marca", key}, {"Modello", "Panda"}});
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Fleet, ExportSuite, FleetExportTraits);
