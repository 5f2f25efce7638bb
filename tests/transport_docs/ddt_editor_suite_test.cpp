// The transport-document editor, on the year its sub-menu opened, through the commands every
// editor shares.
#include "ddt_window.h"
#include "support/numbering_suite.h"
#include "transport_docs/ddt_record.h"

// Named arrays with static storage, because a string literal cannot be a template argument.
inline constexpr char kDdtWindow[] = "frmDDT";
inline constexpr char kDdtArchive[] = "2026.ddt";
struct DdtEditorTraits : DocumentEditorTraits<kDdtWindow, kDdtArchive, kDdtRecordSize> {
  static constexpr const RecordLayout* kLayout = &TDdtRecord;
};

INSTANTIATE_TYPED_TEST_SUITE_P(TransportDocuments, EditorSuite, DdtEditorTraits);
INSTANTIATE_TYPED_TEST_SUITE_P(TransportDocuments, EuroSignSuite, DdtEditorTraits);

// The settings section that holds the starting number of these documents. The editor's own tests
// write "Inizio" under the same name, so the two must agree.
inline constexpr char kDdtNumbering[] = "Numerazione Documenti di Trasporto";
using DdtNumberingTraits = DocumentNumberingTraits<DdtEditorTraits, &TDdtRecord, kDdtNumbering>;
INSTANTIATE_TYPED_TEST_SUITE_P(TransportDocuments, NumberingSuite, DdtNumberingTraits);
