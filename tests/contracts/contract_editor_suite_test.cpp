// The contract editor, on the year it opened, through the commands every editor shares.
#include "contract_window.h"
#include "contracts/contract_record.h"
#include "support/numbering_suite.h"

// Tells the shared editor tests, at compile time, which window, archive and record layout to use
// and how to drive the window.
struct ContractEditorTraits {
  static constexpr const char* kWindow = "frmContrattiNSC";
  static constexpr const char* kArchive = "2024.nsc";
  static constexpr int kRecordSize = kContractSize;
  static constexpr const RecordLayout* kLayout = &TContrattoRecord;
  static constexpr const char* kKeyField = "txtCliente";
  static constexpr bool kDuplicates = false;
  static AccessErrorBoxes Boxes() { return {.first = BoxKind::Warning, .save = BoxKind::Warning}; }
  static QString AppendNotice() { return kAppendNotice; }
  static void Open(const CardDriver& card) {
    // The year goes in before the button is pressed, since it selects the archive: 2024 goes with
    // "2024.nsc" above.
    card.set("txtAnno", "2024");
    card.click("btnApri");
  }
  // The key goes into the field named by kKeyField; the other values are fixed, so filled
  // contracts differ by customer alone.
  static void Fill(const CardDriver& card, const QString& key) {
    card.set("txtDitta", "Movira Noleggi");
    card.set("txtNumContratto", "13");
    card.set("txtData", "05/03/2024");
    card.set("txtLuogo", "Roma");
    card.set("txtCliente", key);
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Contracts, EditorSuite, ContractEditorTraits);

// Inherits the editor's traits and adds what the numbering tests need: the number field, its
// settings section, and ways to build a stored contract and read its number back.
struct ContractNumberingTraits : ContractEditorTraits {
  static constexpr const char* kNumberField = "txtNumContratto";
  static constexpr const char* kNumberingSection = "Numerazione Contratti NSC";
  // The place and customer differ from those in Fill, so this record can be told from one saved by
  // the window.
  static QByteArray Document(const char* number) {
    return RecordOf(TContrattoRecord, {{"Ditta", "Movira Noleggi"},
                                       {"NumContratto", number},
                                       {"Data", "05/03/2024"},
                                       {"Luogo", "Milano"},
                                       {"Cliente", "ALTRA POSTAZIONE"}});
  }
  static QString StoredNumber(const QByteArray& record) {
    RecordBuffer buffer(TContrattoRecord);
    // Replaces the buffer's bytes outright, so the record must have the full length of the layout:
    // fields are read at fixed offsets.
    buffer.bytes() = record;
    return buffer.text("NumContratto");
  }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Contracts, NumberingSuite, ContractNumberingTraits);
