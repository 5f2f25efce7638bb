#pragma once
// What every finder does when its editor opens it with the editor's caller tag: the search, its
// count and its failures (an archive not read to its end, a missing one that another desk
// holds), the find tool over the lines, and the pick that loads the chosen record (of two with
// equal lines, the one clicked) into the editor at its position.
// A family instantiates it with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Customers, FinderSuite, CustomerFinderTraits);
// where the traits give, besides those of EditorListTest:
//   using Finder = ...;                                      // the finder window's class
//   static constexpr const char* kKeyComponent;  // the editor component of a field in the line
//   static constexpr const char* kOtherComponent;  // that of a field left out of the line
//   static QByteArray Record(const char* key, const char* other);  // a record a save accepts
// and, optionally:
//   static constexpr const char* kCountText;  // the count's wording, %1 the number, when the
//                                             // finder's is not "Il presente riepilogo ..."
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "common/ui/record_editor.h"
#include "common/ui/result_list_window.h"
#include "support/archive_faults.h"
#include "support/editor_lists.h"
#include "support/held_archive.h"

template <class Traits>
class FinderSuite : public EditorListTest<Traits> {
 protected:
  using Finder = typename Traits::Finder;
  void runFinder(const std::function<void(Finder&)>& act) {
    this->template run<Finder>("cmdTrova", act);
  }
  static QString Count(int n) {
    if constexpr (requires { Traits::kCountText; })
      return QString::fromUtf8(Traits::kCountText).arg(n);
    else
      return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(n);
  }
};

TYPED_TEST_SUITE_P(FinderSuite);

TYPED_TEST_P(FinderSuite, ASearchWithoutCriteriaListsEveryRecordAndCountsThem) {
  this->append({TypeParam::Record("Rossi", "Uno"), TypeParam::Record("Bianchi", "Due"),
                TypeParam::Record("Verdi", "Tre")});
  QStringList lines;
  QString count;
  this->runFinder([&](typename TypeParam::Finder& f) {
    Search(f);
    EXPECT_TRUE(Part(f, "panContainer")->isVisible());
    lines = Lines(f);
    count = Part<QLabel>(f, "lblTrovate")->text();
  });
  EXPECT_EQ(count, this->Count(3));
  ASSERT_EQ(lines.size(), 3);
  for (const char* key : {"Rossi", "Bianchi", "Verdi"})
    EXPECT_EQ(lines.filter(QString::fromUtf8(key)).size(), 1) << key;
  EXPECT_TRUE(this->desktop.messages.isEmpty()) << this->messageTexts().join(" | ").toStdString();
}

TYPED_TEST_P(FinderSuite, AnArchiveNotReadToItsEndShowsTheAccessErrorAndKeepsTheCriteria) {
  for (const ArchiveFault& fault : kArchiveFaults) {
    SCOPED_TRACE(fault.name);
    const ArchiveFaultCase archive(
        fault, this->archivePath(), TypeParam::kRecordSize,
        [](const QString& key) { return TypeParam::Record(key.toUtf8().constData(), "Altro"); });
    this->desktop.messages.clear();
    QStringList lines;
    this->runFinder([&](typename TypeParam::Finder& f) {
      archive.arm();
      Search(f);
      archive.disarm();
      // No count: the list of what was read stays behind the criteria.
      EXPECT_TRUE(Part(f, "panAvvio")->isVisible());
      EXPECT_FALSE(Part(f, "panContainer")->isVisible());
      lines = Lines(f);
      EXPECT_TRUE(f.isVisible());
    });
    archive.expectLinesReadBefore(lines);
    ASSERT_EQ(this->desktop.messages.size(), 1);
    EXPECT_EQ(this->desktop.messages[0].kind, BoxKind::Plain);
    EXPECT_EQ(this->desktop.messages[0].text, ArchiveAccessError);
    archive.expectArchiveUntouched();
  }
}

// A missing archive is made under its lock: while another desk holds it past the wait, the
// search says that the archive is in use, with the busy pointer while it waits, and makes
// nothing.
TYPED_TEST_P(FinderSuite, ASearchOfAMissingArchiveThatAnotherDeskHoldsSaysItIsInUse) {
  QFile::remove(this->archivePath());
  this->desktop.messages.clear();
  HeldByAnotherDesk other(this->archivePath());
  QStringList lines;
  this->runFinder([&](typename TypeParam::Finder& f) {
    Search(f);
    EXPECT_TRUE(Part(f, "panAvvio")->isVisible());
    lines = Lines(f);
  });
  EXPECT_TRUE(lines.isEmpty());
  other.expectToldInUse(this->desktop.messages, BoxKind::Plain);
  EXPECT_FALSE(QFile::exists(this->archivePath()));
}

TYPED_TEST_P(FinderSuite, OfTwoEqualLinesTheDoubleClickedOneIsLoadedAndASaveOverwritesIt) {
  this->append({TypeParam::Record("Rossi", "Prima"), TypeParam::Record("Bianchi", "Altra"),
                TypeParam::Record("Rossi", "Seconda")});
  const QByteArray before = this->archive();
  const struct {
    const char* other;
    int record;
  } chosen[] = {{"Prima", 0}, {"Seconda", 2}, {"Prima", 0}};
  for (const auto& c : chosen) {
    SCOPED_TRACE(c.other);
    this->click("cmdNuovo");
    this->runFinder([&](typename TypeParam::Finder& f) {
      Search(f);
      const QStringList lines = Lines(f);
      QList<int> rossi;
      for (int row = 0; row < lines.size(); ++row)
        if (lines[row].contains("Rossi")) rossi << row;
      ASSERT_EQ(rossi.size(), 2);
      ASSERT_EQ(lines[rossi[0]], lines[rossi[1]]);
      // Equal lines keep the order of their records.
      DoubleClick(f, rossi[c.record == 0 ? 0 : 1]);
      EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(this->text(TypeParam::kOtherComponent), c.other);
    EXPECT_EQ(this->text(TypeParam::kKeyComponent), "Rossi");
    EXPECT_EQ(this->position(), QString::number(c.record + 1));
  }

  // The editor stands on the record picked last: a save overwrites it alone.
  this->desktop.messages.clear();
  this->set(TypeParam::kOtherComponent, "Cambiata");
  this->click("cmdSalva");
  EXPECT_EQ(this->position(), "1");
  EXPECT_EQ(this->messageTexts(), QStringList{OverwriteNotice});
  ExpectOnlyRecordReplaced(before, this->archive(), TypeParam::kRecordSize, 0);
  EXPECT_TRUE(this->record(0).contains("Cambiata"));
  EXPECT_FALSE(this->record(2).contains("Cambiata"));
}

TYPED_TEST_P(FinderSuite, TrovaCyclesThroughTheMatchingLines) {
  this->append({TypeParam::Record("Rossi", "Uno"), TypeParam::Record("Bianchi", "Due"),
                TypeParam::Record("ROSSINI", "Tre"), TypeParam::Record("Verdi", "Quattro")});
  this->runFinder([&](typename TypeParam::Finder& f) {
    Search(f);
    const QStringList lines = Lines(f);
    ASSERT_EQ(lines.size(), 4);
    QList<int> rossi;
    int verdi = -1;
    for (int row = 0; row < lines.size(); ++row) {
      if (lines[row].contains("rossi", Qt::CaseInsensitive)) rossi << row;
      if (lines[row].contains("Verdi")) verdi = row;
    }
    ASSERT_EQ(rossi.size(), 2);
    auto find = [&](const char* text) {
      f.txtTrova()->setText(QString::fromUtf8(text));
      Press(f, "btnTrova");
      return SelectedLine(f.list());
    };
    // From the top, case aside, round to the first again; a text found nowhere keeps the line.
    EXPECT_EQ(find("rossi"), rossi[0]);
    EXPECT_EQ(find("rossi"), rossi[1]);
    EXPECT_EQ(find("rossi"), rossi[0]);
    EXPECT_EQ(find("verdi"), verdi);
    EXPECT_EQ(find("nessuno"), verdi);
    EXPECT_EQ(find("ROSSI"), rossi[0]);
  });
  EXPECT_TRUE(this->desktop.messages.isEmpty()) << this->messageTexts().join(" | ").toStdString();
}

TYPED_TEST_P(FinderSuite, TrovaOnAnEmptyListSaysThereIsNothingToSearch) {
  QString count;
  this->runFinder([&](typename TypeParam::Finder& f) {
    Search(f);
    count = Part<QLabel>(f, "lblTrovate")->text();
    EXPECT_TRUE(Lines(f).isEmpty());
    f.txtTrova()->setText("rossi");
    Press(f, "btnTrova");
  });
  EXPECT_EQ(count, this->Count(0));
  ASSERT_EQ(this->desktop.messages.size(), 1);
  EXPECT_EQ(this->desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(this->desktop.messages[0].text,
            "Ricerca non applicabile: la lista non contiene nessuna voce.");
  EXPECT_EQ(this->archive(), QByteArray());
}

REGISTER_TYPED_TEST_SUITE_P(FinderSuite, ASearchWithoutCriteriaListsEveryRecordAndCountsThem,
                            AnArchiveNotReadToItsEndShowsTheAccessErrorAndKeepsTheCriteria,
                            ASearchOfAMissingArchiveThatAnotherDeskHoldsSaysItIsInUse,
                            OfTwoEqualLinesTheDoubleClickedOneIsLoadedAndASaveOverwritesIt,
                            TrovaCyclesThroughTheMatchingLines,
                            TrovaOnAnEmptyListSaysThereIsNothingToSearch);
