// The contracts to be paid, as the contract editor opens the list on a year, through what every
// flagged list does.
#include "contract_window.h"
#include "contracts/frm_da_saldare.h"
#include "support/flagged_list_suite.h"

struct ToBePaidTraits : ContractEditorPlace {
  using List = TfrmDaSaldare;
  static constexpr const char* kCommand = "cmdDaSaldare";
  static constexpr const char* kFlagBox = "chkDaSaldare";
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtLuogo";
  static QByteArray Record(const char* key, const char* other, const char* flag) {
    return Contract({{"NumContratto", "13"},
                     {"Data", "05/03/2024"},
                     {"Luogo", other},
                     {"Cliente", key},
                     {"DaSaldare", flag}});
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Contracts, FlaggedListSuite, ToBePaidTraits);
