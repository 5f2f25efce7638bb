// The board's summary of booked days and its printed year.
#include "planner/frm_riep_prenotazioni.h"
#include "planner/frm_stampa_planning.h"
#include "planner_window.h"
#include "support/window_look.h"

namespace {

// Fixture that puts the 2023 board of a single vehicle on screen and works its summary through the
// same click a user makes. 2023 is a common year, so a booking on slot 60 shows that 29 February
// is kept and listed whatever the year.
class PlannerSummaryTest : public PlannerWindowTest {
 protected:
  void SetUp() override {
    PlannerWindowTest::SetUp();
    // The record has to be in the archive before openBoard, which clicks the first line of the
    // vehicle list.
    addFleet({Vehicle("Autovettura", "MARCAX", "MOD1", "AB123CD")});
    openBoard("2023");
  }
  // Opens the summary; `act` works it while it is shown.
  QStringList openSummary(const std::function<void(TfrmRiepPrenotazioni&)>& act = {}) {
    QStringList lines;
    // The dialog is modal, so its lines have to be read and `act` has to run from this callback,
    // before the click below returns.
    desktop.onModal = [&](QDialog& d) {
      // Casting to a reference throws if the click opened some other dialog, so the test fails
      // instead of reading the wrong window.
      auto& summary = dynamic_cast<TfrmRiepPrenotazioni&>(d);
      for (int i = 0; i < summary.list()->count(); ++i) lines << summary.list()->item(i)->text();
      EXPECT_TRUE(summary.list()->selectedItems().isEmpty());
      if (act) act(summary);
    };
    QTest::mouseClick(component<QWidget>("frmPlanning", "cmdRiepilogo"), Qt::LeftButton);
    // The callback refers to locals of this call, so it must not stay installed after it.
    desktop.onModal = nullptr;
    return lines;
  }
  static void find(TfrmRiepPrenotazioni& summary, const QString& text) {
    summary.findChild<QLineEdit*>("txtTrova")->setText(text);
    summary.findChild<QPushButton*>("btnTrova")->click();
  }
  // Gives -1 while no line is current.
  static int selected(TfrmRiepPrenotazioni& summary) { return summary.list()->currentRow(); }
};

TEST_F(PlannerSummaryTest, ListsTheBoardsBookedDaysInCalendarOrder) {
  EXPECT_TRUE(openSummary().isEmpty());
  // Slots count the days of a 366-day calendar: 63 is 31 + 29 + 3, the 3rd of March. The days are
  // entered out of order, and the blanks around "Rossi" must not reach the list.
  board()->setDay(63, "  Rossi  ");
  board()->setDay(60, "Bisestile");
  board()->setDay(1, "Primo");
  board()->setDay(245, "Settembre");
  board()->setDay(366, QString(50, QLatin1Char('z')));
  const QStringList lines = openSummary();
  EXPECT_EQ(lines, (QStringList{"01 gennaio     Primo", "29 febbraio    Bisestile",
                                "03 marzo       Rossi", "01 settembre   Settembre",
                                "31 dicembre    " + QString(50, QLatin1Char('z'))}));
  // The date column takes 15 characters and the text its full 50.
  EXPECT_EQ(lines.last().size(), 65);
}

TEST_F(PlannerSummaryTest, TrovaStepsThroughMatchesAndRemembersItsTextAcrossOpenings) {
  openSummary([](TfrmRiepPrenotazioni& s) { find(s, "rossi"); });
  EXPECT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text,
            "Ricerca non applicabile: la lista non contiene nessuna voce.");

  // The lines become Rossi, Bianchi, Rossi, so "rossi" matches rows 0 and 2. Repeating the search
  // gives 0, then 2, then 0 again, whatever the case of the letters, and a text without a match
  // leaves the selection where it was.
  for (int slot : {3, 4, 5}) board()->setDay(slot, slot == 4 ? "Bianchi" : "Rossi");
  openSummary([](TfrmRiepPrenotazioni& s) {
    find(s, "ROSSI");
    EXPECT_EQ(selected(s), 0);
    find(s, "ROSSI");
    EXPECT_EQ(selected(s), 2);
    find(s, "ROSSI");
    EXPECT_EQ(selected(s), 0);
    find(s, "nessuno");
    EXPECT_EQ(selected(s), 0);
    // Makes "rossi" the last text searched, which the next opening depends on.
    find(s, "rossi");
  });
  // The same text in a fresh window goes on after the first line; Enter only moves to "Trova".
  openSummary([](TfrmRiepPrenotazioni& s) {
    auto* text = s.findChild<QLineEdit*>("txtTrova");
    EXPECT_EQ(s.focusWidget(), text);
    text->setText("bianchi");
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(s.focusWidget(), s.findChild<QWidget*>("btnTrova"));
    // No row is current yet, so Enter has moved the focus without searching.
    EXPECT_EQ(selected(s), -1);
    find(s, "rossi");
    // A search taken as a new one would stop at row 0.
    EXPECT_EQ(selected(s), 2);
  });
}

TEST_F(PlannerSummaryTest, StampaPrintsTheLinesUnderATitleNamingVehicleAndYear) {
  board()->setDay(3, "Rossi");
  openSummary([](TfrmRiepPrenotazioni& s) { s.findChild<QPushButton*>("btnStampa")->click(); });
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtTitolo"),
            QStringList{"Riepilogo prenotazioni veicolo MARCAX MOD1 anno 2023"});
  EXPECT_EQ(desktop.printed[0].lines("txtRiepilogo"), QStringList{"03 gennaio     Rossi"});
}

class PlannerPrintTest : public PlannerSummaryTest {
 protected:
  // Opens the window behind `command` and clicks `button` in it. findChild gives null for an
  // unknown name, so `button` must be the object name of a push button in that dialog. A test that
  // has to look at the dialog afterwards installs its own callback instead.
  void runPrintWindow(const char* command, const char* button) {
    desktop.onModal = [button](QDialog& d) { d.findChild<QPushButton*>(button)->click(); };
    QTest::mouseClick(component<QWidget>("frmPlanning", command), Qt::LeftButton);
    desktop.onModal = nullptr;
  }
};

TEST_F(PlannerPrintTest, ThePrintWindowDrawsItsPicturesAndTheRuleWhereDesigned) {
  // Places are in the dialog's client coordinates. `picture` marks the labels that carry a pixmap
  // and so decides where the static_cast below is allowed.
  const struct {
    const char* name;
    QRect place;
    bool picture;
  } parts[] = {
      {"icoInf01", {28, 28, 240, 83}, false},   {"imgLogo01", {280, 31, 51, 81}, true},
      {"shpSepara", {26, 120, 311, 4}, false},  {"imgSezione04", {30, 140, 82, 72}, true},
      {"icoInf02", {122, 140, 206, 71}, false},
  };
  desktop.onModal = [&](QDialog& d) {
    for (const auto& p : parts) {
      auto* part = d.findChild<QWidget*>(p.name);
      // A failed ASSERT leaves just this lambda; the test body goes on with the clicks after it.
      ASSERT_NE(part, nullptr) << p.name;
      EXPECT_TRUE(part->isVisible()) << p.name;
      EXPECT_EQ(ClientPlace(&d, part), p.place) << p.name;
      if (p.picture) {
        EXPECT_FALSE(static_cast<QLabel*>(part)->pixmap().isNull()) << p.name;
      }
    }
    EXPECT_EQ(ShownColour(&d, d.findChild<QWidget*>("shpSepara")), QColor(0x42, 0x7A, 0xA8));
    // The heading and its sentence above the rule, the instruction below it, each whole.
    auto* icoInf01 = d.findChild<QWidget*>("icoInf01");
    EXPECT_EQ(icoInf01->findChild<QLabel*>("lblTitolo")->text(), "Stampa scheda");
    for (auto* text :
         {icoInf01->findChild<QLabel*>("lblSpiegazione"), d.findChild<QLabel*>("icoInf02")}) {
      EXPECT_FALSE(text->text().isEmpty());
      EXPECT_TRUE(ShowsAllItsText(text)) << text->objectName().toStdString();
    }
  };
  QTest::mouseClick(component<QWidget>("frmPlanning", "cmdStampa"), Qt::LeftButton);

  // The preview's one picture holds the reader, the rule and the printer under its magnifier.
  desktop.onModal = [&](QDialog& d) {
    auto* imgLogo02 = d.findChild<QWidget*>("imgLogo02");
    ASSERT_NE(imgLogo02, nullptr);
    EXPECT_EQ(ClientPlace(&d, imgLogo02), QRect(23, 30, 315, 191));
    EXPECT_EQ(DrawnPictures(imgLogo02), 2);
    auto* rule = imgLogo02->findChild<QWidget*>("shpSepara");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(ShownColour(&d, rule), QColor(0x42, 0x7A, 0xA8));
    EXPECT_EQ(imgLogo02->findChild<QLabel*>("lblTitolo")->text(), "Anteprima di stampa");
    for (auto* text : {imgLogo02->findChild<QLabel*>("lblSpiegazione"),
                       imgLogo02->findChild<QLabel*>("lblIstruzioni")}) {
      EXPECT_TRUE(ShowsAllItsText(text)) << text->objectName().toStdString();
      // A child's geometry is in its parent's coordinates, so it can be compared with the
      // picture's own rect.
      EXPECT_TRUE(imgLogo02->rect().contains(text->geometry()));
    }
    EXPECT_TRUE(
        imgLogo02->findChild<QLabel*>("lblIstruzioni")->text().contains("Mostra anteprima"));
    // findChild searches all descendants, so the print window's heading must be nowhere in the
    // preview.
    EXPECT_EQ(d.findChild<QWidget*>("icoInf01"), nullptr);
  };
  QTest::mouseClick(component<QWidget>("frmPlanning", "cmdAnteprima"), Qt::LeftButton);
  desktop.onModal = nullptr;
  EXPECT_EQ(desktop.modalWindows, (QStringList{"frmStampaPlanning", "frmAnteprimaPlanning"}));
}

TEST_F(PlannerPrintTest, TheYearSheetMarksTheBookedDaysAndNamesTheVehicle) {
  board()->setDay(1, "Rossi");
  board()->setDay(60, "Scritto");  // printed as the board shows it, in any year
  board()->setDay(366, "Fine");
  runPrintWindow("cmdStampa", "btnStampa");
  ASSERT_EQ(desktop.printed.size(), 1);
  const PreparedReport& sheet = desktop.printed[0];
  ASSERT_EQ(sheet.pages.size(), 1);
  // An A4 sheet on its side, in millimetres.
  EXPECT_EQ(sheet.pages[0].size, QSizeF(297, 210));
  EXPECT_EQ(sheet.lines("txtTitolo"), QStringList{"PLANNER PRENOTAZIONI ANNO 2023"});
  EXPECT_EQ(sheet.lines("txtVeicolo"), QStringList{"Autovettura"});
  EXPECT_EQ(sheet.lines("txtModello"), QStringList{"MARCAX MOD1"});
  EXPECT_EQ(sheet.lines("txtTarga"), QStringList{"AB123CD"});
  // Date and time come from the clock that PlannerWindowTest::SetUp fixes.
  EXPECT_EQ(sheet.lines("txtCalce"),
            QStringList{"Stampa eseguita in data 15/03/2026 alle ore 09:30:00"});
  for (int slot = 1; slot <= kDaySlots; ++slot) {
    const bool booked = slot == 1 || slot == 60 || slot == 366;
    // The memo of a free day prints one blank, not an empty text.
    EXPECT_EQ(sheet.lines(DayCellName("txt", slot)), QStringList{booked ? "X" : " "}) << slot;
  }
  // Each day's mark stands in its month row and day column.
  const struct {
    const char* memo;
    QRectF place;
  } places[] = {
      {"txtGen_01", {41, 23, 6, 4.4}},    {"txtFeb_29", {265, 29, 6, 4.4}},
      {"txtDic_31", {281, 89, 5.2, 4.4}}, {"tit_31", {281, 18, 5.6, 3.5}},
      {"Memo13", {12, 88.8, 27, 4.4}},
  };
  // Day columns are 8 apart and month rows 6: 29 February stands at 41 + 8 * 28 = 265 and 23 + 6 =
  // 29, 31 December at 41 + 8 * 30 = 281 and 23 + 6 * 11 = 89. The places are doubles, hence the
  // tolerance.
  for (const auto& p : places) {
    const QList<const PreparedItem*> items = sheet.items(p.memo);
    ASSERT_EQ(items.size(), 1) << p.memo;
    EXPECT_NEAR(items[0]->rect.left(), p.place.left(), 1e-6) << p.memo;
    EXPECT_NEAR(items[0]->rect.top(), p.place.top(), 1e-6) << p.memo;
    EXPECT_NEAR(items[0]->rect.width(), p.place.width(), 1e-6) << p.memo;
    EXPECT_NEAR(items[0]->rect.height(), p.place.height(), 1e-6) << p.memo;
  }
  // Days that no year has get no memo at all, which is different from the blank of a free day.
  EXPECT_TRUE(sheet.items("txtFeb_30").isEmpty());
  EXPECT_TRUE(sheet.items("txtApr_31").isEmpty());
  EXPECT_EQ(visibleWindows(), QStringList{"frmPlanning"});
}

TEST_F(PlannerPrintTest, PreviewShowsTheSamePageAndAnnullaDoesNothing) {
  // Slot 100 is 31 + 29 + 31 + 9, the 9th of April. The 10th and 11th compared further down are
  // free days, so blanks are compared as well as the mark.
  board()->setDay(100, "Rossi");
  // Both windows are cancelled first, while nothing has been printed or previewed that could hide
  // an unwanted page.
  runPrintWindow("cmdAnteprima", "btnAnnulla");
  runPrintWindow("cmdStampa", "btnAnnulla");
  EXPECT_TRUE(desktop.printed.isEmpty());
  EXPECT_TRUE(desktop.previewed.isEmpty());

  runPrintWindow("cmdAnteprima", "btnStampa");
  runPrintWindow("cmdStampa", "btnStampa");
  ASSERT_EQ(desktop.previewed.size(), 1);
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.previewed[0].lines(DayCellName("txt", 100)), QStringList{"X"});
  for (const char* memo : {"txtTitolo", "txtModello", "txtApr_10", "txtApr_11"})
    EXPECT_EQ(desktop.previewed[0].lines(memo), desktop.printed[0].lines(memo)) << memo;
  // Cancelled openings are recorded too, so the two rounds give four names.
  EXPECT_EQ(desktop.modalWindows, (QStringList{"frmAnteprimaPlanning", "frmStampaPlanning",
                                               "frmAnteprimaPlanning", "frmStampaPlanning"}));
}

TEST_F(PlannerPrintTest, AFailedPrintIsShownAndTheWindowStays) {
  desktop.printFailure = QStringLiteral("stampante spenta");
  bool stays = false;
  desktop.onModal = [&stays](QDialog& d) {
    d.findChild<QPushButton*>("btnStampa")->click();
    // Visibility has to be read inside the callback, because the dialog's modal run is over once
    // the click below returns.
    stays = d.isVisible();
  };
  QTest::mouseClick(component<QWidget>("frmPlanning", "cmdStampa"), Qt::LeftButton);
  desktop.onModal = nullptr;
  EXPECT_TRUE(stays);
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
}

}  // namespace
