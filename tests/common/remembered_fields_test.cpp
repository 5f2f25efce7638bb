// The header fields that the editors remember in "Movira.ini", when desks sharing the program's
// folder change them meanwhile: a window writes back only the keys that changed in it.
#include "common/ui/remembered_fields.h"

#include <QDir>
#include <QLineEdit>

#include "common/ini_file.h"
#include "support/files.h"
#include "support/window_set_fixture.h"

namespace {

struct HeaderWindow {
  const char* window;
  const char* section;
  RememberedField changed;  // the key the test changes in the window
  RememberedField sibling;  // a key of the same section that it leaves alone
};

const HeaderWindow kWindows[] = {
    {"frmPreventivi", "Ditta Emittente", {"Aliquota Iva", "txtPercIva"}, {"Nome", "txtDitta"}},
    {"frmDDT", "Ditta Emittente", {"Iban", "txtIban"}, {"Nome", "txtDitta"}},
    {"frmContrattiNSC", "Contratti NSC", {"Foro", "txtForo"}, {"Ditta", "txtDitta"}},
    {"frmMulte", "Multe", {"Luogo", "txtLuogo"}, {"Ditta", "txtDitta"}},
};

class RememberedFieldsTest : public WindowSetTest {
 protected:
  QString iniPath() const { return folder.file("Movira.ini"); }
  QByteArray ini() const { return ReadFileBytes(iniPath()); }
  // What another desk does: its own write of the settings file.
  void otherDeskWrites(const char* section, const char* key, const char* value) {
    ASSERT_TRUE(IniFile(iniPath()).write(QString::fromUtf8(section), QString::fromUtf8(key),
                                         QString::fromUtf8(value)));
  }
  QWidget* show(const HeaderWindow& h) {
    QWidget* w = window(h.window);
    w->show();
    QApplication::processEvents();
    return w;
  }
  void close(QWidget* w) {
    w->close();
    QApplication::processEvents();
    window("frmAvvio")->hide();
  }
  QString shown(const HeaderWindow& h, const RememberedField& field) {
    auto* edit = component<QLineEdit>(h.window, field.component);
    return edit ? edit->text() : QString();
  }
  void type(const HeaderWindow& h, const RememberedField& field, const QString& value) {
    if (auto* edit = component<QLineEdit>(h.window, field.component)) edit->setText(value);
  }
};

TEST_F(RememberedFieldsTest, AWindowThatChangedNothingWritesNothing) {
  for (const HeaderWindow& h : kWindows) {
    SCOPED_TRACE(h.window);
    QFile::remove(iniPath());
    otherDeskWrites(h.section, h.sibling.key, "VECCHIA DITTA");
    otherDeskWrites(h.section, h.changed.key, "vecchio");
    QWidget* w = show(h);
    EXPECT_EQ(shown(h, h.sibling), "VECCHIA DITTA");
    otherDeskWrites(h.section, h.sibling.key, "NUOVA DITTA");
    otherDeskWrites(h.section, h.changed.key, "nuovo");
    const QByteArray before = ini();
    close(w);
    EXPECT_EQ(ini(), before);
    EXPECT_TRUE(desktop.messages.isEmpty());

    // Nor does it make a settings file that is not there.
    QFile::remove(iniPath());
    close(show(h));
    EXPECT_FALSE(QFile::exists(iniPath()));
  }
}

TEST_F(RememberedFieldsTest, AChangedKeyIsWrittenAndOneLeftAloneKeepsAnotherDesksValue) {
  for (const HeaderWindow& h : kWindows) {
    SCOPED_TRACE(h.window);
    QFile::remove(iniPath());
    otherDeskWrites(h.section, h.sibling.key, "VECCHIA DITTA");
    QWidget* w = show(h);
    otherDeskWrites(h.section, h.sibling.key, "ALTRA DITTA");
    type(h, h.changed, "  10  ");
    close(w);
    const IniFile settings(iniPath());
    EXPECT_EQ(settings.read(h.section, h.changed.key), "10");
    EXPECT_EQ(settings.read(h.section, h.sibling.key), "ALTRA DITTA");
    EXPECT_TRUE(desktop.messages.isEmpty());
  }
}

// A settings file edited by hand with a Linux editor: lines ending in a line feed alone, the
// last one with no end at all. A window that changed nothing leaves it as it is.
TEST_F(RememberedFieldsTest, AWindowThatChangedNothingLeavesAFileWithOtherLineEndsAsItIs) {
  for (const HeaderWindow& h : kWindows) {
    SCOPED_TRACE(h.window);
    QFile::remove(iniPath());
    // Every key of the header there, as a first closing writes them.
    QWidget* w = show(h);
    type(h, h.changed, "1");
    close(w);
    for (const bool lastEnded : {true, false}) {
      QByteArray edited = ini().replace("\r\n", "\n");
      if (!lastEnded) edited.chop(1);
      ASSERT_TRUE(WriteFileBytes(iniPath(), edited));
      close(show(h));
      EXPECT_EQ(ini(), edited);
      EXPECT_TRUE(desktop.messages.isEmpty());
    }
  }
}

TEST_F(RememberedFieldsTest, EachShowingCountsTheChangesFromWhatItRead) {
  const HeaderWindow& h = kWindows[0];
  otherDeskWrites(h.section, h.sibling.key, "PRIMA");
  QWidget* w = show(h);
  close(w);
  otherDeskWrites(h.section, h.sibling.key, "SECONDA");
  w = show(h);
  EXPECT_EQ(shown(h, h.sibling), "SECONDA");
  // Put back as the first showing read it: a change of this showing all the same.
  type(h, h.sibling, "PRIMA");
  close(w);
  EXPECT_EQ(IniFile(iniPath()).read(h.section, h.sibling.key), "PRIMA");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
