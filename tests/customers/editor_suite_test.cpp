// The customer editor through the commands every editor shares.
#include "support/editor_suite.h"

#include "customer_window.h"
#include "customers/customer_record.h"

// Tells the shared editor tests which window, archive and record layout to use and how to fill a
// card that can be saved, then runs them for the customer editor.
struct CustomerEditorTraits {
  static constexpr const char* kWindow = "frmClienti";
  static constexpr const char* kArchive = "Clienti.pro";
  // The leading :: is needed, as the plain name would mean the member being defined.
  static constexpr int kRecordSize = ::kRecordSize;
  static constexpr const RecordLayout* kLayout = &kCustomerLayout;
  static constexpr const char* kKeyField = "txtCognome";
  static constexpr bool kDuplicates = true;
  static AccessErrorBoxes Boxes() { return {}; }
  static QString AppendNotice() {
    return QStringLiteral("La scheda corrente è stata inserita in archivio.");
  }
  static void Open(const CardDriver&) {}
  static void Fill(const CardDriver& t, const QString& key) {
    t.set("txtCognome", key);
    t.set("txtNome", "Mario");
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Customers, EditorSuite, CustomerEditorTraits);

// Inherits the customer values and adds the field used for the euro sign tests.
struct CustomerEuroTraits : CustomerEditorTraits {
  static constexpr const char* kEuroField = "txtNome";
  static void ShowEuroField(const CardDriver&) {}
};
INSTANTIATE_TYPED_TEST_SUITE_P(Customers, EuroSignSuite, CustomerEuroTraits);
