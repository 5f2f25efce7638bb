// The module windows that open the shared dialogs: which dialog, with which tag and prefill;
// and the date picker writing into the transport-document editor.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <functional>

#include "common/clock.h"
#include "common/text.h"
#include "common/ui/dialogs/frm_allega_cartella.h"
#include "common/ui/dialogs/frm_calendario.h"
#include "common/ui/dialogs/frm_numerazione.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/widgets.h"
#include "dialog_test.h"
#include "support/window_look.h"
#include "support/window_set_fixture.h"

namespace {

// Works from the windows' side: click() presses a command and reports which dialogs ran, while
// recordField() or WhileShown, set up beforehand, look inside the dialog during its run. What they
// record can be read once click() has returned.
class CallersTest : public WindowSetTest {
 protected:
  // Clicks a window's command picture and returns the dialogs it ran.
  QStringList click(const QString& windowName, const QString& command) {
    // Emptied first, so the returned list holds just the dialogs of this click.
    desktop.modalWindows.clear();
    // A command picture, or a small button beside a field of an editor's card.
    auto* picture = component<QWidget>(windowName, command);
    // A missing command gives an empty list, which then fails the caller's comparison instead of
    // crashing here.
    if (picture) QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    return desktop.modalWindows;
  }
  // The text a dialog's field held when shown; records it on every modal run.
  void recordField(const QString& field) {
    // The field name is captured by value because the action runs long after this call has
    // returned.
    desktop.onModal = [this, field](QDialog& w) {
      auto* edit = w.findChild<QLineEdit*>(field);
      // A dialog without the field records a text such as "<no txtIban>", so the failed comparison
      // names what was missing.
      shown = edit ? edit->text() : QStringLiteral("<no %1>").arg(field);
    };
  }
  // Keeps the text from the latest modal run; an earlier one is overwritten.
  QString shown;
};

TEST_F(CallersTest, AttachmentCommandsOpenTheDialogWithTheirTagAndSlots) {
  const std::pair<const char*, const char*> editors[] = {
      {"frmTariffario", "tariffario"}, {"frmMagazzino", "magazzino"}, {"frmMulte", "multe"}};
  for (const auto& [editor, tag] : editors) {
    component<QLabel>(editor, "lblFile02")->setText(" preventivo.pdf ");
    component<QLabel>(editor, "lblDesc03")->setText("Nota");
    QString memory, file2, desc3;
    // This just registers the action. It runs during the click below, which is why the three
    // locals are compared after that.
    WhileShown<TfrmAllegaCartella>(desktop, [&](TfrmAllegaCartella& w) {
      memory = w.lblMemory()->text();
      file2 = w.attachmentSlots()[1].file->text();
      desc3 = w.attachmentSlots()[2].desc->text();
      // Slot 0 gets a new description while the others stay as prefilled, so one apply checks both
      // an edit and an untouched file name.
      w.attachmentSlots()[0].desc->setText("Nuova");
      Press(&w, "btnApplica");
    });
    EXPECT_EQ(click(editor, "cmdFile"), QStringList{"frmAllegaCartella"}) << editor;
    EXPECT_EQ(memory, tag);
    EXPECT_EQ(file2, "preventivo.pdf");
    EXPECT_EQ(desc3, "Nota");
    // Handed back into the same editor, trimmed.
    EXPECT_EQ(component<QLabel>(editor, "lblDesc01")->text(), "Nuova") << editor;
    EXPECT_EQ(component<QLabel>(editor, "lblFile02")->text(), "preventivo.pdf") << editor;
    // The slot handler by its name does the same.
    desktop.modalWindows.clear();
    // The checks above belong to the first run; this one is about which dialog opens.
    desktop.onModal = nullptr;
    // invokeMethod returns false when the window has no invokable method of that name, so this
    // also pins the name.
    EXPECT_TRUE(QMetaObject::invokeMethod(window(editor), "cmdFileClick"));
    EXPECT_EQ(desktop.modalWindows, QStringList{"frmAllegaCartella"}) << editor;
  }
}

// One row for each button that opens a code check: the window, the field whose text is passed on,
// and the button beside it.
struct CodeButton {
  const char* window;
  const char* field;
  const char* button;
  bool vatOnly;  // a VAT-number button: always the VAT check
};

const CodeButton kCodeButtons[] = {
    {"frmMulte", "txtCodFisc", "btnCodFisc", false},
    {"frmScadenzario", "txtCodFisc", "btnCodFisc", false},
    {"frmPreventivi", "txtCodFiscDitta", "btnCodFiscDitta", false},
    {"frmPreventivi", "txtCodFiscCliente", "btnCodFiscCliente", false},
    {"frmPreventivi", "txtIvaDitta", "btnIvaDitta", true},
    {"frmPreventivi", "txtIvaCliente", "btnIvaCliente", true},
    {"frmDDT", "txtCodFiscDitta", "btnCodFiscDitta", false},
    {"frmDDT", "txtCodFiscCliente", "btnCodFiscCliente", false},
    {"frmDDT", "txtIvaDitta", "btnIvaDitta", true},
    {"frmDDT", "txtIvaCliente", "btnIvaCliente", true},
};

TEST_F(CallersTest, CodeButtonsOpenTheirCheckWithTheTrimmedField) {
  for (const CodeButton& b : kCodeButtons) {
    QLineEdit* field = component<QLineEdit>(b.window, b.field);
    // Keeps the lines below from using a null pointer when a window lacks the field.
    if (!field) continue;
    // The text decides which check a tax-code button opens: eleven digits go to the VAT check,
    // while letters or an empty field go to the tax-code check.
    const std::pair<const char*, const char*> texts[] = {
        {" 00743110157 ", "frmPartitaIva"}, {" rss ", "frmCodFisc"}, {"", "frmCodFisc"}};
    for (const auto& [text, check] : texts) {
      field->setText(text);
      // A VAT button ignores that choice: even " rss " and the empty text open the VAT check.
      const QString expected = b.vatOnly ? "frmPartitaIva" : check;
      // Each check has its own input field, so the one to record depends on the dialog expected.
      recordField(expected == "frmCodFisc" ? "txtCodFisc" : "txtPartitaIva");
      EXPECT_EQ(click(b.window, b.button), QStringList{expected}) << b.window << " " << b.button;
      EXPECT_EQ(shown, Trim(text)) << b.window << " " << b.button;
      EXPECT_EQ(field->text(), text) << "nothing is written back";
    }
    desktop.modalWindows.clear();
    // The handler's name is the button's plus "Click", such as "btnCodFiscClick". The field is
    // empty by now, left so by the last text of the loop.
    EXPECT_TRUE(QMetaObject::invokeMethod(window(b.window), QByteArray(b.button) + "Click"));
    EXPECT_EQ(desktop.modalWindows.size(), 1) << b.button;
  }
  // Incomplete codes are merely passed on as prefill; opening a check on them raises no message.
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(CallersTest, RateEditorOpensTheIbanCheck) {
  component<QLineEdit>("frmTariffario", "txtIban")->setText(" it60x0542811101000000123456 ");
  recordField("txtIban");
  EXPECT_EQ(click("frmTariffario", "btnIban"), QStringList{"frmIban"});
  // The blanks are gone but the small letters stay, so the prefill is trimmed and not upper-cased.
  EXPECT_EQ(shown, "it60x0542811101000000123456");
}

// Each caption stands whole on the dialog's caption bar, the transport documents' long one too.
TEST_F(CallersTest, NumberingCommandsPassTheirTagAndCaption) {
  const std::tuple<const char*, const char*, const char*> editors[] = {
      {"frmPreventivi", "preventivi", " Impostazione inizio numerazione preventivi"},
      {"frmDDT", "ddt", " Impostazione inizio numerazione Documenti di Trasporto"},
      {"frmContrattiNSC", "contrattinsc", " Impostazione inizio numerazione contratti"},
  };
  for (const auto& [editor, tag, caption] : editors) {
    QString memory, title;
    int needed = 0, room = 0;
    WhileShown<TfrmNumerazione>(desktop, [&](TfrmNumerazione& w) {
      memory = w.lblMemory()->text();
      title = w.windowTitle();
      // Searched among the direct children, so that a widget of the same name deeper in the dialog
      // is not measured instead.
      const auto* bar = w.findChild<QWidget*>("barraTitolo", Qt::FindDirectChildrenOnly);
      // A fatal assertion leaves just this lambda. The test goes on with both widths at 0, and the
      // recorded failure still makes it fail.
      ASSERT_NE(bar, nullptr);
      // Measured in the bar's own font and without the leading blank of the window title.
      needed = bar->fontMetrics().horizontalAdvance(title.trimmed());
      room = bar->width() - 2 * 8;  // the bar keeps 8 pixels clear at either end
    });
    EXPECT_EQ(click(editor, "cmdNumerazione"), QStringList{"frmNumerazione"}) << editor;
    EXPECT_EQ(memory, tag);
    EXPECT_EQ(title, caption);
    EXPECT_LE(needed, room) << caption;
  }
}

TEST_F(CallersTest, LogoFromTheEditorsAndTheSubMenuLinks) {
  for (const char* editor : {"frmPreventivi", "frmDDT"})
    EXPECT_EQ(click(editor, "btnLogo"), QStringList{"frmLogo"}) << editor;
  for (const char* menu : {"frmMenuPreventivi", "frmMenuDDT"}) {
    // The menu has to be on view, because the test also checks which windows remain visible after
    // the dialog.
    window(menu)->show();
    EXPECT_EQ(click(menu, "lnkWeb"), QStringList{"frmLogo"}) << menu;
    EXPECT_EQ(click(menu, "imgEmail"), QStringList{"frmLogo"}) << menu;
    // The link is back in its normal colour once the dialog has closed, although the click began
    // on it.
    EXPECT_EQ(component<LinkLabel>(menu, "lnkWeb")->linkColor(), LinkLabel::kNormal);
    // The menu alone is left: the dialog is gone and no editor was opened along the way.
    EXPECT_EQ(visibleWindows(), QStringList{menu});
    // Hidden again so that the next menu is the single visible window in its own round.
    window(menu)->hide();
  }
}

TEST_F(CallersTest, CheckAndAttachmentWindowsOpenInTheMiddleOfTheScreen) {
  const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
  // An owner away from the middle: a dialog centred on its owner would show it.
  QWidget owner;
  // The centre of this owner is near (100, 75), close to the screen's top left corner.
  owner.setGeometry(0, 0, 200, 150);
  QStringList offCentre;
  // A few pixels either way: the frame is known only once the window is shown.
  desktop.onModal = [&](QDialog& w) {
    // The distance is the sum of both offsets: 5 and 3 pixels pass, 5 and 4 do not.
    if ((w.frameGeometry().center() - middle).manhattanLength() > 8) offCentre << w.objectName();
  };
  OpenTaxCodeCheck(&owner, "");
  OpenVatCheck(&owner, "");
  OpenCardCheck(&owner, "");
  OpenIbanCheck(&owner, "");
  OpenAttachments(&owner, "multe");
  // An empty offCentre would prove nothing if no dialog had run, so the count is checked as well.
  EXPECT_EQ(desktop.modalWindows.size(), 5);
  EXPECT_EQ(offCentre, QStringList{});
}

// Today is 15/03/2026 for as long as the test lives.
struct FixedToday {
  FixedToday() {
    SetClock([] { return QDateTime(QDate(2026, 3, 15), QTime(9, 30)); });
  }
  ~FixedToday() { SetClock({}); }
};

// Adds a fixed day and the transport document's date field, which is both what opens the picker
// and what it writes into.
class DatePickerTest : public CallersTest {
 protected:
  void SetUp() override {
    CallersTest::SetUp();
    date = component<QLineEdit>("frmDDT", "txtData");
  }
  // A member, so it is constructed before SetUp runs and destroyed after TearDown: the windows are
  // built with the fixed date already in force.
  FixedToday today;
  QLineEdit* date = nullptr;
};

TEST_F(DatePickerTest, AnyKeyInTheDocumentDateOpensThePickerOnToday) {
  ASSERT_NE(date, nullptr);
  // A date far from today, to show that the picker starts from the clock and not from the field.
  date->setText("01/01/2020");
  QString memory;
  QDate first;
  WhileShown<TfrmCalendario>(desktop, [&](TfrmCalendario& w) {
    memory = w.lblMemory()->text();
    first = w.calAppuntamenti->selectedDate();
    w.calAppuntamenti->setSelectedDate(QDate(2026, 12, 25));
    Press(&w, "btnImportaData");
    EXPECT_FALSE(w.isVisible());
  });
  QTest::keyClick(date, Qt::Key_7);
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmCalendario"});
  EXPECT_EQ(memory, "dataddt");
  EXPECT_EQ(first, QDate(2026, 3, 15));
  // The date as picked; the key itself is not typed after it.
  EXPECT_EQ(date->text(), "25/12/2026");

  desktop.modalWindows.clear();
  // Backspace empties the field without opening the picker, and Shift does nothing; the check at
  // the end covers both keys.
  QTest::keyClick(date, Qt::Key_Backspace);
  EXPECT_EQ(date->text(), "");
  QTest::keyClick(date, Qt::Key_Shift);
  EXPECT_TRUE(desktop.modalWindows.isEmpty());
}

// Browsing the months carries the chosen date along: the same day, or the month's last one;
// "Importa" writes the date on view.
TEST_F(DatePickerTest, TheChosenDateFollowsTheMonthOnView) {
  const auto button = [](QCalendarWidget* c, const char* name) {
    return c->findChild<QToolButton*>(QString::fromLatin1(name));
  };
  const auto click = [&](const char* name) {
    // The name is captured by value because the returned action outlives the call that made it.
    return [&, name](QCalendarWidget* c) { QTest::mouseClick(button(c, name), Qt::LeftButton); };
  };
  const auto month = [&](int number) {
    return [&, number](QCalendarWidget* c) {
      // The menu's actions count from 0, so month(2) triggers the one at index 1, February.
      // Triggering it directly needs no open menu.
      button(c, "qt_calendar_monthbutton")->menu()->actions().at(number - 1)->trigger();
    };
  };
  const auto year = [](int number) {
    return [number](QCalendarWidget* c) {
      auto* edit = c->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
      edit->setValue(number);
      // Return commits the year, as a user would after typing it.
      QTest::keyClick(edit, Qt::Key_Return);
    };
  };
  // One action on the calendar and the date that must be selected after it.
  struct Step {
    const char* what;
    std::function<void(QCalendarWidget*)> browse;
    QDate chosen;
  };
  // The steps form a chain, each starting from the date the one before left, so their order
  // matters. From 31 January the next month gives 28 February, and the one after gives 28 March,
  // not 31: the shortened day is kept and the original is not remembered. In the same way 29
  // February 2024 becomes 28 February 2025.
  const Step steps[] = {
      {"chosen", [](QCalendarWidget* c) { c->setSelectedDate(QDate(2026, 1, 31)); },
       QDate(2026, 1, 31)},
      {"next month", click("qt_calendar_nextmonth"), QDate(2026, 2, 28)},
      {"next month", click("qt_calendar_nextmonth"), QDate(2026, 3, 28)},
      {"previous month", click("qt_calendar_prevmonth"), QDate(2026, 2, 28)},
      {"previous month", click("qt_calendar_prevmonth"), QDate(2026, 1, 28)},
      {"chosen", [](QCalendarWidget* c) { c->setSelectedDate(QDate(2026, 12, 14)); },
       QDate(2026, 12, 14)},
      {"next month, into the next year", click("qt_calendar_nextmonth"), QDate(2027, 1, 14)},
      {"a month from the menu", month(2), QDate(2027, 2, 14)},
      {"another year", year(2024), QDate(2024, 2, 14)},
      {"a day clicked stays", [](QCalendarWidget* c) { c->setSelectedDate(QDate(2024, 2, 29)); },
       QDate(2024, 2, 29)},
      {"leap year to a common one", year(2025), QDate(2025, 2, 28)},
  };
  WhileShown<TfrmCalendario>(desktop, [&](TfrmCalendario& w) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.browse(w.calAppuntamenti);
      EXPECT_EQ(w.calAppuntamenti->selectedDate(), step.chosen);
      // The selection and the page on view have to agree, or the date imported would not be the
      // one the user is looking at.
      EXPECT_EQ(w.calAppuntamenti->yearShown(), step.chosen.year());
      EXPECT_EQ(w.calAppuntamenti->monthShown(), step.chosen.month());
    }
    Press(&w, "btnImportaData");
  });
  QTest::keyClick(date, Qt::Key_7);
  EXPECT_EQ(date->text(), "28/02/2025");
}

// Both month calendars are moved by the mouse and the keys that move: a date typed on their
// days, in a date field's habit, changes nothing, and the year typed in the header keeps four
// digits. They show no week numbers.
TEST_F(DatePickerTest, ADateTypedOnTheDaysMovesNoCalendar) {
  // Run on both calendars. It leaves each of them on 16 April 2027, which the import at the end
  // relies on.
  const auto check = [](QCalendarWidget* calendar) {
    QAbstractItemView* days = CalendarDays(calendar);
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->model()->columnCount(), 7) << "a column of week numbers";
    calendar->setSelectedDate(QDate(2026, 3, 15));
    // The days must have the focus for the typed keys to count as typed on them.
    days->setFocus();
    // The first text is what remains of "20/01/2027" when its first digit has opened the picker
    // from the date field and the rest lands on the days.
    for (const char* typed : {"0/01/2027", "20/01/2027", "a", " ", "-4714"}) {
      QTest::keyClicks(days, QString::fromLatin1(typed));
      QTest::keyClick(days, Qt::Key_Return);
      EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 15)) << typed;
    }
    // Qt's calendar can open a small date editor of its own when digits are typed; the focus
    // staying on the days shows that none took over.
    EXPECT_TRUE(days->hasFocus());
    // The keys that move still do.
    QTest::keyClick(days, Qt::Key_Right);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 16));
    QTest::keyClick(days, Qt::Key_PageDown);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 4, 16));
    // A year typed in the header: four digits, or the year stays.
    auto* year = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    // The first pair moves 2026 to 2027, and the others must leave 2027 in place, so they depend
    // on running after it.
    for (const auto& [typed, chosen] :
         {std::pair{"2027", QDate(2027, 4, 16)}, std::pair{"-5", QDate(2027, 4, 16)},
          std::pair{"0", QDate(2027, 4, 16)}, std::pair{"202", QDate(2027, 4, 16)}}) {
      // The year field is hidden until the year in the header is clicked, so each round has to
      // open it again.
      QTest::mouseClick(calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton")),
                        Qt::LeftButton);
      // Selected whole, so that the typed text replaces the old year instead of being added to it.
      year->selectAll();
      QTest::keyClicks(year, QString::fromLatin1(typed));
      QTest::keyClick(year, Qt::Key_Return);
      EXPECT_EQ(calendar->selectedDate(), chosen) << typed;
    }
  };
  QWidget* schedule = window("frmScadenzario");
  schedule->show();
  schedule->activateWindow();
  // A widget reports the focus only while its window is active, so without this wait the focus
  // check could fail for no fault of the calendar.
  ASSERT_TRUE(QTest::qWaitForWindowActive(schedule));
  {
    SCOPED_TRACE("frmScadenzario");
    check(component<QCalendarWidget>("frmScadenzario", "calAppuntamenti"));
  }
  schedule->hide();
  WhileShown<TfrmCalendario>(desktop, [&](TfrmCalendario& w) {
    SCOPED_TRACE("frmCalendario");
    check(w.calAppuntamenti);
    Press(&w, "btnImportaData");
  });
  QTest::keyClick(date, Qt::Key_7);
  EXPECT_EQ(date->text(), "16/04/2027");
}

TEST_F(DatePickerTest, WritesTodayByTheExactTagOnly) {
  // Unlike the attachments tag, this one is not trimmed: a single blank at either end is enough to
  // prevent the writing, as are capitals.
  const std::pair<const char*, bool> tags[] = {
      {"dataddt", true}, {"dataddt ", false}, {" dataddt", false}, {"DATADDT", false}};
  for (const auto& [tag, writes] : tags) {
    date->setText("old");
    bool openAfterImport = false;
    WhileShown<TfrmCalendario>(desktop, [&](TfrmCalendario& w) {
      Press(&w, "btnImportaData");
      // Read between the two presses, since cancelling closes the dialog in either case. Import
      // closes it when the tag is known and leaves it open otherwise.
      openAfterImport = w.isVisible();
      Press(&w, "btnAnnulla");
    });
    // Opened directly because a key in the date field passes one fixed tag.
    OpenDatePicker(window("frmDDT"), tag);
    EXPECT_EQ(date->text(), writes ? "15/03/2026" : "old") << '"' << tag << '"';
    EXPECT_EQ(openAfterImport, !writes) << '"' << tag << '"';
  }
}

TEST_F(DatePickerTest, CancelWritesNothing) {
  // The picker would offer 15/03/2026, so the old text can survive only if cancelling writes
  // nothing.
  date->setText("old");
  WhileShown<TfrmCalendario>(desktop, [&](TfrmCalendario& w) { Press(&w, "btnAnnulla"); });
  OpenDatePicker(window("frmDDT"), "dataddt");
  EXPECT_EQ(date->text(), "old");
}

}  // namespace
