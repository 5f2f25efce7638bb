// The rate editor through the commands every editor shares.
#include "rate_window.h"
#include "rates_warehouse/rate_record.h"
#include "support/editor_suite.h"

struct RateEditorTraits {
  static constexpr const char* kWindow = "frmTariffario";
  static constexpr const char* kArchive = "Tariffario.pro";
  // The leading :: is needed: inside the struct the bare name would mean this member, not the
  // global constant.
  static constexpr int kRecordSize = ::kRecordSize;
  static constexpr const RecordLayout* kLayout = &TTariffaRecord;
  static constexpr const char* kKeyField = "txtDescrizione";
  static constexpr bool kDuplicates = true;
  static AccessErrorBoxes Boxes() { return {}; }
  static QString AppendNotice() {
    return QStringLiteral("La scheda corrente è stata inserita in archivio.");
  }
  static void Open(const CardDriver&) {}
  // The key is written after the sample values, so the description holds the key whatever
  // kRateCard contains; the code is fixed to T01 in the same way.
  static void Fill(const CardDriver& card, const QString& key) {
    for (const auto& [name, value] : kRateCard) card.set(name, QString::fromUtf8(value));
    card.set("txtCodice", "T01");
    card.set("txtDescrizione", key);
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Rates, EditorSuite, RateEditorTraits);
