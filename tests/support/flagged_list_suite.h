#pragma once
// What every list of flagged records does when its editor opens it: only the records whose flag
// reads "Sì" are listed, a double click loads the chosen one into the editor at its position, and
// an archive that cannot be read to its end gives the access error beside the lines read.
// A family instantiates it with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Customers, FlaggedListSuite, CallBackListTraits);
// where the traits give, besides those of EditorListTest:
//   using List = ...;                              // the list window's class
//   static constexpr const char* kCommand;         // the editor command that opens it
//   static constexpr const char* kFlagBox;         // the editor's check box of the flag
//   static constexpr const char* kKeyComponent;    // the editor component of a field in the line
//   static constexpr const char* kOtherComponent;  // that of another field
//   static QByteArray Record(const char* key, const char* other, const char* flag);
// and, optionally:
//   static constexpr const char* kFlagValue;       // the value that lists a record, when not "Sì"
// (kFlagBox may be nullptr: a list by a test of its own, whose editor has no box of the flag)
#include <QCheckBox>
#include <QList>
#include <string_view>

#include "common/ui/record_editor.h"
#include "support/archive_faults.h"
#include "support/editor_lists.h"

template <class Traits>
class FlaggedListSuite : public EditorListTest<Traits> {
 protected:
  using List = typename Traits::List;
  void runList(const std::function<void(List&)>& act) {
    this->template run<List>(Traits::kCommand, act);
  }
  // The editor's box of the flag; nullptr for a list without one.
  QCheckBox* flagBox() {
    return Named(Traits::kFlagBox) ? this->checkBox(Traits::kFlagBox) : nullptr;
  }
  static bool Named(const char* name) { return name != nullptr; }
  // The value that lists a record, the other one, and the listed one in lower case.
  static const char* Listed() {
    if constexpr (requires { Traits::kFlagValue; })
      return Traits::kFlagValue;
    else
      return "Sì";
  }
  static const char* Unlisted() { return Listed() == std::string_view("Sì") ? "No" : "Sì"; }
  static const char* ListedLowered() {
    if (Listed() == std::string_view("Sì")) return "si";
    return Listed() == std::string_view("No") ? "no" : "";
  }
};

TYPED_TEST_SUITE_P(FlaggedListSuite);

TYPED_TEST_P(FlaggedListSuite, OnlyTheFlaggedRecordsAreListed) {
  const char* yes = this->Listed();
  const char* no = this->Unlisted();
  this->append({TypeParam::Record("Rossi", "Uno", yes), TypeParam::Record("Bianchi", "Due", no),
                TypeParam::Record("Gialli", "Tre", ""), TypeParam::Record("Verdi", "Quattro", yes),
                TypeParam::Record("Neri", "Cinque", this->ListedLowered())});
  QStringList lines;
  this->runList([&](typename TypeParam::List& list) {
    EXPECT_TRUE(Part(list, "panContainer")->isVisible());
    lines = Lines(list);
  });
  ASSERT_EQ(lines.size(), 2) << lines.join("|").toStdString();
  EXPECT_EQ(lines.filter("Rossi").size(), 1);
  EXPECT_EQ(lines.filter("Verdi").size(), 1);
  EXPECT_TRUE(this->desktop.messages.isEmpty()) << this->messageTexts().join(" | ").toStdString();

  // An archive with no flagged record gives an empty list.
  QFile::remove(this->archivePath());
  this->append({TypeParam::Record("Bianchi", "Due", no)});
  this->runList([&](typename TypeParam::List& list) { lines = Lines(list); });
  EXPECT_TRUE(lines.isEmpty()) << lines.join("|").toStdString();
}

TYPED_TEST_P(FlaggedListSuite, ADoubleClickLoadsTheChosenRecordAtItsPosition) {
  const char* yes = this->Listed();
  const char* no = this->Unlisted();
  this->append({TypeParam::Record("Rossi", "Uno", yes), TypeParam::Record("Bianchi", "Due", no),
                TypeParam::Record("Verdi", "Scelta", yes),
                // The same key later in the file, not flagged: the flagged one is loaded.
                TypeParam::Record("Verdi", "Altra", no)});
  const QByteArray before = this->archive();
  // The box shows the flag of the record loaded: it is set the other way first.
  const bool checked = yes == std::string_view("Sì");
  this->click("cmdNuovo");
  QCheckBox* box = this->flagBox();
  if (box) box->setChecked(!checked);
  this->runList([&](typename TypeParam::List& list) {
    const QStringList lines = Lines(list);
    int row = -1;
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].contains("Verdi")) row = i;
    ASSERT_GE(row, 0) << lines.join("|").toStdString();
    DoubleClick(list, row);
    EXPECT_FALSE(list.isVisible());
  });
  EXPECT_EQ(this->text(TypeParam::kKeyComponent), "Verdi");
  EXPECT_EQ(this->text(TypeParam::kOtherComponent), "Scelta");
  if (box) {
    EXPECT_EQ(box->isChecked(), checked);
  }
  EXPECT_EQ(this->position(), "3");
  EXPECT_EQ(this->archive(), before);  // a pick writes nothing
}

TYPED_TEST_P(FlaggedListSuite, AnArchiveNotReadToItsEndShowsTheAccessErrorAndTheLinesRead) {
  const char* yes = this->Listed();
  for (const ArchiveFault& fault : kArchiveFaults) {
    SCOPED_TRACE(fault.name);
    const ArchiveFaultCase archive(
        fault, this->archivePath(), TypeParam::kRecordSize, [yes](const QString& key) {
          return TypeParam::Record(key.toUtf8().constData(), "Altro", yes);
        });
    this->desktop.messages.clear();
    QStringList lines;
    archive.arm();
    this->runList([&](typename TypeParam::List& list) {
      archive.disarm();
      // The error is shown as the list opens; the list stays, with what was read.
      EXPECT_EQ(this->messageTexts(), QStringList{ArchiveAccessError});
      EXPECT_TRUE(list.isVisible());
      EXPECT_TRUE(Part(list, "panContainer")->isVisible());
      lines = Lines(list);
    });
    archive.disarm();
    archive.expectLinesReadBefore(lines);
    ASSERT_EQ(this->desktop.messages.size(), 1);
    EXPECT_EQ(this->desktop.messages[0].kind, BoxKind::Plain);
    archive.expectArchiveUntouched();
  }
}

REGISTER_TYPED_TEST_SUITE_P(FlaggedListSuite, OnlyTheFlaggedRecordsAreListed,
                            ADoubleClickLoadsTheChosenRecordAtItsPosition,
                            AnArchiveNotReadToItsEndShowsTheAccessErrorAndTheLinesRead);
