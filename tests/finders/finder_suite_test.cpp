// The customer finder, as the customer editor opens it, through what every finder does.
#include "support/finder_suite.h"

#include "customer_archive.h"
#include "customers/frm_trova_clienti.h"

struct CustomerFinderTraits : CustomerEditorPlace {
  using Finder = TfrmTrovaClienti;
  static constexpr const char* kKeyComponent = "txtCognome";
  static constexpr const char* kOtherComponent = "txtDitta";
  static QByteArray Record(const char* key, const char* other) {
    return CustomerRecord({{"Cognome", key}, {"Nome", "Mario"}, {"Ditta", other}});
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Customers, FinderSuite, CustomerFinderTraits);
