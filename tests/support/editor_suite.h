#pragma once
// The commands every archive editor shares, run against any editor window through a small
// traits struct: navigation at both ends and on an empty archive, save (append, then
// overwrite), duplicate, an archive that cannot be opened, a lock held by another desk past the
// wait, a record another desk saved since the card was loaded, and texts of two lines pasted
// into every field.
// A family instantiates it with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Customers, EditorSuite, CustomerEditorTraits);
// where the traits give:
//   static constexpr const char* kWindow, kArchive;  // window name; archive in the folder
//   static constexpr int kRecordSize;
//   static constexpr const RecordLayout* kLayout;    // the archive's records
//   static constexpr const char* kKeyField;          // a field that tells cards apart
//   static constexpr bool kDuplicates;               // the editor has "Duplica"
//   static AccessErrorBoxes Boxes();                 // the box of the access error per command
//   static QString AppendNotice();
//   static void Open(const CardDriver&);             // after the window shows (a year to open)
//   static void Fill(const CardDriver&, const QString& key);  // a card a save accepts
#include <QAbstractSpinBox>
#include <QDir>
#include <QFile>
#include <functional>
#include <string>

#include "common/archive_lock.h"
#include "common/record_file.h"
#include "common/ui/archive_editor_frame.h"
#include "common/ui/record_editor.h"
#include "support/editor_window.h"
#include "support/held_archive.h"
#include "support/paste.h"

// What a traits struct may do to the window: set a component's text, click a command.
struct CardDriver {
  std::function<void(const QString& name, const QString& value)> set;
  std::function<void(const QString& name)> click;
};

template <class Traits>
class EditorSuite : public EditorWindowTest {
 protected:
  EditorSuite() : EditorWindowTest(Traits::kWindow, Traits::kArchive, Traits::kRecordSize) {}

  void SetUp() override {
    EditorWindowTest::SetUp();
    Traits::Open(driver());
    desktop.messages.clear();
  }

  CardDriver driver() {
    return {[this](const QString& n, const QString& v) { set(n, v); },
            [this](const QString& n) { click(n); }};
  }
  void fill(const QString& keyValue) { Traits::Fill(driver(), keyValue); }
  QString key() { return text(Traits::kKeyField); }
  QString saveNew(const QString& keyValue) {
    click("cmdNuovo");
    fill(keyValue);
    click("cmdSalva");
    return position();
  }
  void threeCards() {
    for (const char* k : {"PRIMA", "SECONDA", "TERZA"}) saveNew(k);
    desktop.messages.clear();
  }
  void expectOnly(BoxKind kind, const QString& message) {
    ASSERT_EQ(desktop.messages.size(), 1) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(desktop.messages[0].kind, kind);
    EXPECT_EQ(desktop.messages[0].text, message);
  }
  qint64 recordCount() const { return archive().size() / Traits::kRecordSize; }
};

TYPED_TEST_SUITE_P(EditorSuite);

TYPED_TEST_P(EditorSuite, NavigationOnAMissingArchiveCreatesItEmptyAndSaysSo) {
  for (const char* command : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    SCOPED_TRACE(command);
    QFile::remove(this->archivePath());
    this->desktop.messages.clear();
    this->set(TypeParam::kKeyField, "SCRITTO A MANO");
    this->click(command);
    EXPECT_TRUE(QFile::exists(this->archivePath()));
    EXPECT_EQ(this->archive(), QByteArray());
    this->expectOnly(BoxKind::Info, EmptyArchiveNotice);
    EXPECT_EQ(this->position(), "");
    EXPECT_EQ(this->key(), "SCRITTO A MANO");
  }
}

TYPED_TEST_P(EditorSuite, NavigationMovesWithinTheArchiveAndStopsSilentlyAtTheEnds) {
  this->threeCards();
  const char* keys[] = {"PRIMA", "SECONDA", "TERZA"};
  const struct {
    const char* from;  // "" for an unsaved card
    const char* command;
    int to;
  } steps[] = {
      {"", "cmdPrimo", 1},   {"", "cmdUltimo", 3},    {"", "cmdAvanti", 1},
      {"1", "cmdAvanti", 2}, {"3", "cmdIndietro", 2}, {"2", "cmdPrimo", 1},
      {"2", "cmdUltimo", 3}, {"1", "cmdIndietro", 1}, {"3", "cmdAvanti", 3},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.from) + " " + s.command);
    this->click("cmdNuovo");
    if (*s.from) {
      this->set("lblPosizione", s.from);
      this->set(TypeParam::kKeyField, keys[QString(s.from).toInt() - 1]);
    }
    this->desktop.messages.clear();
    this->click(s.command);
    EXPECT_EQ(this->position(), QString::number(s.to));
    EXPECT_EQ(this->key(), keys[s.to - 1]);
    EXPECT_TRUE(this->desktop.messages.isEmpty()) << this->messageTexts().join(" | ").toStdString();
  }
  EXPECT_EQ(this->recordCount(), 3);  // navigation never writes
}

TYPED_TEST_P(EditorSuite, SavingANewCardTwiceAppendsOnceThenOverwritesOnlyItsRecord) {
  this->threeCards();
  const QByteArray before = this->archive();
  EXPECT_EQ(this->saveNew("QUARTA"), "4");
  this->set(TypeParam::kKeyField, "QUARTA BIS");
  this->click("cmdSalva");
  EXPECT_EQ(this->position(), "4");
  EXPECT_EQ(this->messageTexts(), (QStringList{TypeParam::AppendNotice(), OverwriteNotice}));
  for (const RecordedMessage& m : this->desktop.messages) EXPECT_EQ(m.kind, BoxKind::Info);
  ASSERT_EQ(this->recordCount(), 4);
  EXPECT_EQ(this->archive().left(before.size()), before);
  EXPECT_TRUE(this->record(3).contains("QUARTA BIS"));

  // An overwrite in the middle changes that record alone.
  const QByteArray four = this->archive();
  this->click("cmdPrimo");
  this->click("cmdAvanti");
  this->set(TypeParam::kKeyField, "SECONDA BIS");
  this->click("cmdSalva");
  EXPECT_EQ(this->position(), "2");
  const QByteArray after = this->archive();
  const int size = TypeParam::kRecordSize;
  EXPECT_EQ(after.left(size), four.left(size));
  EXPECT_EQ(after.mid(2 * size), four.mid(2 * size));
  EXPECT_TRUE(this->record(1).contains("SECONDA BIS"));
}

TYPED_TEST_P(EditorSuite, DuplicateSavesACopyAndIsRefusedForAnUnsavedCard) {
  if (!TypeParam::kDuplicates) GTEST_SKIP() << "this editor has no duplicate command";
  this->fill("ORIGINALE");
  this->click("cmdDuplica");
  this->expectOnly(BoxKind::Warning, DuplicateRefused);
  EXPECT_FALSE(QFile::exists(this->archivePath()) && this->recordCount() > 0);

  this->click("cmdSalva");
  this->desktop.messages.clear();
  this->click("cmdDuplica");
  this->expectOnly(BoxKind::Info, DuplicateReady);
  EXPECT_EQ(this->position(), "");
  EXPECT_EQ(this->key(), "ORIGINALE");
  this->click("cmdSalva");
  EXPECT_EQ(this->position(), "2") << this->messageTexts().join(" | ").toStdString();
  ASSERT_EQ(this->recordCount(), 2);
  EXPECT_TRUE(this->record(1).contains("ORIGINALE"));
}

TYPED_TEST_P(EditorSuite, AnArchiveThatCannotBeOpenedShowsTheAccessErrorAndWritesNothing) {
  // Opening a year may have made its file already.
  QFile::remove(this->archivePath());
  ASSERT_TRUE(QDir().mkpath(this->archivePath()));
  const AccessErrorBoxes boxes = TypeParam::Boxes();
  const struct {
    const char* command;
    BoxKind box;
  } cases[] = {{"cmdPrimo", boxes.first},
               {"cmdIndietro", boxes.previous},
               {"cmdAvanti", boxes.next},
               {"cmdUltimo", boxes.last},
               {"cmdSalva", boxes.save}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // A new card that proposes a number counts the archive: it may say so too.
    this->click("cmdNuovo");
    this->set("lblPosizione", "");
    this->desktop.messages.clear();
    this->fill("INTATTA");
    this->click(c.command);
    this->expectOnly(c.box, ArchiveAccessError);
    EXPECT_EQ(this->position(), "");
    EXPECT_EQ(this->key(), "INTATTA");
  }
  EXPECT_TRUE(QDir(this->archivePath()).isEmpty());
}

// Another desk holds the archive past the wait: the pointer shows busy while the save waits,
// the user is told that the archive is in use (not that the folder cannot be written), the card
// stays as typed, and the same save once that desk is done stores it, once.
TYPED_TEST_P(EditorSuite, ASaveAgainstAnotherDesksLockSaysTheArchiveIsInUseAndKeepsTheCard) {
  this->threeCards();
  const struct {
    const char* position;  // "" for a new card
    int stored;            // the record the save again writes
    QString notice;
  } cases[] = {{"", 3, TypeParam::AppendNotice()}, {"2", 1, OverwriteNotice}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    const QByteArray before = this->archive();
    HeldByAnotherDesk other(this->archivePath());
    if (!*c.position) this->click("cmdNuovo");
    this->fill("BLOCCATA");
    this->set("lblPosizione", c.position);
    this->desktop.messages.clear();
    this->click("cmdSalva");
    other.expectToldInUse(this->desktop.messages, TypeParam::Boxes().save);
    EXPECT_EQ(this->position(), c.position);
    EXPECT_EQ(this->key(), "BLOCCATA");
    EXPECT_EQ(this->archive(), before);

    other.release();
    this->desktop.messages.clear();
    this->click("cmdSalva");
    this->expectOnly(BoxKind::Info, c.notice);
    EXPECT_EQ(this->position(), QString::number(c.stored + 1));
    ASSERT_EQ(this->recordCount(), 4);
    EXPECT_TRUE(this->record(c.stored).contains("BLOCCATA"));
    const int size = TypeParam::kRecordSize;
    EXPECT_EQ(this->archive().left(c.stored * size), before.left(c.stored * size));
    EXPECT_EQ(this->archive().mid((c.stored + 1) * size), before.mid((c.stored + 1) * size));
  }
}

// A card whose record another desk (or window) saved since this window loaded it: the save
// asks, with the archive's lock free; No shows the stored version and writes nothing, Yes
// overwrites only the version it was asked about. Nothing else changed: no question.
TYPED_TEST_P(EditorSuite, ACardChangedInTheArchiveSinceItWasLoadedIsOverwrittenOnlyAfterAYes) {
  this->threeCards();
  const QByteArray first = this->record(0);
  const QByteArray third = this->record(2);
  const auto otherDesk = [this](const QByteArray& bytes) {
    RecordFile file(this->archivePath(), TypeParam::kRecordSize);
    ASSERT_TRUE(file.open() && file.seek(1) && file.write(bytes));
  };
  const auto loadSecond = [this](bool byFinder) {
    if (byFinder) {
      LoadIntoArchiveEditor(this->editorWindow, this->record(1), 1);
    } else {
      this->click("cmdPrimo");
      this->click("cmdAvanti");
    }
    ASSERT_EQ(this->position(), "2");
  };
  for (bool byFinder : {false, true}) {
    SCOPED_TRACE(byFinder ? "found by another window" : "reached by the arrows");
    loadSecond(byFinder);
    this->set(TypeParam::kKeyField, "SECONDA MIA");
    this->desktop.messages.clear();
    this->click("cmdSalva");
    this->expectOnly(BoxKind::Info, OverwriteNotice);
    EXPECT_TRUE(this->record(1).contains("SECONDA MIA"));

    loadSecond(byFinder);
    const QByteArray others = byFinder ? third : first;
    otherDesk(others);
    this->set(TypeParam::kKeyField, "SECONDA NOSTRA");
    this->desktop.messages.clear();
    this->desktop.answers = {BoxAnswer::No};
    this->click("cmdSalva");
    this->expectOnly(BoxKind::Confirm, ChangedSinceOpenedQuestion);
    EXPECT_EQ(this->record(1), others);
    EXPECT_EQ(this->key(), byFinder ? "TERZA" : "PRIMA");
    EXPECT_EQ(this->position(), "2");
    EXPECT_EQ(this->recordCount(), 3);
  }

  // The version shown now is the one the next save replaces, without a question.
  this->set(TypeParam::kKeyField, "SECONDA MIA");
  this->desktop.messages.clear();
  this->click("cmdSalva");
  this->expectOnly(BoxKind::Info, OverwriteNotice);

  // Changed again, and once more while the user is asked: the lock is free while asking, and
  // each version is asked about before Yes overwrites it.
  otherDesk(first);
  int asked = 0;
  this->desktop.onQuestion = [&](const RecordedMessage&) {
    ArchiveLock lock(this->archivePath());
    EXPECT_TRUE(lock.acquire()) << "asked while holding the archive's lock";
    lock.release();
    if (++asked == 1) otherDesk(third);
  };
  this->set(TypeParam::kKeyField, "SECONDA NOSTRA");
  this->desktop.messages.clear();
  this->click("cmdSalva");
  this->desktop.onQuestion = {};
  EXPECT_EQ(this->messageTexts(),
            (QStringList{ChangedSinceOpenedQuestion, ChangedSinceOpenedQuestion, OverwriteNotice}));
  EXPECT_EQ(this->record(0), first);
  EXPECT_TRUE(this->record(1).contains("SECONDA NOSTRA"));
  EXPECT_EQ(this->record(2), third);
  EXPECT_EQ(this->key(), "SECONDA NOSTRA");
}

// Two lines pasted with the menu into every one-line field of a card a save accepts (the
// field's own text, or a figure where it is empty, which the number fields take too, then a
// line break and a second line): the saved record holds no line break in any field, and nothing
// of the second lines.
TYPED_TEST_P(EditorSuite, TwoLinesPastedIntoEveryFieldLeaveNoLineBreakInTheRecord) {
  this->click("cmdNuovo");
  this->fill("PRIMA");
  int pasted = 0;
  for (QLineEdit* edit : this->editorWindow->template findChildren<QLineEdit*>()) {
    // A calendar's year is a spin box, with a menu of its own.
    if (edit->window() != this->editorWindow || edit->isReadOnly() || !edit->isEnabled() ||
        qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
      continue;
    const QString first = edit->text().isEmpty() ? QStringLiteral("1") : edit->text();
    edit->selectAll();
    ASSERT_TRUE(PasteWithMenu(edit, first + QStringLiteral("\r\nRossi")))
        << edit->objectName().toStdString();
    ++pasted;
  }
  EXPECT_GE(pasted, 8);
  this->desktop.messages.clear();
  this->click("cmdSalva");
  ASSERT_EQ(this->recordCount(), 1) << this->messageTexts().join(" | ").toStdString();
  const RecordLayout& layout = *TypeParam::kLayout;
  const QByteArray record = this->record(0);
  for (int i = 0; i < layout.fieldCount(); ++i) {
    const int at = layout.offset(i);
    const QByteArray text = record.mid(at + 1, quint8(record[at]));
    EXPECT_FALSE(text.contains('\n') || text.contains('\r'))
        << layout.field(i).name << ": " << text.toStdString();
  }
  EXPECT_FALSE(record.contains("Rossi"));
}

REGISTER_TYPED_TEST_SUITE_P(EditorSuite, NavigationOnAMissingArchiveCreatesItEmptyAndSaysSo,
                            NavigationMovesWithinTheArchiveAndStopsSilentlyAtTheEnds,
                            SavingANewCardTwiceAppendsOnceThenOverwritesOnlyItsRecord,
                            DuplicateSavesACopyAndIsRefusedForAnUnsavedCard,
                            AnArchiveThatCannotBeOpenedShowsTheAccessErrorAndWritesNothing,
                            ASaveAgainstAnotherDesksLockSaysTheArchiveIsInUseAndKeepsTheCard,
                            ACardChangedInTheArchiveSinceItWasLoadedIsOverwrittenOnlyAfterAYes,
                            TwoLinesPastedIntoEveryFieldLeaveNoLineBreakInTheRecord);

// Fields that refuse the forbidden characters keep the euro sign, and a save stores it as the
// code page's byte 0x80; the control character U+0080 is the one the set refuses. The traits
// also give kEuroField and ShowEuroField (what brings that field into view).
template <class Traits>
class EuroSignSuite : public EditorSuite<Traits> {};

TYPED_TEST_SUITE_P(EuroSignSuite);

TYPED_TEST_P(EuroSignSuite, TheEuroSignTypedIsKeptAndSavedAsByte0x80) {
  const QString field = QString::fromUtf8(TypeParam::kEuroField);
  this->click("cmdNuovo");
  this->fill("EURO");
  TypeParam::ShowEuroField(this->driver());
  this->focusEmpty(field);
  this->type(QStringLiteral("10 €") + QChar(0x80) + QStringLiteral(" l'ora"));
  EXPECT_EQ(this->text(field), QStringLiteral("10 € l'ora"));
  this->click("cmdSalva");
  EXPECT_EQ(this->position(), "1") << this->messageTexts().join(" | ").toStdString();
  EXPECT_TRUE(this->record(0).contains(QByteArray("10 \x80 l'ora")));
  EXPECT_FALSE(this->record(0).contains('?'));
}

REGISTER_TYPED_TEST_SUITE_P(EuroSignSuite, TheEuroSignTypedIsKeptAndSavedAsByte0x80);
// Only the editors with such a field run it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EuroSignSuite);
