// The transport-document finder, the undelivered list and the export, as the editor opens them
// on a year, through what every finder, flagged list and export does.
#include "ddt_window.h"
#include "support/archive_records.h"
#include "support/export_suite.h"
#include "support/finder_suite.h"
#include "support/flagged_list_suite.h"
#include "transport_docs/ddt_record.h"
#include "transport_docs/frm_exp_ddt.h"
#include "transport_docs/frm_sospesi_ddt.h"
#include "transport_docs/frm_trova_ddt.h"

namespace {

constexpr char kDdtWindow[] = "frmDDT";
constexpr char kDdtArchive[] = "2026.ddt";
using DdtEditorPlace = DocumentEditorPlace<kDdtWindow, kDdtArchive, kDdtRecordSize>;

// A document a save accepts, for `customer`, with its notes and whether it was delivered.
QByteArray DdtOf(const char* customer, const char* notes = "", const char* delivered = "Sì") {
  return RecordOf(TDdtRecord, {{"NumFatt", "7"},
                               {"Data", "05/03/2026"},
                               {"Cliente", customer},
                               {"Note", notes},
                               {"Saldata", delivered}});
}

}  // namespace

struct DdtFinderTraits : DdtEditorPlace {
  using Finder = TfrmTrovaDDT;
  static constexpr const char* kCountText = "Il presente elenco contiene %1 schede.";
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtNote";
  static QByteArray Record(const char* key, const char* other) { return DdtOf(key, other); }
};

struct UndeliveredTraits : DdtEditorPlace {
  using List = TfrmSospesiDDT;
  // The loads not yet delivered.
  static constexpr const char* kFlagValue = "No";
  static constexpr const char* kCommand = "cmdSospese";
  static constexpr const char* kFlagBox = "chkSaldata";
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtNote";
  static QByteArray Record(const char* key, const char* other, const char* flag) {
    return DdtOf(key, other, flag);
  }
};

struct DdtExportTraits : DdtEditorPlace {
  using Export = TfrmExpDDT;
  static constexpr const char* kFile = "DDT.xls";
  static constexpr int kKeyColumn = 7;        // the customer
  static constexpr int kEditableColumn = 24;  // "Note"
  static QByteArray Record(const char* key) { return DdtOf(key); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(TransportDocuments, FinderSuite, DdtFinderTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(TransportDocuments, FlaggedListSuite, UndeliveredTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(TransportDocuments, ExportSuite, DdtExportTraits);
