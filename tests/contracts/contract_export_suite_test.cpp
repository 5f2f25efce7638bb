// The contract export, of the year the editor opened, through what every spreadsheet export
// does.
#include "contract_window.h"
#include "contracts/frm_exp_contratti.h"
#include "support/export_suite.h"

struct ContractExportTraits : ContractEditorPlace {
  using Export = TfrmExpContratti;
  static constexpr const char* kFile = "Contratti_NSC.xls";
  static constexpr int kKeyColumn = 3;        // "Cognome e nome cliente"
  static constexpr int kEditableColumn = 25;  // "Note"
  static QByteArray Record(const char* key) {
    return Contract({{"NumContratto", "13"}, {"Cliente", key}});
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Contracts, ExportSuite, ContractExportTraits);
