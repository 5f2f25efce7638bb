#pragma once
#include <utility>
// The fine editor as the main menu opens it, in a fresh program folder.
#include "common/clock.h"
#include "common/ui/record_editor.h"
#include "fines/fine_record.h"
#include "fines/frm_multe.h"
#include "support/archive_records.h"
#include "support/editor_window.h"

inline constexpr int kFineRecordSize = 3428;

// What a save needs but the customer.
inline constexpr std::pair<const char*, const char*> kFineCard[] = {
    {"txtDitta", "Autonoleggi Sole"}, {"txtNumVerb", "A123"},
    {"txtDataVerb", "05/02/2024"},    {"txtEnteVerb", "Polizia Municipale"},
    {"txtCittaVerb", "Parma"},        {"txtInfrazione", "Eccesso di velocità"},
};

class FineWindowTest : public EditorWindowTest {
 protected:
  FineWindowTest() : EditorWindowTest("frmMulte", "Multe.pro", kFineRecordSize) {}

  // Today is 7 March 2024 for every fine test: the blank card shows it.
  void SetUp() override {
    SetClock([] { return QDateTime(QDate(2024, 3, 7), QTime(9, 30)); });
    EditorWindowTest::SetUp();
    w = qobject_cast<TfrmMulte*>(editorWindow);
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    SetClock({});
  }

  // The seven fields a save needs, filled.
  void fillRequired(const QString& customer = QStringLiteral("Rossi Mario")) {
    for (const auto& [name, value] : kFineCard) set(name, QString::fromUtf8(value));
    set("txtCliente", customer);
  }
  // Saves a new card for `customer`; returns the number shown afterwards.
  QString saveNew(const QString& customer) {
    click("cmdNuovo");
    fillRequired(customer);
    click("cmdSalva");
    return position();
  }

  TfrmMulte* w = nullptr;
};

// The fine editor, as the shared list and export suites open it.
struct FineEditorPlace {
  static constexpr const char* kEditor = "frmMulte";
  static constexpr const char* kArchive = "Multe.pro";
  static constexpr int kRecordSize = kFineRecordSize;
  static constexpr const char* kYear = nullptr;
};

// A fine a save accepts, with `customer` and the other fields given.
inline QByteArray FineOf(const char* customer, RecordFields fields = {}) {
  RecordBuffer r(TMultaRecord);
  const std::pair<const char*, const char*> card[] = {
      {"Ditta", "Autonoleggi Sole"}, {"NumVerb", "A123"},
      {"DataVerb", "05/02/2024"},    {"EnteVerb", "Polizia Municipale"},
      {"CittaVerb", "Parma"},        {"Infrazione", "Eccesso di velocità"}};
  for (const auto& [field, value] : card) r.setText(field, QString::fromUtf8(value));
  r.setText("Cliente", QString::fromUtf8(customer));
  for (const auto& [field, value] : fields) r.setText(field, QString::fromUtf8(value));
  return r.bytes();
}
