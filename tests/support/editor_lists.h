#pragma once
// An archive editor open on its archive (and on its year, for a yearly archive) with records
// written straight into the file, and the lists it opens with its own commands.
// The traits give:
//   static constexpr const char* kEditor, kArchive;  // the editor; its archive in the folder
//   static constexpr int kRecordSize;
//   static constexpr const char* kYear;              // the year to open; nullptr for none
// (each family has its editor's place: CustomerEditorPlace, FleetEditorPlace, ContractEditorPlace)
// and, optionally:
//   static void Open(const Driver&);  // opens the archive in place of kYear (a document editor
//                                     // names its year's file), with set(name, value), click(name)
//   static QDateTime Now();           // the clock the windows read, for lists that follow today
#include <QApplication>
#include <QDateTime>
#include <functional>
#include <initializer_list>

#include "common/clock.h"
#include "support/archive_records.h"
#include "support/editor_window.h"
#include "support/result_list_driver.h"

template <class Traits>
class EditorListTest : public EditorWindowTest {
 protected:
  EditorListTest() : EditorWindowTest(Traits::kEditor, Traits::kArchive, Traits::kRecordSize) {}

  // What a traits struct may do to the editor when it opens the archive.
  struct Driver {
    EditorListTest* test;
    void set(const QString& name, const QString& value) const { test->set(name, value); }
    void click(const QString& name) const { test->click(name); }
  };

  void SetUp() override {
    if constexpr (requires { Traits::Now(); }) SetClock(&Traits::Now);
    EditorWindowTest::SetUp();
    if constexpr (requires { Traits::Open(Driver{this}); }) {
      Traits::Open(Driver{this});
    } else if (Traits::kYear) {
      set("txtAnno", QString::fromUtf8(Traits::kYear));
      click("btnApri");
    }
    desktop.messages.clear();
  }
  void TearDown() override {
    EditorWindowTest::TearDown();
    if constexpr (requires { Traits::Now(); }) SetClock({});
  }

  void append(std::initializer_list<QByteArray> records) {
    AppendToArchive(archivePath(), Traits::kRecordSize, records);
  }
  // Clicks the editor's `command`; `act` drives the window W it opens while it is shown.
  template <class W>
  void run(const char* command, const std::function<void(W&)>& act) {
    WhileShown<W>(desktop, act);
    click(QString::fromUtf8(command));
    desktop.onModal = nullptr;
    QApplication::setActiveWindow(editorWindow);
  }
  // A folder in place of the archive: it cannot be opened as one.
  void breakArchive() {
    QFile::remove(archivePath());
    ASSERT_TRUE(QDir().mkdir(archivePath()));
  }
};
