// What other archive editors configure differently from the customer editor: a yearly archive
// named by the hidden lblFile, per-command boxes for the access error, fields a new card keeps
// or presets, further save checks; and the key rules the customer card does not use.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "common/program_folder.h"
#include "common/ui/field_rules.h"
#include "common/ui/record_editor.h"
#include "support/fake_desktop.h"
#include "support/files.h"

namespace {

const FieldDef kFields[] = {{"Numero", 5}, {"Cliente", 20}, {"Saldato", 2}, {"Anno", 4}};
constexpr RecordLayout kLayout{kFields};
const FieldBinding kBindings[] = {{"Numero", "txtNumero"},
                                  {"Cliente", "txtCliente"},
                                  {"Saldato", "chkSaldato"},
                                  {"Anno", "lblAnno"}};
const RequiredField kRequired[] = {{"txtCliente", "Manca il cliente.", BoxKind::Plain}};
const char* const kKept[] = {"lblAnno"};

// A yearly editor in miniature.
class YearlyEditor : public QWidget {
 public:
  // The widgets are created first, so they already exist under the names used by the bindings when
  // the editor is constructed.
  explicit YearlyEditor(RecordEditorConfig config) {
    setObjectName("frmAnnuale");
    for (const char* name : {"txtNumero", "txtCliente"}) (new QLineEdit(this))->setObjectName(name);
    (new QCheckBox(this))->setObjectName("chkSaldato");
    for (const char* name : {"lblAnno", "lblFile", "lblPosizione"})
      (new QLabel(this))->setObjectName(name);
    editor = std::make_unique<RecordEditor>(this, std::move(config));
  }
  QLineEdit* edit(const char* name) { return findChild<QLineEdit*>(name); }
  QLabel* label(const char* name) { return findChild<QLabel*>(name); }
  // As a member it is destroyed before the QWidget base deletes the child widgets it works on.
  std::unique_ptr<RecordEditor> editor;
};

class EditorVariantsTest : public ::testing::Test {
 protected:
  // The two hooks capture the fixture and read allowSave and window only when they run. That
  // matters because config() is called while the window is still being built and the pointer is
  // null.
  RecordEditorConfig config() {
    return {.source = ArchiveSource::OwnYearFile(kLayout),
            .fields = kBindings,
            .required = kRequired,
            .validate = [this] { return allowSave; },
            .appendNotice = "La scheda corrente è stata salvata in archivio.",
            .accessErrorBox = {.first = BoxKind::Warning, .save = BoxKind::Warning},
            .focusField = "txtCliente",
            .keepOnClear = kKept,
            .afterNewCard = [this] { window->edit("txtNumero")->setText("17"); }};
  }
  void SetUp() override {
    window = std::make_unique<YearlyEditor>(config());
    // The spaces around the path are deliberate: the tests look for the file under the name
    // without them.
    window->label("lblFile")->setText(" " + folder.file("2024.ctr") + " ");
  }
  QStringList messages() const {
    QStringList texts;
    for (const RecordedMessage& m : desktop.messages) texts << m.text;
    return texts;
  }

  FakeDesktop desktop;
  TempProgramFolder folder;
  // Declared after the desktop and the folder, so it is destroyed before them.
  std::unique_ptr<YearlyEditor> window;
  // The answer of the validate hook, looked up at each save, so a test can change it after the
  // window exists.
  bool allowSave = true;
};

// The first command creates the named file empty, and the save then appends the only record to it.
// The customer archive must not appear, which shows that the label alone decides the file.
TEST_F(EditorVariantsTest, YearlyArchiveIsTheFileNamedByTheHiddenLabel) {
  window->editor->first();
  EXPECT_EQ(messages(), QStringList{EmptyArchiveNotice});
  EXPECT_TRUE(QFile::exists(folder.file("2024.ctr")));
  EXPECT_FALSE(QFile::exists(ProgramFile("Clienti.pro")));

  window->edit("txtCliente")->setText("Rossi");
  window->label("lblAnno")->setText("2024");
  window->editor->save();
  // Each field takes a length byte plus its full width, padded with zeros. The empty Numero gives
  // 6 zeros, Cliente gives 5, "Rossi" and 20 - 5 = 15 zeros, the unticked box is stored as "No",
  // and Anno as 4 and "2024": 35 bytes in all. The last literal is split because "\x04" would
  // otherwise swallow the digits after it.
  EXPECT_EQ(ReadFileBytes(folder.file("2024.ctr")), QByteArray("\x00\0\0\0\0\0\x05Rossi", 12) +
                                                        QByteArray(15, '\0') +
                                                        QByteArray("\x02No\x04"
                                                                   "2024",
                                                                   8));
  EXPECT_EQ(messages().last(), "La scheda corrente è stata salvata in archivio.");
}

// The year survives through keepOnClear. The number 17 comes from the hook, which must run after
// the clearing or it would be wiped again.
TEST_F(EditorVariantsTest, NewCardKeepsAndPresetsWhatTheEditorSays) {
  window->edit("txtCliente")->setText("Rossi");
  window->label("lblAnno")->setText("2024");
  window->label("lblPosizione")->setText("3");
  window->editor->newCard();
  EXPECT_EQ(window->edit("txtCliente")->text(), "");
  EXPECT_EQ(window->label("lblAnno")->text(), "2024");
  EXPECT_EQ(window->edit("txtNumero")->text(), "17");
  EXPECT_EQ(window->label("lblPosizione")->text(), "");
}

TEST_F(EditorVariantsTest, RequiredBoxAndFurtherChecksStopASaveBeforeTheArchive) {
  window->editor->save();
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text, "Manca il cliente.");

  window->edit("txtCliente")->setText("Rossi");
  allowSave = false;
  window->editor->save();
  // The list was not cleared, so one message means that the second save added none: a failed
  // validate stops the save without a box of the editor's own.
  EXPECT_EQ(desktop.messages.size(), 1);
  // Opening the archive would have created this file, so both checks came first.
  EXPECT_FALSE(QFile::exists(folder.file("2024.ctr")));
}

TEST_F(EditorVariantsTest, AccessErrorBoxIsChosenPerCommand) {
  // The folder "manca" does not exist, so the file can be neither opened nor created.
  window->label("lblFile")->setText(folder.file("manca/2024.ctr"));
  // Needed for the save, which would otherwise stop at the required customer and show that message
  // instead.
  window->edit("txtCliente")->setText("Rossi");
  // The configuration names a box only for first and save; the other three commands fall back to
  // the error box.
  const struct {
    void (RecordEditor::*command)();
    BoxKind box;
  } cases[] = {
      {&RecordEditor::first, BoxKind::Warning},  {&RecordEditor::save, BoxKind::Warning},
      {&RecordEditor::previous, BoxKind::Error}, {&RecordEditor::next, BoxKind::Error},
      {&RecordEditor::last, BoxKind::Error},
  };
  for (const auto& c : cases) {
    desktop.messages.clear();
    (window->editor.get()->*c.command)();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, c.box);
    EXPECT_EQ(desktop.messages[0].text, ArchiveAccessError);
  }
  // A failed command must not create the missing folder to make room for the archive.
  EXPECT_FALSE(QDir(folder.file("manca")).exists());
}

// The key rules that other windows use: amounts, list-only fields and the date picker.
class OtherKeyRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setObjectName("frmRegole");
    for (const char* name : {"txtImporto", "txtMese", "txtData", "txtUltimo"})
      (new QLineEdit(&window))->setObjectName(name);
    // Static, so the table is still there after SetUp returns, when the tests send their keys.
    static const FieldRule rules[] = {
        {"txtImporto", 10, KeyRule::Amount},
        {"txtMese", 0, KeyRule::ListOnly},
        {"txtData", 0, KeyRule::CalendarDate},
        {"txtUltimo", 0, KeyRule::EnterOnly, TypingRule::None, ExitRule::None, "txtMese"},
    };
    // Takes the place of the date picker: it notes which field asked for it and fills in a fixed
    // date. The cast holds because every field of this window is a QLineEdit.
    ApplyFieldRules(&window, {rules, [this](QWidget* field) {
                                picked << field->objectName();
                                static_cast<QLineEdit*>(field)->setText("15/03/2026");
                              }});
    window.show();
    // Qt reports a focus widget only for the active window, and the Enter checks below depend on
    // it.
    QApplication::setActiveWindow(&window);
  }
  QLineEdit* edit(const char* name) { return window.findChild<QLineEdit*>(name); }
  // Sends one key press per character, so the rules see the text as typing; setText would pass
  // them by.
  void typeInto(const char* name, const QString& keys) {
    edit(name)->setFocus();
    for (QChar c : keys) QTest::keyClick(edit(name), c.toLatin1());
  }

  QWidget window;
  QStringList picked;
};

TEST_F(OtherKeyRulesTest, AmountsTakeDigitsAndTheComma) {
  // The letter, the point and the space are dropped, which leaves 1, 2, the comma, 5 and 0.
  typeInto("txtImporto", "1a2,5.0 ");
  EXPECT_EQ(edit("txtImporto")->text(), "12,50");
}

TEST_F(OtherKeyRulesTest, ListOnlyFieldsTakeNoTypingAndEmptyOnBackspace) {
  edit("txtMese")->setText("Marzo");
  typeInto("txtMese", "ab");
  EXPECT_EQ(edit("txtMese")->text(), "Marzo");
  // One press empties the whole field, not just its last letter, so a value from the list is never
  // left cut short.
  QTest::keyClick(edit("txtMese"), Qt::Key_Backspace);
  EXPECT_EQ(edit("txtMese")->text(), "");
}

TEST_F(OtherKeyRulesTest, DateFieldsOpenThePickerAndKeepOnlyThePickedDate) {
  // The key only opens the picker; the 5 itself does not reach the field, which ends up with the
  // picked date alone.
  typeInto("txtData", "5");
  EXPECT_EQ(picked, QStringList{"txtData"});
  EXPECT_EQ(edit("txtData")->text(), "15/03/2026");
  QTest::keyClick(edit("txtData"), Qt::Key_Delete);
  EXPECT_EQ(edit("txtData")->text(), "");
  // Still the one call from the typed key: Delete empties the field without opening the picker.
  EXPECT_EQ(picked.size(), 1);
  // Enter moves on without opening it; the last field may name its own successor.
  QTest::keyClick(edit("txtData"), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), edit("txtUltimo"));
  QTest::keyClick(edit("txtUltimo"), Qt::Key_Return);
  // The rule for txtUltimo names txtMese as its successor, so Enter goes back up to that field.
  EXPECT_EQ(QApplication::focusWidget(), edit("txtMese"));
  EXPECT_EQ(picked.size(), 1);
}

}  // namespace
