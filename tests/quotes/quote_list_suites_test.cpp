// The quote finder, the pending list and the export, as the quote editor opens them on a year,
// through what every finder, flagged list and export does.
#include "quote_window.h"
#include "quotes/frm_exp_preventivi.h"
#include "quotes/frm_sospesi.h"
#include "quotes/frm_trova_preventivi.h"
#include "quotes/quote_record.h"
#include "support/export_suite.h"
#include "support/finder_suite.h"
#include "support/flagged_list_suite.h"

namespace {

constexpr char kQuoteWindow[] = "frmPreventivi";
constexpr char kQuoteArchive[] = "2026.pre";
constexpr char kPending[] = "Sì";
constexpr char kQuoteFile[] = "Preventivi.xls";
using QuoteEditorPlace = DocumentEditorPlace<kQuoteWindow, kQuoteArchive, kQuoteRecordSize>;

}  // namespace

struct QuoteFinderTraits
    : DocumentFinderTraits<QuoteEditorPlace, &TPreventivoRecord, TfrmTrovaPreventivi> {};
struct PendingQuotesTraits
    : DocumentListTraits<QuoteEditorPlace, &TPreventivoRecord, TfrmSospesi, kPending> {};
struct QuoteExportTraits
    : DocumentExportTraits<QuoteEditorPlace, &TPreventivoRecord, TfrmExpPreventivi, kQuoteFile> {};

INSTANTIATE_TYPED_TEST_SUITE_P(Quotes, FinderSuite, QuoteFinderTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(Quotes, FlaggedListSuite, PendingQuotesTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(Quotes, ExportSuite, QuoteExportTraits);
