#pragma once
// The customer editor as the main menu opens it, in a fresh program folder.
#include "common/ui/record_editor.h"
#include "customers/frm_clienti.h"
#include "support/editor_window.h"

inline constexpr int kRecordSize = 3151;

class CustomerWindowTest : public EditorWindowTest {
 protected:
  CustomerWindowTest() : EditorWindowTest("frmClienti", "Clienti.pro", kRecordSize) {}

  void SetUp() override {
    EditorWindowTest::SetUp();
    w = qobject_cast<TfrmClienti*>(editorWindow);
  }

  QCheckBox* chkRicontatta() { return checkBox("chkRicontatta"); }

  // A minimal card that a save accepts.
  void fillCard(const QString& surname, const QString& name = QStringLiteral("Mario")) {
    set("txtCognome", surname);
    set("txtNome", name);
  }
  // Saves a new card with the given surname; returns the number shown afterwards.
  QString saveNew(const QString& surname) {
    click("cmdNuovo");
    fillCard(surname);
    click("cmdSalva");
    return position();
  }

  TfrmClienti* w = nullptr;
};
