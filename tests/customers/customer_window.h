#pragma once
// The customer editor as the main menu opens it, in a fresh program folder, with helpers to
// reach its components by name and to read the archive's bytes.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/ui/record_editor.h"
#include "customers/frm_clienti.h"
#include "support/files.h"
#include "support/window_set_fixture.h"

inline constexpr int kRecordSize = 3151;
inline const char* const kAttachmentLabels[] = {"lblFile01", "lblFile02", "lblFile03",
                                               "lblDesc01", "lblDesc02", "lblDesc03"};

class CustomerWindowTest : public WindowSetTest {
 protected:
  void SetUp() override {
    WindowSetTest::SetUp();
    window("frmAvvio")->show();
    w = window<TfrmClienti>("frmClienti");
    // The offscreen screen is smaller than the editor's panel: give the window room so that
    // every part of it can be reached by the mouse.
    w->setWindowState(Qt::WindowNoState);
    w->resize(1280, 800);
    w->show();
    window("frmAvvio")->hide();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
  }

  QLineEdit* edit(const QString& name) { return component<QLineEdit>("frmClienti", name); }
  QComboBox* combo(const QString& name) { return component<QComboBox>("frmClienti", name); }
  QLabel* label(const QString& name) { return component<QLabel>("frmClienti", name); }
  QCheckBox* chkRicontatta() { return component<QCheckBox>("frmClienti", "chkRicontatta"); }
  QWidget* focused() const { return QApplication::focusWidget(); }
  QString focusedName() const { return focused() ? focused()->objectName() : QString(); }

  // Text of an entry field (edit or combo) or of a label.
  QString text(const QString& name) {
    QWidget* c = component<QWidget>("frmClienti", name);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* cb = qobject_cast<QComboBox*>(c)) return cb->currentText();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    return QStringLiteral("<no text>");
  }
  // Sets a text by code, as a picker or a loaded record does.
  void set(const QString& name, const QString& value) {
    QWidget* c = component<QWidget>("frmClienti", name);
    if (auto* e = qobject_cast<QLineEdit*>(c)) e->setText(value);
    else if (auto* cb = qobject_cast<QComboBox*>(c)) cb->setEditText(value);
    else if (auto* l = qobject_cast<QLabel*>(c)) l->setText(value);
  }
  QString position() { return label("lblPosizione")->text(); }

  // A real mouse click on a command image or button.
  void click(const QString& command) {
    QWidget* c = component<QWidget>("frmClienti", command);
    if (c) QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
  }

  // A minimal card that a save accepts.
  void fillCard(const QString& surname, const QString& name = QStringLiteral("Mario")) {
    set("txtCognome", surname);
    set("txtNome", name);
  }
  // Saves a new card with the given surname; returns the number shown afterwards.
  QString saveNew(const QString& surname) {
    click("cmdNuovo");
    fillCard(surname);
    click("cmdSalva");
    return position();
  }

  QString archivePath() const { return folder.file("Clienti.pro"); }
  QByteArray archive() const { return ReadFileBytes(archivePath()); }
  QByteArray record(int index) const { return archive().mid(index * kRecordSize, kRecordSize); }

  QStringList messageTexts() const {
    QStringList texts;
    for (const RecordedMessage& m : desktop.messages) texts << m.text;
    return texts;
  }

  TfrmClienti* w = nullptr;
};
