// The search, the find in a list and the pick, without windows: records written into a
// temporary "Clienti.pro".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

#include "common/criteria_search.h"
#include "common/find_in_list.h"
#include "common/record_file.h"
#include "customer_archive.h"
#include "customers/customer_list_line.h"
#include "support/fake_desktop.h"
#include "support/files.h"
#include "support/print.h"

namespace {

// Runs the criteria search, the find in a list and the pick against a real archive file in a
// temporary folder. A test writes records, lists them through CriteriaSearch or ListRecords, and
// compares the record indices, which are 0-based positions in the file given in the order of the
// sorted lines. The pick tests keep a listed entry, sometimes change the archive under it, and
// hand the entry to PickByListLine. The FindInLines tests use no archive: they carry the selected
// line and the remembered text from one call to the next.
class SearchTest : public ::testing::Test {
 protected:
  QString path() const { return folder.file(QStringLiteral("Clienti.pro")); }

  // The record indices listed, in list order.
  std::vector<qint64> search(std::initializer_list<Criterion> criteria) {
    const std::vector<Criterion> list(criteria);
    const ListResult result = CriteriaSearch(path(), kCustomerLayout, list, line);
    // EXPECT rather than ASSERT: a failed ASSERT returns without a value, which does not compile
    // in a function returning a vector.
    EXPECT_TRUE(result.ok);
    std::vector<qint64> listed;
    for (const ListEntry& e : result.entries) listed.push_back(e.record);
    return listed;
  }

  TempProgramFolder folder;
  // Listing and picking share this one line format. A pick compares a kept line with lines built
  // again from the records, so both sides need the same columns.
  const ListLine line{kCustomerLayout, CustomerLineColumns("Note")};
};

using Listed = std::vector<qint64>;

// One archive of five records serves all the cases. The indices follow the append order: 0 Rossi
// Mario, 1 ROSSI Anna, 2 Del Rosso, 3 Bianchi, 4 Mosè.
TEST_F(SearchTest, EveryCriterionThatIsNotBlankMustOccurAsTyped) {
  AppendRecords(
      path(),
      {
          CustomerRecord({{"Cognome", "Rossi"},
                          {"Nome", "Mario"},
                          {"Ditta", "Rossi Srl"},
                          {"ComuneRes", "Roma"}}),
          CustomerRecord({{"Cognome", "ROSSI"}, {"Nome", "Anna"}, {"ComuneRes", "Milano"}}),
          CustomerRecord({{"Cognome", "Del Rosso"}, {"Nome", "Luca"}, {"ComuneRes", "Roma"}}),
          CustomerRecord({{"Cognome", "Bianchi"},
                          {"Nome", "Giulia"},
                          {"Ditta", "Rossini & C."},
                          {"ComuneRes", "Torino"}}),
          CustomerRecord({{"Cognome", "Mosè"}, {"Nome", "Piero"}, {"Ditta", "Chi? Srl"}}),
      });
  struct Case {
    const char* what;
    std::vector<Criterion> criteria;
    Listed listed;  // sorted by line: Bianchi, Del Rosso, Mosè, ROSSI Anna, Rossi Mario
  };
  // The records are chosen so that near misses show. "rossi " with its blank is in the firm "Rossi
  // Srl" (record 0) but not in "Rossini & C." (record 3). The omega case needs the firm "Chi?
  // Srl": if the unknown letter were turned into "?" before comparing, record 4 would be listed by
  // mistake.
  const Case cases[] = {
      {"no criteria: every record", {}, {3, 2, 4, 1, 0}},
      {"only blank criteria: every record",
       {{"", "Cognome"}, {"   ", "Ditta"}, {"\t", "Note"}},
       {3, 2, 4, 1, 0}},
      {"lower case finds any case of A-Z", {{"ros", "Cognome"}}, {2, 1, 0}},
      {"upper case too", {{"ROS", "Cognome"}}, {2, 1, 0}},
      {"a capital accented letter is not its small letter", {{"MOSÈ", "Cognome"}}, {}},
      {"the accented letter as stored", {{"MOSè", "Cognome"}}, {4}},
      {"a trailing blank is part of the text sought", {{"rossi ", "Cognome"}}, {}},
      {"and finds the word followed by a blank", {{"rossi ", "Ditta"}}, {0}},
      {"a leading blank too", {{" rosso", "Cognome"}}, {2}},
      {"two criteria: both must hold", {{"ros", "Cognome"}, {"roma", "ComuneRes"}}, {2, 0}},
      {"two criteria, one in a single record", {{"ros", "Cognome"}, {"MIL", "ComuneRes"}}, {1}},
      {"a blank criterion beside another is ignored",
       {{"  ", "Cognome"}, {"roma", "ComuneRes"}},
       {2, 0}},
      {"a character outside the code page is in no record", {{"\u03A9", "Ditta"}}, {}},
      {"what the code page holds is found", {{"?", "Ditta"}}, {4}},
      {"a criterion longer than every field finds nothing",
       {{QString(300, QLatin1Char('r')), "Cognome"}},
       {}},
  };
  for (const Case& c : cases) {
    // Called directly and not through search(), so that a failure can name its case.
    const ListResult result = CriteriaSearch(path(), kCustomerLayout, c.criteria, line);
    EXPECT_TRUE(result.ok) << c.what;
    Listed listed;
    for (const ListEntry& e : result.entries) listed.push_back(e.record);
    EXPECT_EQ(listed, c.listed) << c.what;
  }
}

// The stored "  Verdi   " is compared as "Verdi", while the criterion keeps its own blanks. "verdi
// " therefore finds nothing, although a blank does follow the name in the file.
TEST_F(SearchTest, TheFieldComparedIsTheStoredTextTrimmed) {
  QByteArray record = CustomerRecord({{"Nome", "Ugo"}});
  StoreRaw(record, "Cognome", "  Verdi   ");
  AppendRecords(path(), {record});
  EXPECT_EQ(search({{"verdi", "Cognome"}}), Listed{0});
  EXPECT_EQ(search({{"verdi ", "Cognome"}}), Listed{});
  EXPECT_EQ(search({{" verdi", "Cognome"}}), Listed{});
}

// Of the four criteria, "ros" and "x " count; the empty one and the one made of blanks do not.
// This is the same distinction the search makes when it ignores blank criteria.
TEST_F(SearchTest, CountsTheCriteriaInUse) {
  const Criterion criteria[] = {{"ros", "Cognome"}, {"   ", "Ditta"}, {"", "Note"}, {"x ", "Note"}};
  EXPECT_EQ(CountCriteria(criteria), 2);
  EXPECT_EQ(CountCriteria({}), 0);
}

// The sentence has a single form: "schede" stays plural for 1, and 12345 carries no thousands
// separator.
TEST_F(SearchTest, CountLine) {
  EXPECT_EQ(SearchCountText(0), "Il presente riepilogo contiene 0 schede.");
  EXPECT_EQ(SearchCountText(1), "Il presente riepilogo contiene 1 schede.");
  EXPECT_EQ(SearchCountText(12345), "Il presente riepilogo contiene 12345 schede.");
}

// Listing has a side effect: it leaves a file of zero bytes behind and still reports success,
// which search() checks.
TEST_F(SearchTest, AMissingArchiveIsCreatedEmptyAndListsNothing) {
  EXPECT_EQ(search({}), Listed{});
  EXPECT_TRUE(QFile::exists(path()));
  EXPECT_EQ(ReadFileBytes(path()), QByteArray());
}

// The 100 extra bytes are less than one record of 3151, so the file of 6402 bytes holds two whole
// records and a tail. The tail must neither be listed nor make the read fail. "Due" sorts before
// "Uno", hence 1, 0.
TEST_F(SearchTest, OnlyWholeRecordsAreRead) {
  AppendRecords(path(),
                {CustomerRecord({{"Cognome", "Uno"}}), CustomerRecord({{"Cognome", "Due"}})});
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(QByteArray(100, 'x'));
  file.close();
  EXPECT_EQ(search({}), (Listed{1, 0}));
}

TEST_F(SearchTest, ManyRecordsAcrossReadBlocks) {
  // More records than one block holds: none is lost or read twice at a block's edge.
  QByteArray bytes;
  // Every seventh record from 0 to 693 is a "Rossi", which makes 100 matches. The first name holds
  // the record's own number, so each listed line tells which record it was read from.
  for (int i = 0; i < 700; ++i)
    bytes += CustomerRecord({{"Cognome", i % 7 == 0 ? "Rossi" : "Bianchi"},
                             {"Nome", QByteArray::number(i).constData()}});
  ASSERT_TRUE(WriteFileBytes(path(), bytes));
  const ListResult result =
      CriteriaSearch(path(), kCustomerLayout, std::vector<Criterion>{{"ross", "Cognome"}}, line);
  ASSERT_EQ(result.entries.size(), 100u);
  for (const ListEntry& e : result.entries) {
    EXPECT_EQ(e.record % 7, 0);
    // The second word of the line is the number stored as first name. It must equal the index
    // reported, or a block was given the wrong starting position. The check holds in whatever
    // order the lines are sorted.
    EXPECT_EQ(e.line.section(' ', 1, 1), QString::number(e.record));
  }
}

TEST_F(SearchTest, ReadersOnSeveralThreadsListWhatOneReaderLists) {
  // Many blocks, equal lines far apart, and a device failing halfway: with the test on the
  // caller's thread or on several, the same lines in the same order, and a failure ends the
  // list at the same block.
  QByteArray bytes;
  constexpr int kRecords = 3000;
  // Multiples of 5 are "Rossi"; among the others, multiples of 3 are "Bianchi" and the rest
  // "bianchi". Records 1 and 3 thus read "bianchi Anna" and "Bianchi Anna", equal but for case,
  // and such pairs recur through the whole file, far enough apart to fall in different blocks.
  for (int i = 0; i < kRecords; ++i)
    bytes += CustomerRecord({{"Cognome", i % 5 == 0 ? "Rossi" : (i % 3 ? "bianchi" : "Bianchi")},
                             {"Nome", i % 2 ? "Anna" : ""}});
  ASSERT_TRUE(WriteFileBytes(path(), bytes));
  // The test has no criteria, so each record read is listed and the two runs differ only in the
  // threads they may use.
  const auto list = [&](TestThreads threads) {
    return ListRecordsCompact(path(), line, CriteriaTest(kCustomerLayout, {}), true, threads);
  };
  const auto records = [](const CompactResult& result) {
    std::vector<qint64> listed;
    for (qsizetype i = 0; i < result.lines.size(); ++i) listed.push_back(result.lines.record(i));
    return listed;
  };
  const CompactResult one = list(TestThreads::Caller);
  const CompactResult several = list(TestThreads::Any);
  ASSERT_TRUE(one.ok && several.ok);
  ASSERT_EQ(one.lines.size(), kRecords);
  // The indices are compared, not the lines: many lines read the same, so only the indices show
  // whether equal lines changed places.
  EXPECT_EQ(records(several), records(one));
  for (qsizetype i = 1; i < several.lines.size(); ++i) {
    // "bianchi" and "Bianchi" sort as equals: in the order of their records.
    const QString a = several.lines.line(i - 1), b = several.lines.line(i);
    ASSERT_FALSE(ListLineLess(b, a)) << i;
    // Neither line is less than the other, so they are equal for sorting and the lower record
    // index must come first. The strict comparison also catches the same record listed twice in a
    // row.
    if (!ListLineLess(a, b)) {
      ASSERT_LT(several.lines.record(i - 1), several.lines.record(i)) << i;
    }
  }

  // A bad spot in the first record, or halfway: the blocks after it are read by the other
  // threads meanwhile, but not listed.
  for (const qint64 bad : {qint64(0), qint64(kRecords / 2)}) {
    // The fault is placed by byte offset, not by record: for record 1500 it is 1500 times the
    // record size.
    RecordFile::SetReadFaultForTests(bad * kCustomerLayout.size());
    const CompactResult brokenOne = list(TestThreads::Caller);
    const CompactResult brokenSeveral = list(TestThreads::Any);
    // Cleared before any check that can leave the test, because the setting is static and would
    // break the reads of later tests.
    RecordFile::SetReadFaultForTests(-1);
    EXPECT_FALSE(brokenOne.ok);
    EXPECT_FALSE(brokenSeveral.ok);
    std::vector<qint64> read = records(brokenSeveral);
    EXPECT_EQ(read, records(brokenOne)) << bad;
    // The list is in the order of the lines. Once the indices are sorted, the loop below can show
    // that they run 0, 1, 2 and so on without a gap, so what was kept is an unbroken start of the
    // file.
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read.empty(), bad == 0);
    for (std::size_t i = 0; i < read.size(); ++i) ASSERT_EQ(read[i], qint64(i)) << bad;
    if (!read.empty()) {
      // Only an upper bound is asked for: the list stops at a block's edge, which may lie well
      // before record 1500.
      EXPECT_LT(read.back(), bad);
    }
  }
}

TEST_F(SearchTest, AnArchiveThatCannotBeOpenedFails) {
  ASSERT_TRUE(QDir().mkdir(path()));  // a folder where the archive should be
  const ListResult result = CriteriaSearch(path(), kCustomerLayout, {}, line);
  // This is what sets a failure apart from an archive that was missing: both list nothing, but the
  // missing one is created and reports success.
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.entries.empty());
}

// Unlike a criterion, which ignores the case of A-Z and matches part of a field, FieldIs wants the
// whole text: "sì" and "Si" are both refused.
TEST_F(SearchTest, FieldIsComparesTheTrimmedFieldExactly) {
  AppendRecords(path(), {CustomerRecord({{"Cognome", "A"}, {"Ricontatta", "Sì"}}),
                         CustomerRecord({{"Cognome", "B"}, {"Ricontatta", "Sì"}}),
                         CustomerRecord({{"Cognome", "C"}, {"Ricontatta", "Si"}}),
                         CustomerRecord({{"Cognome", "D"}, {"Ricontatta", "No"}}),
                         CustomerRecord({{"Cognome", "E"}}),
                         CustomerRecord({{"Cognome", "F"}, {"Ricontatta", "sì"}})});
  const ListResult result =
      ListRecords(path(), line, FieldIs(kCustomerLayout, "Ricontatta", QStringLiteral("Sì")));
  ASSERT_TRUE(result.ok);
  Listed listed;
  for (const ListEntry& e : result.entries) listed.push_back(e.record);
  EXPECT_EQ(listed, (Listed{0, 1}));
}

// FindInList: each click gives the line then selected (0-based), starting with none selected.
struct FindCase {
  const char* what;
  QStringList lines;
  // The expected line of one click is also the selection the next click starts from, so the order
  // of the pairs matters.
  std::vector<std::pair<const char*, int>> clicks;  // text, selected after the click
};

TEST(FindInLines, ClickSequences) {
  const QStringList three = {"Abate Carlo", "Rossi Mario", "Verdi Ugo"};
  const QStringList six = {"uno", "Rossi", "tre", "quattro", "ROSSINI", "sei"};
  // For "ross" in the six lines: with nothing selected the search starts at the top and stops at
  // 1; the same text goes on from 2 and stops at "ROSSINI", 4; the third click tries 5, wraps
  // round and comes back to 1. When nothing matches, the selection stays, except that -1 becomes
  // 0.
  const FindCase cases[] = {
      {"only the second line holds the text", three, {{"ros", 1}, {"ros", 1}, {"ros", 1}}},
      {"lines 2 and 5 of 6: 2, 5, 2 again", six, {{"ross", 1}, {"ross", 4}, {"ross", 1}}},
      {"a new text starts again from the top",
       six,
       {{"sei", 5}, {"uno", 0}, {"ross", 1}, {"tre", 2}}},
      {"the first line is tested first for a new text", three, {{"abate", 0}, {"abate", 0}}},
      {"the text is lowered, the lines too", three, {{"VERDI", 2}, {"verdi", 2}}},
      {"nothing found: the first line becomes selected and stays",
       three,
       {{"bianchi", 0}, {"bianchi", 0}}},
      {"nothing found after a find: the selection stays", three, {{"verdi", 2}, {"xyz", 2}}},
      {"an empty text never matches", three, {{"", 0}, {"", 0}}},
      {"a trailing blank must be followed by the letters' blank",
       {"Rossi", "Rossi Mario"},
       {{"rossi ", 1}, {"rossi ", 1}}},
      {"the text is not trimmed", three, {{" ugo", 2}, {"ugo ", 2}}},
      {"one line", {"Rossi"}, {{"ross", 0}, {"ross", 0}, {"x", 0}}},
  };
  for (const FindCase& c : cases) {
    // Selection and remembered text start afresh for each case; text left from the case before
    // could make a first click go on instead of starting at the top.
    int selected = -1;
    QString remembered;
    int click = 0;
    for (const auto& [text, expected] : c.clicks) {
      selected = FindInLines(int(c.lines.size()), selected, QString::fromUtf8(text), remembered,
                             [&](int i) { return c.lines.at(i); });
      EXPECT_EQ(selected, expected) << c.what << ", click " << ++click;
      // The text is remembered in lower case and even when nothing was found. That is why "verdi"
      // after "VERDI" counts as the same text.
      EXPECT_EQ(remembered, QString::fromUtf8(text).toLower());
    }
  }
}

// Only the text is remembered, not the last line found: the search goes on from the selection
// passed in. From 2 it tries 3 and then finds 4.
TEST(FindInLines, TheSameTextGoesOnAfterALineChosenByHand) {
  const QStringList six = {"uno", "Rossi", "tre", "quattro", "ROSSINI", "sei"};
  QString remembered;
  auto lineAt = [&](int i) { return six.at(i); };
  EXPECT_EQ(FindInLines(6, -1, QStringLiteral("ross"), remembered, lineAt), 1);
  // The user selects "tre" and clicks again: the next one after it.
  EXPECT_EQ(FindInLines(6, 2, QStringLiteral("ross"), remembered, lineAt), 4);
  // Selects the last line: wraps to the first match.
  EXPECT_EQ(FindInLines(6, 5, QStringLiteral("ross"), remembered, lineAt), 1);
}

class PickTest : public SearchTest {
 protected:
  std::optional<PickedRecord> pick(const ListEntry& chosen) {
    return PickByListLine(path(), line, chosen);
  }
  // Gives the entry as the list showed it at this moment. Tests call it before they change the
  // archive, so that the entry they pick with is out of date.
  ListEntry listed(qint64 record) {
    const ListResult result = CriteriaSearch(path(), kCustomerLayout, {}, line);
    for (const ListEntry& e : result.entries)
      if (e.record == record) return e;
    ADD_FAILURE() << "record " << record << " not listed";
    return {};
  }
};

TEST_F(PickTest, EqualLinesGiveTheRecordThatWasChosen) {
  // Same name, phone, tax code, licence and notes: equal lines; the firm tells them apart.
  AppendRecords(path(),
                {CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ditta", "Prima"}}),
                 CustomerRecord({{"Cognome", "Bianchi"}}),
                 CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ditta", "Seconda"}})});
  const ListEntry first = listed(0), second = listed(2);
  // The test means something only if the two lines are equal; otherwise the text alone would
  // settle the pick.
  ASSERT_EQ(first.line, second.line);
  for (const ListEntry& chosen : {first, second}) {
    const std::optional<PickedRecord> picked = pick(chosen);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->index, chosen.record);
    // Records lie end to end, so record 2 starts at byte 6302. The pick must return the whole
    // stored record, not just the columns of the line.
    EXPECT_EQ(picked->bytes, ReadFileBytes(path()).mid(chosen.record * 3151, 3151));
  }
}

TEST_F(PickTest, ARecordChangedMeanwhileFallsBackToTheLastEqualRecord) {
  AppendRecords(path(),
                {CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ditta", "Prima"}}),
                 CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ditta", "Seconda"}}),
                 CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ditta", "Terza"}}),
                 CustomerRecord({{"Cognome", "Verdi"}})});
  // Taken before the overwrite below. Afterwards record 1 reads "Rossi Maria", while 0 and 2 still
  // read as the chosen line, and the later of them is expected.
  const ListEntry chosen = listed(1);
  // Another workstation changed the chosen customer: its line no longer reads the same.
  OverwriteRecord(path(), 1, CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Maria"}}));
  std::optional<PickedRecord> picked = pick(chosen);
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->index, 2);
  // A line kept with an index beyond the archive: the same scan.
  picked = pick({chosen.line, 99});
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->index, 2);
  // The lines are compared trimmed.
  picked = pick({chosen.line + QStringLiteral("   "), 99});
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->index, 2);
}

// The line "Rossi" fits neither the changed record at its own index nor "Verdi" in the scan that
// follows, so the pick is empty rather than the nearest record.
TEST_F(PickTest, NothingWhenNoRecordReadsAsTheChosenLine) {
  AppendRecords(path(),
                {CustomerRecord({{"Cognome", "Rossi"}}), CustomerRecord({{"Cognome", "Verdi"}})});
  const ListEntry chosen = listed(0);
  OverwriteRecord(path(), 0, CustomerRecord({{"Cognome", "Russo"}}));
  EXPECT_FALSE(pick(chosen));
}

// A failed open gives the same empty result as a line no record matches; the optional alone does
// not tell the two apart.
TEST_F(PickTest, AnArchiveThatCannotBeOpenedGivesNothing) {
  ASSERT_TRUE(QDir().mkdir(path()));
  EXPECT_FALSE(pick({QStringLiteral(" "), 0}));
}

}  // namespace
