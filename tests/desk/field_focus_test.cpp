// Typing over what a window shows, on a real X server under a window manager, with the real
// keyboard and mouse: where the program puts the focus (a window that opens, a warning answered)
// the field's text is selected, so the keys typed replace it.
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "common/months.h"
#include "common/text.h"
#include "common/ui/dialogs/frm_calendario.h"
#include "common/ui/dialogs/frm_cod_fisc.h"
#include "common/ui/dialogs/frm_partita_iva.h"
#include "common/ui/message_box.h"
#include "common/ui/year_panel.h"
#include "customers/customer_record.h"
#include "customers/frm_trova_clienti.h"
#include "fleet/vehicle_record.h"
#include "maintenance/deadline_record.h"
#include "maintenance/deadline_rules.h"
#include "maintenance/frm_scadenzario.h"
#include "real_desk.h"
#include "support/archive_records.h"
#include "support/export_sheet.h"
#include "support/window_look.h"
#include "support/window_set_fixture.h"

namespace {

void Type(const QString& keys) { Xdotool({"type", "--delay", "60", keys}); }
void Press(const QString& key) { Xdotool({"key", key}); }

class FieldFocusDeskTest : public RealDeskTest {
 protected:
  // Waits until `field` has the keyboard, in the active window.
  static void WaitForKeys(const QWidget* field) {
    ASSERT_TRUE(WaitFor([field] { return field->hasFocus(); }))
        << field->objectName().toStdString() << " never had the focus";
  }
  static bool AllSelected(const QLineEdit* field) {
    return !field->text().isEmpty() && field->selectedText() == field->text();
  }
  // Does what brings a box up (the box may come and be answered while it is being done), waits
  // for the box and its answer, and for the focus to come back to `field`.
  void AnsweredThenBackIn(const std::function<void()>& action, const QWidget* field,
                          const QString& box) {
    const qsizetype before = answers.texts.size();
    action();
    ASSERT_TRUE(WaitFor([&] { return answers.texts.size() > before; })) << "no box";
    EXPECT_TRUE(answers.texts.last().startsWith(box)) << answers.texts.last().toStdString();
    WaitForKeys(field);
  }

  BoxAnswerer answers;
};

const QString kFourDigits =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Every yearly editor and sub-menu opens with the year selected: a year typed replaces it, and
// Enter, Enter opens the year typed; after the four-digit warning a year typed replaces the
// wrong one.
TEST_F(FieldFocusDeskTest, AYearTypedOverTheYearShownOpensThatYear) {
  AppendToArchive(folder.file(QString::fromLatin1(kVehicleArchive)), TAutomezzoRecord.size(),
                  {RecordOf(TAutomezzoRecord, {{"Veicolo", "Autovettura"},
                                               {"Marca", "MARCAX"},
                                               {"Modello", "MOD1"},
                                               {"Targa", "AB123CD"}})});
  struct YearWindow {
    const char* tile;
    const char* window;
    const char* field;
    const char* fileWindow;  // the window whose lblFile names the year's archive once opened
  };
  const YearWindow kWindows[] = {
      {"btnContratti", "frmContrattiNSC", "txtAnno", "frmContrattiNSC"},
      {"btnPrenotazioni", "frmPrenotazioni", "txtAnno", "frmPrenotazioni"},
      {"btnScadenzario", "frmScadenzario", "txtAnno", "frmScadenzario"},
      {"btnPreventivi", "frmMenuPreventivi", "txtAnnoPreventivi", "frmPreventivi"},
      {"btnDDT", "frmMenuDDT", "txtAnnoPreventivi", "frmDDT"},
      {"btnDisponibilita", "frmMenuCamere", "txtAnnoFatture", "frmMenuCamere"},
  };
  for (const YearWindow& w : kWindows) {
    SCOPED_TRACE(w.window);
    const QString name = QString::fromLatin1(w.window);
    auto* year = component<QLineEdit>(name, QString::fromLatin1(w.field));
    auto* file = component<QLabel>(QString::fromLatin1(w.fileWindow), QStringLiteral("lblFile"));
    ASSERT_TRUE(year && file);
    const auto open = [&] {
      OpenFromMainMenu(w.tile);
      if (auto* vehicles = OwnComponent<QListWidget>(window(name), QStringLiteral("lstRecords"));
          vehicles && name == QLatin1String("frmMenuCamere")) {
        vehicles->setCurrentRow(0);
        QMetaObject::invokeMethod(window(name), "lstRecordsClick");
      }
      WaitForKeys(year);
    };
    const auto opens = [&](const QString& typed) {
      return WaitFor([&] { return file->text().contains(typed); });
    };

    open();
    EXPECT_EQ(year->text(), CurrentYearText());
    EXPECT_TRUE(AllSelected(year)) << "\"" << year->selectedText().toStdString() << "\" selected";
    Type(QStringLiteral("2025"));
    EXPECT_EQ(year->text(), QStringLiteral("2025"));
    Press(QStringLiteral("Return"));
    Press(QStringLiteral("Return"));
    EXPECT_TRUE(opens(QStringLiteral("2025"))) << file->text().toStdString();

    open();
    Type(QStringLiteral("202"));
    AnsweredThenBackIn(
        [] {
          Press(QStringLiteral("Return"));
          Press(QStringLiteral("Return"));
        },
        year, kFourDigits);
    EXPECT_TRUE(AllSelected(year));
    Type(QStringLiteral("2024"));
    EXPECT_EQ(year->text(), QStringLiteral("2024"));
    Press(QStringLiteral("Return"));
    Press(QStringLiteral("Return"));
    EXPECT_TRUE(opens(QStringLiteral("2024"))) << file->text().toStdString();
  }
  EXPECT_EQ(answers.texts.size(), 6);
}

// The code checks' length warnings send the user back to the code: the one typed then replaces
// it, and the check judges what was typed.
TEST_F(FieldFocusDeskTest, ACodeTypedAfterTheLengthWarningReplacesTheShortOne) {
  QWidget* owner = window(QStringLiteral("frmClienti"));
  owner->show();
  struct CodeCase {
    std::function<std::unique_ptr<QWidget>()> make;
    const char* field;
    const char* shortCode;
    const char* typed;
    const char* stored;
    const char* lengthWarning;
    const char* verdict;
  };
  const CodeCase kCases[] = {
      {[owner] { return std::unique_ptr<QWidget>(new TfrmPartitaIva(owner)); }, "txtPartitaIva",
       "1234567890", "12345678903", "12345678903",
       "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.",
       "Il numero di partita IVA digitato risulta VALIDO."},
      {[owner] { return std::unique_ptr<QWidget>(new TfrmCodFisc(owner)); }, "txtCodFisc",
       "RSSMRA80A0", "rssmra80a01h501u", "RSSMRA80A01H501U",
       "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.",
       "Il codice fiscale digitato è VALIDO."},
  };
  for (const CodeCase& c : kCases) {
    SCOPED_TRACE(c.field);
    const std::unique_ptr<QWidget> check = c.make();
    auto* field = OwnComponent<QLineEdit>(check.get(), QString::fromLatin1(c.field));
    ASSERT_NE(field, nullptr);
    check->show();
    WaitForKeys(field);
    Type(QString::fromLatin1(c.shortCode));
    AnsweredThenBackIn(
        [] {
          Press(QStringLiteral("Return"));  // to "Controlla"
          Press(QStringLiteral("Return"));
        },
        field, QString::fromUtf8(c.lengthWarning));
    EXPECT_TRUE(AllSelected(field));
    Type(QString::fromLatin1(c.typed));
    EXPECT_EQ(field->text(), QString::fromLatin1(c.stored));
    Press(QStringLiteral("Return"));
    Press(QStringLiteral("Return"));
    ASSERT_TRUE(WaitFor([&] { return !check->isVisible() && !answers.texts.isEmpty(); }));
    ASSERT_TRUE(WaitFor([&] { return !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(answers.texts.last().startsWith(QString::fromUtf8(c.verdict)))
        << answers.texts.last().toStdString();
  }
}

// A save refused for a date that does not exist sends the user back to the date: the one typed
// replaces it, and the save then goes through.
TEST_F(FieldFocusDeskTest, ADateTypedAfterARefusedSaveReplacesTheWrongOne) {
  struct DateCase {
    const char* tile;
    const char* menu;
    const char* menuYear;
    const char* editor;
    std::vector<std::pair<const char*, const char*>> filled;
    const char* field;  // where the refusal sends the user
    const char* typed;
    const char* refusal;
  };
  const DateCase kCases[] = {
      {"btnPreventivi",
       "frmMenuPreventivi",
       "txtAnnoPreventivi",
       "frmPreventivi",
       {{"txtCliente", "Rossi Mario"}, {"txtNumFatt", "1"}, {"txtData", "31/02/2026"}},
       "txtData",
       "28/02/2026",
       "Attenzione: la data indicata non esiste."},
      {"btnContratti",
       "frmContrattiNSC",
       "txtAnno",
       "frmContrattiNSC",
       {{"txtDitta", "Noleggi Rossi"},
        {"txtNumContratto", "1"},
        {"txtData", "31/02/2026"},
        {"txtLuogo", "Milano"},
        {"txtCliente", "Bianchi Anna"}},
       "txtData",
       "28/02/2026",
       "Attenzione: la data indicata non esiste."},
  };
  for (const DateCase& c : kCases) {
    SCOPED_TRACE(c.editor);
    const QString editorName = QString::fromLatin1(c.editor);
    OpenFromMainMenu(c.tile);
    auto* year = component<QLineEdit>(QString::fromLatin1(c.menu), QString::fromLatin1(c.menuYear));
    WaitForKeys(year);
    Type(QStringLiteral("2026"));
    Press(QStringLiteral("Return"));
    Press(QStringLiteral("Return"));
    QWidget* editor = window(editorName);
    ASSERT_TRUE(WaitFor([editor] { return editor->isActiveWindow(); }));
    for (const auto& [name, text] : c.filled) {
      QWidget* part = OwnComponent<QWidget>(editor, QString::fromLatin1(name));
      ASSERT_NE(part, nullptr) << name;
      if (auto* combo = qobject_cast<QComboBox*>(part))
        combo->setEditText(QString::fromUtf8(text));
      else
        static_cast<QLineEdit*>(part)->setText(QString::fromUtf8(text));
    }
    auto* field = OwnComponent<QWidget>(editor, QString::fromLatin1(c.field));
    QLineEdit* text = qobject_cast<QLineEdit*>(field);
    if (!text) text = static_cast<QComboBox*>(field)->lineEdit();
    QWidget* save = OwnComponent<QWidget>(editor, QStringLiteral("cmdSalva"));
    ASSERT_NE(save, nullptr);
    AnsweredThenBackIn([save] { ClickOn(save); }, field, QString::fromUtf8(c.refusal));
    EXPECT_TRUE(AllSelected(text)) << "\"" << text->selectedText().toStdString() << "\" selected";
    Type(QString::fromLatin1(c.typed));
    EXPECT_EQ(text->text(), QString::fromLatin1(c.typed));
    const qsizetype before = answers.texts.size();
    ClickOn(save);
    ASSERT_TRUE(WaitFor([&] { return answers.texts.size() > before; })) << "no box";
    EXPECT_TRUE(answers.texts.last().contains(QStringLiteral("inserit")))
        << answers.texts.last().toStdString();
    ASSERT_TRUE(WaitFor([] { return !QApplication::activeModalWidget(); }));
  }
}

// The combos of the contract and reservation editors reset their chosen item as they take the
// focus: their list, opened with the real mouse, marks no row, and their text stays.
TEST_F(FieldFocusDeskTest, AnOpenListMarksNoRowWhenItsComboChoseNone) {
  int opened = 0;
  const std::pair<const char*, const char*> kEditors[] = {{"btnContratti", "frmContrattiNSC"},
                                                          {"btnPrenotazioni", "frmPrenotazioni"}};
  for (const auto& [tile, name] : kEditors) {
    SCOPED_TRACE(name);
    QWidget* editor = window(QString::fromLatin1(name));
    OpenFromMainMenu(tile);
    auto* year = OwnComponent<QLineEdit>(editor, QStringLiteral("txtAnno"));
    WaitForKeys(year);
    Press(QStringLiteral("Return"));
    Press(QStringLiteral("Return"));
    ASSERT_TRUE(WaitFor([year] { return !year->isVisible(); }));
    QTest::qWait(300);
    QList<QComboBox*> combos;
    for (QComboBox* combo : editor->findChildren<QComboBox*>())
      if (combo->isVisible() && combo->isEditable() && combo->count() >= 2) combos << combo;
    // As a card loaded, while the focus stands in another field.
    OwnComponent<QLineEdit>(editor, QStringLiteral("txtCliente"))->setFocus();
    for (QComboBox* combo : combos) combo->setCurrentIndex(1);
    for (QComboBox* combo : combos) {
      SCOPED_TRACE(combo->objectName().toStdString());
      const QString text = combo->currentText();
      Xdotool({"mousemove", "--sync",
               QString::number(combo->mapToGlobal(QPoint()).x() + combo->width() - 6),
               QString::number(combo->mapToGlobal(QPoint()).y() + combo->height() / 2)});
      Xdotool({"click", "1"});
      ASSERT_TRUE(WaitFor([combo] { return combo->view()->isVisible(); })) << "no list";
      EXPECT_FALSE(combo->view()->currentIndex().isValid())
          << "row " << combo->view()->currentIndex().row() << " marked";
      EXPECT_TRUE(combo->view()->selectionModel()->selectedIndexes().isEmpty());
      Press(QStringLiteral("Escape"));
      ASSERT_TRUE(WaitFor([combo] { return !combo->view()->isVisible(); }));
      EXPECT_EQ(combo->currentText(), text);
      ++opened;
    }
  }
  EXPECT_GE(opened, 11);  // three in the contract editor, eight in the reservation editor
}

// A combo's list opened as the user does, with a real click on its arrow; waits for the list.
void OpenList(QComboBox* combo) {
  const QPoint at = combo->mapToGlobal(QPoint(combo->width() - 6, combo->height() / 2));
  // Without waiting for the pointer to move: it may stand there already.
  Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
  Xdotool({"click", "1"});
  ASSERT_TRUE(WaitFor([combo] { return combo->view()->isVisible(); })) << "no list";
}

// Opens the year the editor shows, from its year panel, with Enter, Enter.
void OpenShownYear(QWidget* editor) {
  auto* year = OwnComponent<QLineEdit>(editor, QStringLiteral("txtAnno"));
  ASSERT_TRUE(WaitFor([year] { return year->hasFocus(); }));
  Press(QStringLiteral("Return"));
  Press(QStringLiteral("Return"));
  ASSERT_TRUE(WaitFor([year] { return !year->isVisible(); }));
  QTest::qWait(300);
}

// In a list that opened with no row marked, End marks the last row and Down the first; Enter
// closes the list and the field keeps its text.
TEST_F(FieldFocusDeskTest, KeysInAListWithNoRowMarkedGoWhereTheySay) {
  struct ListCase {
    const char* tile;
    const char* editor;
    const char* combo;
  };
  const ListCase kLists[] = {{"btnContratti", "frmContrattiNSC", "txtTariffa"},
                             {"btnPrenotazioni", "frmPrenotazioni", "txtGiornoRit"},
                             {"btnPrenotazioni", "frmPrenotazioni", "txtGiornoRic"}};
  enum class Then { LastRow, FirstRow, Closed };
  const std::pair<const char*, Then> kKeys[] = {
      {"End", Then::LastRow}, {"Down", Then::FirstRow}, {"Return", Then::Closed}};
  for (const ListCase& c : kLists) {
    SCOPED_TRACE(c.combo);
    QWidget* editor = window(QString::fromLatin1(c.editor));
    OpenFromMainMenu(c.tile);
    OpenShownYear(editor);
    auto* combo = OwnComponent<QComboBox>(editor, QString::fromLatin1(c.combo));
    ASSERT_TRUE(combo && combo->count() > 2);
    for (const auto& [key, then] : kKeys) {
      SCOPED_TRACE(key);
      // As a card loaded, while the focus stands in another field: the combo's reset as it
      // takes the focus leaves it with no chosen item.
      OwnComponent<QLineEdit>(editor, QStringLiteral("txtCliente"))->setFocus();
      combo->setCurrentIndex(1);
      const QString text = combo->currentText();
      OpenList(combo);
      ASSERT_FALSE(combo->view()->currentIndex().isValid());
      // Its first rows, also after End at the last opening.
      EXPECT_EQ(combo->view()->indexAt(QPoint(2, 2)).row(), 0);
      Press(QString::fromLatin1(key));
      if (then == Then::Closed) {
        EXPECT_TRUE(WaitFor([combo] { return !combo->view()->isVisible(); }))
            << "the list stays open";
        EXPECT_EQ(combo->currentText(), text);
        continue;
      }
      EXPECT_EQ(combo->view()->currentIndex().row(),
                then == Then::LastRow ? combo->count() - 1 : 0);
      Press(QStringLiteral("Escape"));
      ASSERT_TRUE(WaitFor([combo] { return !combo->view()->isVisible(); }));
      EXPECT_EQ(combo->currentText(), text);
    }
  }
}

// Chooses the last row of a combo's list with the real mouse: a click on the arrow, End to bring
// the row in sight, a click on the row.
void ChooseLastRow(QComboBox* combo) {
  OpenList(combo);
  Press(QStringLiteral("End"));
  // A second click at once would be taken for the end of the one that opened the list.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QAbstractItemView* view = combo->view();
  const QPoint row = view->viewport()->mapToGlobal(view->visualRect(view->currentIndex()).center());
  Xdotool({"mousemove", "--sync", QString::number(row.x()), QString::number(row.y())});
  Xdotool({"click", "1"});
  ASSERT_TRUE(WaitFor([combo] { return !combo->view()->isVisible(); })) << "the list stays open";
}

// The maintenance card's minutes and the warehouse article's VAT rate, chosen from their lists
// and emptied with Backspace or Delete: the list opened again with a click on its arrow, without
// leaving the field, marks no row and shows its first rows, Enter keeps the field empty, and the
// value chosen again is taken.
TEST_F(FieldFocusDeskTest, AListFieldEmptiedByItsKeysOpensItsListOnNothing) {
  struct ListCase {
    const char* editor;
    const char* tile;  // the main menu's, where the editor opens on its year panel
    const char* combo;
  };
  const ListCase kLists[] = {{"frmScadenzario", "btnScadenzario", "txtMinutiApp"},
                             {"frmMagazzino", nullptr, "txtPercIva"}};
  for (const ListCase& c : kLists) {
    SCOPED_TRACE(c.combo);
    QWidget* editor = window(QString::fromLatin1(c.editor));
    if (c.tile) {
      OpenFromMainMenu(c.tile);
      OpenShownYear(editor);
    } else {
      for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->isVisible()) shown->hide();
      editor->show();
      ASSERT_TRUE(WaitFor([editor] { return editor->isActiveWindow(); }));
      QTest::qWait(300);
    }
    auto* combo = OwnComponent<QComboBox>(editor, QString::fromLatin1(c.combo));
    ASSERT_TRUE(combo && combo->count() > 1);
    const QString last = combo->itemText(combo->count() - 1);
    ASSERT_FALSE(last.isEmpty());
    for (const char* key : {"BackSpace", "Delete"}) {
      SCOPED_TRACE(key);
      ChooseLastRow(combo);
      ASSERT_EQ(combo->currentText(), last);
      WaitForKeys(combo);
      Press(QString::fromLatin1(key));
      ASSERT_EQ(combo->currentText(), QString());
      OpenList(combo);
      EXPECT_FALSE(combo->view()->currentIndex().isValid())
          << "\"" << combo->view()->currentIndex().data().toString().toStdString() << "\" marked";
      EXPECT_EQ(combo->view()->indexAt(QPoint(2, 2)).row(), 0);
      Press(QStringLiteral("Return"));
      ASSERT_TRUE(WaitFor([combo] { return !combo->view()->isVisible(); }))
          << "the list stays open";
      EXPECT_EQ(combo->currentText(), QString());
      ChooseLastRow(combo);
      EXPECT_EQ(combo->currentText(), last);
    }
  }
}

// A click on a combo's arrow while another field has the focus: the other field's mark goes, the
// combo's shows while its list is open and stays once a row is picked.
TEST_F(FieldFocusDeskTest, AComboKeepsItsFocusMarkWhileItsListIsOpen) {
  int seen = 0;
  for (const char* name : {"frmTariffario", "frmMagazzino"}) {
    SCOPED_TRACE(name);
    QWidget* editor = window(QString::fromLatin1(name));
    for (QWidget* shown : QApplication::topLevelWidgets())
      if (shown->isVisible()) shown->hide();
    editor->show();
    ASSERT_TRUE(WaitFor([editor] { return editor->isActiveWindow(); }));
    QTest::qWait(300);
    const QHash<QWidget*, QWidget*> marks = FocusMarks(editor);
    QWidget* other = nullptr;
    for (QWidget* field : marks.keys())
      if (qobject_cast<QLineEdit*>(field) && field->isVisible()) other = field;
    ASSERT_NE(other, nullptr);
    for (auto [field, mark] : marks.asKeyValueRange()) {
      auto* combo = qobject_cast<QComboBox*>(field);
      if (!combo || !combo->isVisible() || !combo->isEnabled() || combo->count() == 0) continue;
      SCOPED_TRACE(combo->objectName().toStdString());
      ++seen;
      ClickOn(other);
      WaitForKeys(other);
      EXPECT_TRUE(marks.value(other)->isVisible());
      OpenList(combo);
      QTest::qWait(100);
      EXPECT_TRUE(mark->isVisible()) << "no mark while its list is open";
      EXPECT_FALSE(marks.value(other)->isVisible());
      Press(QStringLiteral("Down"));
      Press(QStringLiteral("Return"));
      ASSERT_TRUE(WaitFor([combo] { return !combo->view()->isVisible(); }));
      EXPECT_TRUE(mark->isVisible()) << "no mark once a row is picked";
    }
    editor->hide();
  }
  EXPECT_GE(seen, 2);
}

// A date typed in a date field's habit into a month calendar changes nothing: in the contract's
// "Data fine" the first key opens the picker, the rest reach its calendar, and "Importa" writes
// the date it opened with; the maintenance calendar keeps its date, which its day and month
// lists read. Neither shows week numbers.
TEST_F(FieldFocusDeskTest, ADateTypedIntoAMonthCalendarChangesNothing) {
  QWidget* contracts = window(QStringLiteral("frmContrattiNSC"));
  OpenFromMainMenu("btnContratti");
  OpenShownYear(contracts);
  auto* end = OwnComponent<QLineEdit>(contracts, QStringLiteral("txtDataFine"));
  ASSERT_NE(end, nullptr);
  ClickOn(end);
  WaitForKeys(end);
  // The picker runs in its own loop, inside the first key's handling: a timer drives it there.
  QDate opened, typed;
  bool openAfterEnter = false;
  int days = 0, step = 0;
  QElapsedTimer since;
  since.start();
  QTimer driver;
  driver.setInterval(50);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* picker = qobject_cast<TfrmCalendario*>(QApplication::activeModalWidget());
    if (!picker || !picker->isActiveWindow()) return;
    if (since.elapsed() > 20000) picker->close();  // never left waiting
    if (step == 0) {
      opened = picker->calAppuntamenti->selectedDate();
      days = CalendarDays(picker->calAppuntamenti)->model()->columnCount();
      XdotoolInLoop({"type", "--delay", "60", "0/01/2027"});
      XdotoolInLoop({"key", "Return"});
    } else if (step == 6) {  // once the keys have been handled
      typed = picker->calAppuntamenti->selectedDate();
      openAfterEnter = picker->isVisible();
      const QPoint at =
          picker->btnImportaData->mapToGlobal(picker->btnImportaData->rect().center());
      XdotoolInLoop(
          {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }
    ++step;
  });
  driver.start();
  Type(QStringLiteral("2"));
  ASSERT_TRUE(WaitFor([&] { return step > 6 && !QApplication::activeModalWidget(); }, 25000));
  driver.stop();
  ASSERT_TRUE(opened.isValid());
  EXPECT_EQ(typed, opened);
  EXPECT_TRUE(openAfterEnter);
  EXPECT_EQ(end->text(), DateText(opened));
  EXPECT_EQ(days, 7) << "week numbers";

  // The maintenance calendar, with a deadline on its day.
  auto* schedule = window<TfrmScadenzario>(QStringLiteral("frmScadenzario"));
  auto* calendar = OwnComponent<QCalendarWidget>(schedule, QStringLiteral("calAppuntamenti"));
  const QDate today = calendar->selectedDate();
  RecordBuffer deadline(TScadenzaRecord);
  for (const auto& [field, value] :
       {std::pair{"Giorno", today.toString(QStringLiteral("dd"))},
        std::pair{"Mese", MonthNames()[today.month() - 1]},
        std::pair{"Anno", QString::number(today.year())}, std::pair{"Data", DateText(today)},
        std::pair{"Targa", QStringLiteral("OGGI1")}})
    deadline.setText(field, value);
  AppendToArchive(DeadlineYearFile(QString::number(today.year())), TScadenzaRecord.size(),
                  {deadline.bytes()});
  OpenFromMainMenu("btnScadenzario");
  WaitForKeys(OwnComponent<QLineEdit>(schedule, QStringLiteral("txtAnno")));
  QAbstractItemView* view = CalendarDays(calendar);
  const QModelIndexList chosen = view->selectionModel()->selectedIndexes();
  ASSERT_EQ(chosen.size(), 1);
  const QPoint cell = view->viewport()->mapToGlobal(view->visualRect(chosen[0]).center());
  Xdotool({"mousemove", "--sync", QString::number(cell.x()), QString::number(cell.y())});
  Xdotool({"click", "1"});
  WaitForKeys(view);
  Type(QStringLiteral("20/01/2027"));
  Press(QStringLiteral("Return"));
  EXPECT_EQ(calendar->selectedDate(), today);
  EXPECT_EQ(view->model()->columnCount(), 7) << "week numbers";
  // The day and the month lists, opened with real clicks, list the day's deadline.
  QStringList shown, listed;
  QTimer lists;
  lists.setInterval(50);
  QObject::connect(&lists, &QTimer::timeout, [&] {
    QWidget* list = QApplication::activeModalWidget();
    if (!list || !list->isActiveWindow()) return;
    shown << list->objectName();
    if (const auto* grid = qobject_cast<const ExportWindow*>(list))
      for (int row = 0; row < grid->grid()->model()->rowCount(); ++row)
        if (GridRow(*grid, row).contains(QStringLiteral("OGGI1"))) listed << list->objectName();
    list->close();
  });
  lists.start();
  for (const char* button : {"btnGiorno", "btnMese"}) {
    const qsizetype before = shown.size();
    ClickOn(OwnComponent<QWidget>(schedule, QString::fromLatin1(button)));
    ASSERT_TRUE(WaitFor([&] {
      return shown.size() > before && !QApplication::activeModalWidget();
    })) << button
        << " showed no list";
  }
  EXPECT_EQ(listed, (QStringList{"frmExpGiornaliere", "frmExpMensili"}));
}

// Presses Tab, as the user walks a window, until `list` has the keyboard.
void TabInto(const QAbstractItemView* list) {
  for (int step = 0; step < 10 && !list->hasFocus(); ++step) Press(QStringLiteral("Tab"));
  ASSERT_TRUE(list->hasFocus()) << "Tab never reached " << list->objectName().toStdString();
}

// The focus brought into a list with nothing chosen by Tab frames no line, and Down then chooses
// the first: the customer finder's results after a search, the planner menu's vehicles (the
// first of which Down chooses, with the hand pointing at "Apri").
TEST_F(FieldFocusDeskTest, TabIntoAListWithNothingChosenThenDownChoosesTheFirstLine) {
  AppendToArchive(folder.file(QString::fromLatin1(kCustomerArchive)), kCustomerLayout.size(),
                  {RecordOf(kCustomerLayout, {{"Cognome", "Rossi"}, {"Nome", "Mario"}}),
                   RecordOf(kCustomerLayout, {{"Cognome", "Bianchi"}, {"Nome", "Anna"}}),
                   RecordOf(kCustomerLayout, {{"Cognome", "Verdi"}, {"Nome", "Luca"}})});
  AppendToArchive(folder.file(QString::fromLatin1(kVehicleArchive)), TAutomezzoRecord.size(),
                  {RecordOf(TAutomezzoRecord, {{"Veicolo", "Autovettura"}, {"Targa", "AB123CD"}}),
                   RecordOf(TAutomezzoRecord, {{"Veicolo", "Furgone"}, {"Targa", "EF456GH"}}),
                   RecordOf(TAutomezzoRecord, {{"Veicolo", "Minibus"}, {"Targa", "IL789MN"}})});
  // Tab into the list, look, then Down.
  const auto walkIn = [](QAbstractItemView* list, const std::function<void()>& beforeDown) {
    const QImage before = list->viewport()->grab().toImage();
    TabInto(list);
    QTest::qWait(100);
    EXPECT_FALSE(list->currentIndex().isValid())
        << "row " << list->currentIndex().row() << " current";
    EXPECT_TRUE(list->viewport()->grab().toImage() == before) << "a line is framed";
    beforeDown();
    Press(QStringLiteral("Down"));
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_TRUE(list->selectionModel()->isSelected(list->currentIndex()));
  };
  {
    SCOPED_TRACE("customer finder");
    QWidget* owner = window(QStringLiteral("frmClienti"));
    owner->show();
    TfrmTrovaClienti finder(owner);
    finder.show();
    auto* search = OwnComponent<QWidget>(&finder, QStringLiteral("btnCerca"));
    ASSERT_TRUE(WaitFor([&finder] { return finder.isActiveWindow(); }));
    QTest::qWait(200);
    ClickOn(search);
    QAbstractItemView* list = finder.list();
    ASSERT_TRUE(WaitFor([list] { return list->isVisible() && list->model()->rowCount() == 3; }));
    WaitForKeys(finder.txtTrova());
    walkIn(list, [] {});
    finder.close();
  }
  {
    SCOPED_TRACE("planner menu");
    OpenFromMainMenu("btnDisponibilita");
    QWidget* menu = window(QStringLiteral("frmMenuCamere"));
    WaitForKeys(OwnComponent<QWidget>(menu, QStringLiteral("txtAnnoFatture")));
    auto* vehicles = OwnComponent<QListWidget>(menu, QStringLiteral("lstRecords"));
    auto* hand = OwnComponent<QWidget>(menu, QStringLiteral("icoMano"));
    auto* plate = OwnComponent<QLabel>(menu, QStringLiteral("lblTarga"));
    ASSERT_TRUE(vehicles && hand && plate);
    ASSERT_EQ(vehicles->count(), 3);
    walkIn(vehicles, [hand] { EXPECT_FALSE(hand->isVisible()) << "a vehicle is chosen"; });
    EXPECT_TRUE(hand->isVisible());
    EXPECT_FALSE(plate->text().trimmed().isEmpty());
    EXPECT_TRUE(vehicles->item(0)->text().contains(plate->text().trimmed()))
        << plate->text().toStdString() << " is not the first vehicle's";
  }
}

}  // namespace
