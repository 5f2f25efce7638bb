// The contract finder, as the contract editor opens it on a year, through what every finder does.
#include "contract_window.h"
#include "contracts/frm_trova_contratti_nsc.h"
#include "support/finder_suite.h"

struct ContractFinderTraits : ContractEditorPlace {
  using Finder = TfrmTrovaContrattiNSC;
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtLuogo";
  static QByteArray Record(const char* key, const char* other) {
    return RecordOf(TContrattoRecord, {{"Ditta", "Movira Noleggi"},
                                       {"NumContratto", "13"},
                                       {"Data", "05/03/2024"},
                                       {"Luogo", other},
                                       {"Cliente", key}});
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Contracts, FinderSuite, ContractFinderTraits);
