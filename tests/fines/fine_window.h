#pragma once
#include <utility>
// The fine editor as the main menu opens it, in a fresh program folder.
#include "common/clock.h"
#include "common/ui/record_editor.h"
#include "fines/fine_record.h"
#include "fines/frm_multe.h"
#include "support/editor_window.h"

inline constexpr int kFineRecordSize = 3428;

// What a save needs but the customer.
inline constexpr std::pair<const char*, const char*> kFineCard[] = {
    {"txtDitta", "Autonoleggi Sole"},      {"txtNumVerb", "A123"},
    {"txtDataVerb", "05/02/2024"},          {"txtEnteVerb", "Polizia Municipale"},
    {"txtCittaVerb", "Parma"},              {"txtInfrazione", "Eccesso di velocità"},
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
