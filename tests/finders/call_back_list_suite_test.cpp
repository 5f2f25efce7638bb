// The customer call-back list, as the customer editor opens it, through what every flagged
// list does.
#include "customer_archive.h"
#include "customers/frm_ricontatta.h"
#include "support/flagged_list_suite.h"

struct CallBackListTraits : CustomerEditorPlace {
  using List = TfrmRicontatta;
  static constexpr const char* kCommand = "cmdRicontatta";
  static constexpr const char* kFlagBox = "chkRicontatta";
  static constexpr const char* kKeyComponent = "txtCognome";
  static constexpr const char* kOtherComponent = "txtDitta";
  static QByteArray Record(const char* key, const char* other, const char* flag) {
    return CustomerRecord(
        {{"Cognome", key}, {"Nome", "Mario"}, {"Ditta", other}, {"Ricontatta", flag}});
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Customers, FlaggedListSuite, CallBackListTraits);
