// The numbering-start dialog on "Movira.ini".
#include <QDir>

#include "common/ini_file.h"
#include "common/ui/dialogs/frm_numerazione.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "dialog_test.h"
#include "support/files.h"

namespace {

const QString kQuotes = QStringLiteral("Numerazione Preventivi");

class NumberingTest : public DialogTest {
 protected:
  QString ini() const { return folder.file("Movira.ini"); }
  // Reads the file afresh on each call, so it sees what was written on disk, not what the dialog
  // holds.
  QString start(const QString& section) const { return IniFile(ini()).read(section, "Inizio"); }
  // Opens the dialog as an editor does, runs `act` while it is shown.
  void open(
      const QString& tag, std::function<void(TfrmNumerazione&)> act,
      const QString& caption = QStringLiteral(" Impostazione inizio numerazione preventivi")) {
    WhileShown<TfrmNumerazione>(desktop, std::move(act));
    OpenNumbering(nullptr, tag, caption);
  }
  // Types into the start field the way the user would: select all, type, leave with Enter.
  static void type(TfrmNumerazione& w, const char* keys) {
    // Selecting all makes the first key replace the text shown.
    w.txtInizio->setFocus();
    w.txtInizio->selectAll();
    // With no keys the loop below sends nothing, so Backspace has to delete the selected text.
    if (!*keys) QTest::keyClick(w.txtInizio, Qt::Key_Backspace);
    for (const char* c = keys; *c; ++c) QTest::keyClick(w.txtInizio, *c);
    QTest::keyClick(w.txtInizio, Qt::Key_Return);
  }
};

TEST_F(NumberingTest, ShowsTheStoredStartUnderTheCallersCaption) {
  ASSERT_TRUE(IniFile(ini()).write(kQuotes, "Inizio", "250"));
  QString shown, caption;
  bool focused = false;
  open("preventivi", [&](TfrmNumerazione& w) {
    shown = w.txtInizio->text();
    caption = w.windowTitle();
    focused = w.focusWidget() == w.txtInizio;
  });
  EXPECT_EQ(shown, "250");
  EXPECT_EQ(caption, " Impostazione inizio numerazione preventivi");
  EXPECT_TRUE(focused);
}

TEST_F(NumberingTest, MissingEmptyOrUnusableValueShowsOne) {
  // A stored start is taken from 0 to 99999; text, negative numbers and anything larger show "1".
  // The case without a value must come first, as the cases share one file and each later one
  // writes to it.
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "1"},
      {"", "1"},
      {"0", "0"},
      {"99999", "99999"},
      {"abc", "1"},
      {"1e308", "1"},
      {"-99999999999999999999", "1"},
      {"9223372036854775807", "1"},
      {"100000", "1"},
  };
  for (const auto& [stored, expected] : cases) {
    if (stored) {
      ASSERT_TRUE(IniFile(ini()).write(kQuotes, "Inizio", stored));
    }
    QString shown;
    open("preventivi", [&](TfrmNumerazione& w) { shown = w.txtInizio->text(); });
    EXPECT_EQ(shown, expected) << (stored ? stored : "<none>");
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(NumberingTest, LeavingTheFieldNormalisesItAndApplyWritesIt) {
  // Each result differs from the start stored by the case before, so Apply has a change to write
  // every time. Seven digits typed leave five, and an emptied field becomes 1.
  const std::pair<const char*, const char*> cases[] = {
      {"00012", "12"}, {"0", "0"}, {"", "1"}, {"7a-b", "7"}, {"1234567", "12345"},
  };
  for (const auto& [typed, written] : cases) {
    QString shown;
    bool onApply = false;
    open("preventivi", [&](TfrmNumerazione& w) {
      type(w, typed);
      shown = w.txtInizio->text();
      onApply = w.focusWidget() == w.btnApplica;
      // Enter has by now moved the focus to the Apply button; the window must still wait for a
      // separate press.
      EXPECT_TRUE(w.isVisible()) << "Enter must not apply";
      Press(&w, "btnApplica");
      EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(shown, written) << typed;
    EXPECT_TRUE(onApply) << typed;
    EXPECT_EQ(start(kQuotes), written) << typed;
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(NumberingTest, ApplyNormalisesAFieldStillBeingEdited) {
  // Pasted texts are not filtered key by key: only a start the editors take is written.
  const std::pair<const char*, const char*> cases[] = {
      {"0042", "42"}, {"1e9", "1"}, {"-5", "1"}, {"9,5", "10"}};
  for (const auto& [pasted, written] : cases) {
    open("preventivi", [&](TfrmNumerazione& w) {
      w.txtInizio->setText(pasted);
      Press(&w, "btnApplica");
    });
    EXPECT_EQ(start(kQuotes), written) << pasted;
  }
}

// Only a start changed in the dialog is written, onto the file as it stands: one that another
// desk wrote while the dialog showed the old start stays. A start the editors refuse is no
// start: the "1" shown in its place is written when confirmed, so the editors take it again.
TEST_F(NumberingTest, ApplyWritesTheStartOnlyWhenItChangedFromTheStartShown) {
  // The comparison is with the start shown, not with the stored text: "007" is shown as 7, so
  // typing 7 changes nothing and the other desk's 500 stays. With no start stored, 1 is shown and
  // typing 1 again keeps the 500 too. Typing 300 over 250 is a change and replaces the 500.
  const struct {
    const char* stored;
    const char* meanwhile;  // written by another desk while the dialog is open
    const char* typed;      // nullptr: confirmed as shown
    const char* after;
  } cases[] = {
      {"250", "500", nullptr, "500"}, {nullptr, "500", "1", "500"},
      {"007", "500", "7", "500"},     {"250", "500", "300", "300"},
      {"abc", nullptr, nullptr, "1"}, {"100000", nullptr, nullptr, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "<none>");
    // Each case starts without a file; otherwise the start left by the case before would be read
    // where none is meant to exist.
    QFile::remove(ini());
    if (c.stored) {
      ASSERT_TRUE(IniFile(ini()).write(kQuotes, "Inizio", c.stored));
    }
    open("preventivi", [&](TfrmNumerazione& w) {
      if (c.meanwhile) {
        // Written while the dialog is shown, so after it has read the start it displays.
        ASSERT_TRUE(IniFile(ini()).write(kQuotes, "Inizio", c.meanwhile));
      }
      if (c.typed) type(w, c.typed);
      Press(&w, "btnApplica");
    });
    EXPECT_EQ(start(kQuotes), c.after);
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(NumberingTest, EachTagWritesItsOwnSection) {
  const std::pair<const char*, const char*> tags[] = {
      {"preventivi", "Numerazione Preventivi"},
      {"ddt", "Numerazione Documenti di Trasporto"},
      {" contrattinsc ", "Numerazione Contratti NSC"},
  };
  // Raised before each use, giving 11, 12 and 13: distinct values show up a tag that writes into
  // another's section.
  int value = 10;
  for (const auto& [tag, section] : tags) {
    const QString typed = QString::number(++value);
    open(tag, [&](TfrmNumerazione& w) {
      // The temporary byte array lives until the end of the whole call, so the pointer stays valid
      // while the keys are typed.
      type(w, typed.toLatin1().constData());
      Press(&w, "btnApplica");
    });
    EXPECT_EQ(start(section), typed) << tag;
  }
  // The first section must still hold its own value after the other two have been written.
  EXPECT_EQ(start("Numerazione Preventivi"), "11");
}

TEST_F(NumberingTest, CancelAndUnknownTagsLeaveTheFileUntouched) {
  ASSERT_TRUE(IniFile(ini()).write(kQuotes, "Inizio", "250"));
  const QByteArray before = ReadFileBytes(ini());

  open("preventivi", [&](TfrmNumerazione& w) {
    type(w, "999");
    Press(&w, "btnAnnulla");
    EXPECT_FALSE(w.isVisible());
  });
  // Tags are case-sensitive: "Preventivi" is unknown and shows 1, not the 250 stored for
  // "preventivi". Apply then closes the window without writing or reporting anything.
  for (const char* tag : {"Preventivi", "clienti", ""}) {
    QString shown;
    open(tag, [&](TfrmNumerazione& w) {
      shown = w.txtInizio->text();
      type(w, "999");
      Press(&w, "btnApplica");
      EXPECT_FALSE(w.isVisible()) << tag;
    });
    EXPECT_EQ(shown, "1") << tag;
  }
  // Covers the cancelled edit and the three unknown tags together, as the file is not restored in
  // between.
  EXPECT_EQ(ReadFileBytes(ini()), before);
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(NumberingTest, AFailedWriteIsReportedAndTheDialogStaysOpen) {
  // A folder under the file's name makes the write fail.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Movira.ini"));
  bool open_ = false;
  open("ddt", [&](TfrmNumerazione& w) {
    type(w, "5");
    Press(&w, "btnApplica");
    open_ = w.isVisible();
  });
  // Unlike the logo's window, this one stays open after a failed save, with the error shown once.
  EXPECT_TRUE(open_);
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_TRUE(desktop.messages[0].text.startsWith("Attenzione: non è stato possibile salvare"));
}

}  // namespace
