#pragma once
// The numbered editors (quotes, transport documents, contracts): the number that "Nuovo"
// proposes is taken again at the save from the records stored then, so documents that other
// desks stored meanwhile never share it; a number typed over the proposal is stored as typed.
// Besides the EditorSuite traits, the traits give
//   static constexpr const char* kNumberField;       // the component of the number
//   static constexpr const char* kNumberingSection;  // its start in "Movira.ini"
//   static QByteArray Document(const char* number);  // another desk's document
//   static QString StoredNumber(const QByteArray& record);
#include "common/ini_file.h"
#include "support/archive_records.h"
#include "support/editor_suite.h"

template <class Traits>
class NumberingSuite : public EditorSuite<Traits> {
 protected:
  QString number() { return this->text(Traits::kNumberField); }
  void setStart(const char* start) {
    ASSERT_TRUE(IniFile(this->folder.file("Movira.ini"))
                    .write(QString::fromUtf8(Traits::kNumberingSection), "Inizio", start));
  }
  void otherDesks(int documents, int firstNumber) {
    for (int n = 0; n < documents; ++n)
      AppendToArchive(this->archivePath(), Traits::kRecordSize,
                      {Traits::Document(QByteArray::number(firstNumber + n).constData())});
  }
  // Fills what a save needs but the number.
  void fillKeepingTheNumber(const QString& key) {
    const QString shown = number();
    this->fill(key);
    this->set(Traits::kNumberField, shown);
  }
};

TYPED_TEST_SUITE_P(NumberingSuite);

TYPED_TEST_P(NumberingSuite, AProposedNumberIsTakenAgainAtTheSaveFromTheRecordsStoredThen) {
  const struct {
    const char* start;
    int before;     // documents stored before "Nuovo"; -1: a new year, no file yet
    int meanwhile;  // documents other desks store between "Nuovo" and the save
    const char* proposed;
    const char* stored;
  } cases[] = {
      {"", 12, 0, "13", "13"}, {"", 12, 1, "13", "14"}, {"100", 3, 2, "103", "105"},
      {"", -1, 0, "1", "1"},   {"", -1, 1, "1", "2"},   {"7", -1, 3, "7", "10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("start '") + c.start + "', " + std::to_string(c.before) + " stored, " +
                 std::to_string(c.meanwhile) + " meanwhile");
    QFile::remove(this->archivePath());
    this->setStart(c.start);
    if (c.before >= 0) this->otherDesks(c.before, 1);
    this->click("cmdNuovo");
    ASSERT_EQ(this->number(), c.proposed);
    const qint64 first = std::max(c.before, 0);
    this->otherDesks(c.meanwhile, QString(c.proposed).toInt());
    this->fillKeepingTheNumber("NOSTRO");
    this->desktop.messages.clear();
    this->click("cmdSalva");

    const QString stored = QString::fromUtf8(c.stored);
    const QString notice = stored == c.proposed
                               ? TypeParam::AppendNotice()
                               : TypeParam::AppendNotice() + "\r\n\r\n" +
                                     RenumberedNotice.arg(stored, QString::fromUtf8(c.proposed));
    this->expectOnly(BoxKind::Info, notice);
    EXPECT_EQ(this->number(), stored);
    const qint64 index = first + c.meanwhile;
    EXPECT_EQ(this->position(), QString::number(index + 1));
    ASSERT_EQ(this->recordCount(), index + 1);
    EXPECT_EQ(TypeParam::StoredNumber(this->record(index)), stored);
    EXPECT_TRUE(this->record(index).contains("NOSTRO"));
    for (int n = 0; n < c.meanwhile; ++n)
      EXPECT_EQ(
          this->record(first + n),
          TypeParam::Document(QByteArray::number(QString(c.proposed).toInt() + n).constData()));

    // Saved again, it keeps its number; the next proposal follows it, with no gap.
    this->click("cmdSalva");
    EXPECT_EQ(TypeParam::StoredNumber(this->record(index)), stored);
    this->click("cmdNuovo");
    EXPECT_EQ(this->number(), QString::number(stored.toInt() + 1));
  }
}

// Typed over the proposal, another number or the proposed one itself: the user's, kept even
// when another desk stored that number meanwhile.
TYPED_TEST_P(NumberingSuite, ANumberTypedOverTheProposalIsStoredAsTyped) {
  for (const char* typed : {"50", "13"}) {
    SCOPED_TRACE(std::string("typed ") + typed);
    QFile::remove(this->archivePath());
    this->otherDesks(12, 1);
    this->click("cmdNuovo");
    ASSERT_EQ(this->number(), "13");
    this->fillKeepingTheNumber("NOSTRO");
    this->focusEmpty(TypeParam::kNumberField);
    this->type(QString::fromLatin1(typed));
    this->otherDesks(1, 13);
    this->desktop.messages.clear();
    this->click("cmdSalva");
    this->expectOnly(BoxKind::Info, TypeParam::AppendNotice());
    EXPECT_EQ(this->number(), typed);
    EXPECT_EQ(this->position(), "14");
    EXPECT_EQ(TypeParam::StoredNumber(this->record(13)), typed);
  }
}

REGISTER_TYPED_TEST_SUITE_P(NumberingSuite,
                            AProposedNumberIsTakenAgainAtTheSaveFromTheRecordsStoredThen,
                            ANumberTypedOverTheProposalIsStoredAsTyped);
