// The transport-document finder, the undelivered list and the export, as the editor opens them
// on a year, through what every finder, flagged list and export does.
#include "ddt_window.h"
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
constexpr char kUndelivered[] = "No";  // the loads not yet delivered
constexpr char kDdtFile[] = "DDT.xls";
using DdtEditorPlace = DocumentEditorPlace<kDdtWindow, kDdtArchive, kDdtRecordSize>;

}  // namespace

struct DdtFinderTraits : DocumentFinderTraits<DdtEditorPlace, &TDdtRecord, TfrmTrovaDDT> {};
struct UndeliveredTraits
    : DocumentListTraits<DdtEditorPlace, &TDdtRecord, TfrmSospesiDDT, kUndelivered> {};
struct DdtExportTraits : DocumentExportTraits<DdtEditorPlace, &TDdtRecord, TfrmExpDDT, kDdtFile> {};

INSTANTIATE_TYPED_TEST_SUITE_P(TransportDocuments, FinderSuite, DdtFinderTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(TransportDocuments, FlaggedListSuite, UndeliveredTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(TransportDocuments, ExportSuite, DdtExportTraits);
