#pragma once
// An archive editor as the main menu opens it, in a fresh program folder, with helpers to
// reach its components by name and to read the archive's bytes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/ini_file.h"
#include "common/ui/record_editor.h"
#include "support/files.h"
#include "support/window_set_fixture.h"

inline const char* const kAttachmentLabels[] = {"lblFile01", "lblFile02", "lblFile03",
                                                "lblDesc01", "lblDesc02", "lblDesc03"};

class EditorWindowTest : public WindowSetTest {
 protected:
  EditorWindowTest(const char* windowName, const char* archiveName, int recordSize)
      : windowName_(QString::fromUtf8(windowName)),
        archiveName_(QString::fromUtf8(archiveName)),
        recordSize_(recordSize) {}

  void SetUp() override {
    WindowSetTest::SetUp();
    window("frmAvvio")->show();
    editorWindow = window(windowName_);
    // The offscreen screen is smaller than the editor's panel: give the window room so that
    // every part of it can be reached by the mouse.
    editorWindow->setWindowState(Qt::WindowNoState);
    editorWindow->resize(1280, 800);
    editorWindow->show();
    window("frmAvvio")->hide();
    QApplication::setActiveWindow(editorWindow);
    QApplication::processEvents();
  }

  template <class T = QWidget>
  T* part(const QString& name) {
    return component<T>(windowName_, name);
  }
  QLineEdit* edit(const QString& name) { return part<QLineEdit>(name); }
  QComboBox* combo(const QString& name) { return part<QComboBox>(name); }
  QLabel* label(const QString& name) { return part<QLabel>(name); }
  QCheckBox* checkBox(const QString& name) { return part<QCheckBox>(name); }
  QWidget* focused() const { return QApplication::focusWidget(); }
  QString focusedName() const { return focused() ? focused()->objectName() : QString(); }

  // Text of an entry field (edit or combo) or of a label.
  QString text(const QString& name) {
    QWidget* c = part(name);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* cb = qobject_cast<QComboBox*>(c)) return cb->currentText();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    return QStringLiteral("<no text>");
  }
  // Sets a text by code, as a picker or a loaded record does.
  void set(const QString& name, const QString& value) {
    QWidget* c = part(name);
    if (auto* e = qobject_cast<QLineEdit*>(c))
      e->setText(value);
    else if (auto* cb = qobject_cast<QComboBox*>(c))
      cb->setEditText(value);
    else if (auto* l = qobject_cast<QLabel*>(c))
      l->setText(value);
  }
  QString position() { return label("lblPosizione")->text(); }
  // The names of the labels on screen that show `shown`, sorted.
  QStringList shownLabels(const QString& shown) const {
    QStringList names;
    for (const QLabel* l : editorWindow->findChildren<QLabel*>())
      if (l->isVisible() && l->text() == shown) names << l->objectName();
    names.sort();
    return names;
  }

  // Empties the field and gives it the focus.
  QWidget* focusEmpty(const QString& name) {
    set(name, QString());
    QWidget* f = part(name);
    f->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(focusedName(), name);
    return f;
  }
  // Types each character as a key press and release, accented letters included.
  void type(const QString& chars) {
    for (QChar c : chars) {
      const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
      QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key(key), QString(c), Qt::NoModifier);
    }
  }
  void press(Qt::Key key) { QTest::keyClick(focused(), key); }
  void hover(QWidget* target) { QTest::mouseMove(target, QPoint(2, 2)); }
  QLabel* panInfo() { return label("panInfo"); }

  // A real mouse click on a command image or button.
  void click(const QString& command) {
    QWidget* c = part(command);
    if (c) QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
  }

  QString archivePath() const { return folder.file(archiveName_); }
  QByteArray archive() const { return ReadFileBytes(archivePath()); }
  QByteArray record(int index) const { return archive().mid(index * recordSize_, recordSize_); }

  QStringList messageTexts() const {
    QStringList texts;
    for (const RecordedMessage& m : desktop.messages) texts << m.text;
    return texts;
  }

  // Exactly one message box, of this kind and text.
  void expectOnlyMessage(BoxKind kind, const QString& text) {
    ASSERT_EQ(desktop.messages.size(), 1) << messageTexts().join(" | ").toStdString();
    EXPECT_EQ(desktop.messages[0].kind, kind);
    EXPECT_EQ(desktop.messages[0].text, text);
  }
  // A save refused for a missing required field: its warning only, the focus on the field, the
  // card still new and the archive not even created.
  void expectSaveRefused(const QString& message, const QString& field) {
    expectOnlyMessage(BoxKind::Warning, message);
    EXPECT_EQ(focusedName(), field);
    EXPECT_EQ(position(), "");
    EXPECT_FALSE(QFile::exists(archivePath()));
  }
  // An arrow on a missing archive creates it empty and says so; the card stays as it was.
  void expectEmptyArchiveArrow(const QString& command, const QString& field) {
    QFile::remove(archivePath());
    desktop.messages.clear();
    set(field, QStringLiteral("SCRITTO"));
    click(command);
    EXPECT_TRUE(QFile::exists(archivePath()));
    EXPECT_EQ(archive(), QByteArray());
    expectOnlyMessage(BoxKind::Info, QStringLiteral("L'archivio non contiene nessuna scheda."));
    EXPECT_EQ(position(), "");
    EXPECT_EQ(text(field), "SCRITTO");
  }

  // "Nuovo" of a numbered editor with two records in its year's file, for the numbering starts
  // "Movira.ini" may hold in `section`: a whole number from 0 to 99999 (none saved: 1) plus the
  // two records; anything else, however large, empties the card and gives the numbering
  // warning, with no number and no date.
  void expectNumberingStarts(const QString& section, const QString& numberField) {
    ASSERT_TRUE(WriteFileBytes(archivePath(), QByteArray(2 * recordSize_, '\0')));
    const struct {
      const char* saved;   // nullptr: no key
      const char* number;  // nullptr: refused
    } cases[] = {
        {nullptr, "3"},
        {"", "3"},
        {"0", "2"},
        {"99999", "100001"},
        {"42", "44"},
        {"abc", nullptr},
        {"1e308", nullptr},
        {"-99999999999999999999", nullptr},
        {"9223372036854775807", nullptr},
        {"100000", nullptr},
        {"12,5", nullptr},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.saved ? c.saved : "<none>");
      QFile::remove(folder.file(QStringLiteral("Movira.ini")));
      if (c.saved) {
        ASSERT_TRUE(IniFile(folder.file(QStringLiteral("Movira.ini")))
                        .write(section, QStringLiteral("Inizio"), QString::fromUtf8(c.saved)));
      }
      set(QStringLiteral("txtCliente"), QStringLiteral("da svuotare"));
      set(numberField, QStringLiteral("vecchio"));
      desktop.messages.clear();
      click(QStringLiteral("cmdNuovo"));
      EXPECT_EQ(text(QStringLiteral("txtCliente")), "");
      if (c.number) {
        EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
        EXPECT_EQ(text(numberField), c.number);
        EXPECT_NE(text(QStringLiteral("txtData")), "");
      } else {
        expectOnlyMessage(BoxKind::Warning, InvalidNumberingStart);
        EXPECT_EQ(text(numberField), "");
        EXPECT_EQ(text(QStringLiteral("txtData")), "");
      }
    }
  }

  QWidget* editorWindow = nullptr;

 private:
  QString windowName_;
  QString archiveName_;
  int recordSize_;
};
