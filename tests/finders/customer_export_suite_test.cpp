// The customer export through what every spreadsheet export does.
#include "customer_archive.h"
#include "customers/frm_exp_clienti.h"
#include "support/export_suite.h"

struct CustomerExportTraits : CustomerEditorPlace {
  using Export = TfrmExpClienti;
  static constexpr const char* kFile = "Clienti.xls";
  static constexpr int kKeyColumn = 1;        // "Cliente"
  static constexpr int kEditableColumn = 24;  // "Note"
  static QByteArray Record(const char* key) {
    return CustomerRecord({{"Cognome", key}, {"Nome", "Mario"}});
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Customers, ExportSuite, CustomerExportTraits);
