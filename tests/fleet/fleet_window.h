#pragma once
// The fleet editor as the main menu opens it, in a fresh program folder.
#include "common/ui/record_editor.h"
#include "fleet/frm_flotta.h"
#include "support/editor_window.h"

inline constexpr int kRecordSize = 3635;

class FleetWindowTest : public EditorWindowTest {
 protected:
  FleetWindowTest() : EditorWindowTest("frmFlotta", "Flotta_Automezzi.pro", kRecordSize) {}

  void SetUp() override {
    EditorWindowTest::SetUp();
    w = qobject_cast<TfrmFlotta*>(editorWindow);
  }

  QCheckBox* chkDisponibile() { return checkBox("chkDisponibile"); }

  // The four fields a save needs.
  void fillCard(const QString& plate, const QString& type = QStringLiteral("Autovettura")) {
    set("txtVeicolo", type);
    set("txtMarca", "Fiat");
    set("txtModello", "Panda");
    set("txtTarga", plate);
  }
  // Saves a new card with the given plate; returns the number shown afterwards.
  QString saveNew(const QString& plate) {
    click("cmdNuovo");
    fillCard(plate);
    click("cmdSalva");
    return position();
  }

  TfrmFlotta* w = nullptr;
};

// The fleet editor and its archive, as the shared list and export suites open them.
struct FleetEditorPlace {
  static constexpr const char* kEditor = "frmFlotta";
  static constexpr const char* kArchive = "Flotta_Automezzi.pro";
  static constexpr int kRecordSize = ::kRecordSize;
  static constexpr const char* kYear = nullptr;
};
