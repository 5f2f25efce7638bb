// The rate finder and the export, as the rate editor opens them, through what every finder and
// export does.
#include "rate_window.h"
#include "rates_warehouse/frm_exp_tariffario.h"
#include "rates_warehouse/frm_trova_tariffa.h"
#include "support/export_suite.h"
#include "support/finder_suite.h"

struct RateFinderTraits : RateEditorPlace {
  using Finder = TfrmTrovaTariffa;
  static constexpr const char* kKeyComponent = "txtDescrizione";
  static constexpr const char* kOtherComponent = "txtNote";
  static QByteArray Record(const char* key, const char* other) {
    return RateOf(key, {{"Note", other}});
  }
};

struct RateExportTraits : RateEditorPlace {
  using Export = TfrmExpTariffario;
  static constexpr const char* kFile = "Tariffario.xls";
  static constexpr int kKeyColumn = 2;       // "Descrizione"
  static constexpr int kEditableColumn = 6;  // "Criterio calcolo eccedenza"
  static QByteArray Record(const char* key) { return RateOf(key); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Rates, FinderSuite, RateFinderTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(Rates, ExportSuite, RateExportTraits);
