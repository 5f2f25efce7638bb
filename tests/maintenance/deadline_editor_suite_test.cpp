// The maintenance schedule, on the year it opened, through the commands every editor shares.
#include "deadline_window.h"
#include "maintenance/deadline_record.h"
#include "support/editor_suite.h"

struct DeadlineEditorTraits {
  static constexpr const char* kWindow = "frmScadenzario";
  static constexpr const char* kArchive = "2026.sca";
  static constexpr int kRecordSize = kDeadlineSize;
  static constexpr const RecordLayout* kLayout = &TScadenzaRecord;
  static constexpr const char* kKeyField = "txtNote";
  // Its duplicate empties the date and time, so a copy is not saved as it stands: the
  // schedule's own tests follow it.
  static constexpr bool kDuplicates = false;
  static AccessErrorBoxes Boxes() { return {}; }
  static QString AppendNotice() {
    return QStringLiteral("La scheda corrente è stata salvata in archivio.");
  }
  static void Open(const CardDriver& card) {
    card.set("txtAnno", "2026");
    card.click("btnApri");
  }
  static void Fill(const CardDriver& card, const QString& key) {
    card.set("txtGiorno", "05");
    card.set("txtMese", "Marzo");
    for (const auto& [name, value] : kDeadlineCard) card.set(name, QString::fromUtf8(value));
    card.set("txtTarga", "AB123CD");
    card.set("txtNote", key);
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Maintenance, EditorSuite, DeadlineEditorTraits);
