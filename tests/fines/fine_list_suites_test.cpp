// The fine finder, the pending list and the export, as the fine editor opens them, through what
// every finder, flagged list and export does.
#include "fine_window.h"
#include "fines/frm_exp_multe.h"
#include "fines/frm_sospeso.h"
#include "fines/frm_trova_multe.h"
#include "support/export_suite.h"
#include "support/finder_suite.h"
#include "support/flagged_list_suite.h"

// Record has to put key and other into the fields that the two components show; otherwise the
// suite would search for one value and read another.
struct FineFinderTraits : FineEditorPlace {
  using Finder = TfrmTrovaMulte;
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtDitta";
  static QByteArray Record(const char* key, const char* other) {
    return FineOf(key, {{"Ditta", other}});
  }
};

// As for the finder, with the flag added: Record stores it in "Sospeso", the field behind
// kFlagBox.
struct PendingFinesTraits : FineEditorPlace {
  using List = TfrmSospeso;
  static constexpr const char* kCommand = "cmdSospeso";
  static constexpr const char* kFlagBox = "chkSospeso";
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtDitta";
  static QByteArray Record(const char* key, const char* other, const char* flag) {
    return FineOf(key, {{"Ditta", other}, {"Sospeso", flag}});
  }
};

struct FineExportTraits : FineEditorPlace {
  using Export = TfrmExpMulte;
  static constexpr const char* kFile = "Multe.xls";
  // Counted in the grid, where "N." is column 0; the same cell of the sheet has index 8.
  static constexpr int kKeyColumn = 9;       // "Cliente responsabile"
  static constexpr int kEditableColumn = 7;  // "Importo sanzione"
  static QByteArray Record(const char* key) { return FineOf(key); }
};

// Each line runs a whole shared suite on the fine windows, so a test added to a suite reaches them
// without a change here.
INSTANTIATE_TYPED_TEST_SUITE_P(Fines, FinderSuite, FineFinderTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(Fines, FlaggedListSuite, PendingFinesTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(Fines, ExportSuite, FineExportTraits);
