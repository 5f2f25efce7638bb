#pragma once
// The contract editor as the main menu opens it, in a fresh program folder, with the year 2024
// open and the clock at 05/03/2024 09:07.
#include <QDateTime>

#include "common/clock.h"
#include "common/ui/record_editor.h"
#include "contracts/contract_record.h"
#include "contracts/frm_contratti_nsc.h"
#include "support/archive_records.h"
#include "support/editor_window.h"

inline constexpr int kContractSize = 5080;

inline const QString kAppendNotice =
    QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kOverwriteNotice =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

class ContractWindowTest : public EditorWindowTest {
 protected:
  ContractWindowTest() : EditorWindowTest("frmContrattiNSC", "2024.nsc", kContractSize) {}

  void SetUp() override {
    SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 30)); });
    EditorWindowTest::SetUp();
    w = qobject_cast<TfrmContrattiNSC*>(editorWindow);
    openYear(QStringLiteral("2024"));
    desktop.messages.clear();
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    SetClock({});
  }

  void openYear(const QString& year) {
    set("txtAnno", year);
    click("btnApri");
  }
  // Shows the window again, as the main menu does after it was closed.
  void reopen() {
    editorWindow->hide();
    editorWindow->show();
    QApplication::setActiveWindow(editorWindow);
    QApplication::processEvents();
  }
  // The five fields a save needs.
  void fillRequired(const QString& customer = QStringLiteral("Rossi Mario")) {
    set("txtDitta", "Movira Noleggi");
    set("txtNumContratto", "13");
    set("txtData", "05/03/2024");
    set("txtLuogo", "Roma");
    set("txtCliente", customer);
  }
  QString saveNew(const QString& customer) {
    click("cmdNuovo");
    fillRequired(customer);
    click("cmdSalva");
    return position();
  }
  // Contracts written straight into the open year's file.
  void appendContracts(std::initializer_list<QByteArray> records) {
    AppendToArchive(archivePath(), kContractSize, records);
  }
  // A path that cannot be opened as an archive: a folder.
  void breakArchive() {
    QDir(folder.path()).mkdir(QStringLiteral("guasto.nsc"));
    set("lblFile", folder.file(QStringLiteral("guasto.nsc")));
  }
  QString settings() { return QString::fromLatin1(ReadFileBytes(folder.file("Movira.ini"))); }

  TfrmContrattiNSC* w = nullptr;
};

inline QByteArray Contract(RecordFields fields) { return RecordOf(TContrattoRecord, fields); }

// The contract editor on the year 2024, as the shared list and export suites open it.
struct ContractEditorPlace {
  static constexpr const char* kEditor = "frmContrattiNSC";
  static constexpr const char* kArchive = "2024.nsc";
  static constexpr int kRecordSize = kContractSize;
  static constexpr const char* kYear = "2024";
};
