// The quote finder, the pending list and the export, as the quote editor opens them on a year,
// through what every finder, flagged list and export does.
#include "quote_window.h"
#include "quotes/frm_exp_preventivi.h"
#include "quotes/frm_sospesi.h"
#include "quotes/frm_trova_preventivi.h"
#include "quotes/quote_record.h"
#include "support/archive_records.h"
#include "support/export_suite.h"
#include "support/finder_suite.h"
#include "support/flagged_list_suite.h"

namespace {

constexpr char kQuoteWindow[] = "frmPreventivi";
constexpr char kQuoteArchive[] = "2026.pre";
using QuoteEditorPlace = DocumentEditorPlace<kQuoteWindow, kQuoteArchive, kQuoteRecordSize>;

// A quote a save accepts, for `customer`, with its notes.
QByteArray QuoteOf(const char* customer, const char* notes = "", const char* pending = "No") {
  return RecordOf(TPreventivoRecord, {{"NumFatt", "7"},
                                      {"Data", "05/03/2026"},
                                      {"Cliente", customer},
                                      {"Note", notes},
                                      {"Saldata", pending}});
}

}  // namespace

struct QuoteFinderTraits : QuoteEditorPlace {
  using Finder = TfrmTrovaPreventivi;
  static constexpr const char* kCountText = "Il presente elenco contiene %1 schede.";
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtNote";
  static QByteArray Record(const char* key, const char* other) { return QuoteOf(key, other); }
};

struct PendingQuotesTraits : QuoteEditorPlace {
  using List = TfrmSospesi;
  static constexpr const char* kCommand = "cmdSospese";
  static constexpr const char* kFlagBox = "chkSaldata";
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtNote";
  static QByteArray Record(const char* key, const char* other, const char* flag) {
    return QuoteOf(key, other, flag);
  }
};

struct QuoteExportTraits : QuoteEditorPlace {
  using Export = TfrmExpPreventivi;
  static constexpr const char* kFile = "Preventivi.xls";
  static constexpr int kKeyColumn = 7;        // the customer
  static constexpr int kEditableColumn = 24;  // "Note"
  static QByteArray Record(const char* key) { return QuoteOf(key); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Quotes, FinderSuite, QuoteFinderTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(Quotes, FlaggedListSuite, PendingQuotesTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(Quotes, ExportSuite, QuoteExportTraits);
