/*
 * Checks the main menu, the credits and help windows it opens, and the date and number formats set
 * at start-up. Clicks go to pictures found by object name, and their effect is read from the
 * visible windows, the fake desktop's lists of opened links and modal windows, or the request to
 * end the program. A modal window can be examined just while it is open, so tests that look inside
 * one set desktop.onModal before the click that opens it.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/number.h"
#include "common/program_folder.h"
#include "common/text.h"
#include "common/ui/dialogs/frm_guida.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/widgets.h"
#include "shell/frm_avvio.h"
#include "shell/frm_splash.h"
#include "support/window_set_fixture.h"

namespace {

class MainMenuTest : public WindowSetTest {
 protected:
  void SetUp() override {
    WindowSetTest::SetUp();
    menu = window<TfrmAvvio>("frmAvvio");
    menu->show();
  }
  // Sends a real mouse click to the picture with this object name; a name that doesn't exist fails
  // here with the name in the message.
  void click(const QString& picture) {
    auto* w = menu->findChild<ImageButton*>(picture);
    ASSERT_NE(w, nullptr) << picture.toStdString();
    QTest::mouseClick(w, Qt::LeftButton);
  }
  TfrmAvvio* menu = nullptr;
};

TEST_F(MainMenuTest, EachTileOnEitherPictureOpensItsWindow) {
  // The word is shared by a tile's two pictures: "Clienti" stands for imgClienti and btnClienti,
  // and both must open frmClienti.
  const std::pair<const char*, const char*> tiles[] = {
      {"Clienti", "frmClienti"},
      {"Automezzi", "frmFlotta"},
      {"Tariffario", "frmMenuTariffario"},
      {"Disponibilita", "frmMenuCamere"},
      {"Prenotazioni", "frmPrenotazioni"},
      {"Contratti", "frmContrattiNSC"},
      {"Multe", "frmMulte"},
      {"Scadenzario", "frmScadenzario"},
      {"Preventivi", "frmMenuPreventivi"},
      {"DDT", "frmMenuDDT"},
  };
  for (const auto& [word, target] : tiles) {
    for (const char* prefix : {"img", "btn"}) {
      const QString picture = QLatin1String(prefix) + QLatin1String(word);
      menu->show();
      click(picture);
      EXPECT_EQ(visibleWindows(), QStringList{target}) << picture.toStdString();
      // Closing the module (or sub-menu, whose tag is "avvio") brings the menu back.
      window(target)->close();
      EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"}) << target;
    }
  }
  // Twenty openings and closings, ten tiles by two pictures, and none of them may have asked the
  // program to end.
  EXPECT_FALSE(TerminationRequested());
}

TEST_F(MainMenuTest, ModuleReachedThroughASubMenuReturnsToTheMainMenu) {
  click("imgTariffario");
  auto* subMenu = window("frmMenuTariffario");
  // Looked up as a plain QWidget, so the test holds whether the sub-menu uses a button or a
  // picture; the cast below picks the way to click it.
  auto* rates = subMenu->findChild<QWidget*>("btnTariffario");
  ASSERT_NE(rates, nullptr);
  if (auto* b = qobject_cast<QAbstractButton*>(rates))
    b->click();
  else
    QTest::mouseClick(rates, Qt::LeftButton);
  EXPECT_EQ(visibleWindows(), QStringList{"frmTariffario"});
  window("frmTariffario")->close();
  // Closing the module leads to the main menu and not to the sub-menu it was opened from.
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
}

TEST_F(MainMenuTest, ClosingTheMenuOrItsExitPictureEndsTheProgram) {
  menu->close();
  EXPECT_TRUE(TerminationRequested());
  // The request stays set until it is reset; without this the exit picture's check would pass on
  // the strength of the close above.
  ResetTerminationRequest();
  menu->show();
  click("imgEsci");
  EXPECT_TRUE(TerminationRequested());
}

TEST_F(MainMenuTest, BannerOpensTheMakersSite) {
  click("imgSito");
  EXPECT_EQ(desktop.opened, QStringList{"https://www.movira.example/"});
}

TEST_F(MainMenuTest, CreditsWindowOpensAndLeavesTheMenuAsItWas) {
  QColor pressed, released;
  desktop.onModal = [&](QDialog& w) {
    EXPECT_EQ(w.objectName(), "frmSplash");
    EXPECT_EQ(w.windowTitle(), " Movira 4.0 - Quarzolo Software");
    EXPECT_EQ(ClientArea(&w).size(), QSize(661, 467));
    auto& splash = static_cast<TfrmSplash&>(w);
    // Press and release are sent apart so that the link's colour can be read while the button is
    // down. Together they make up one click, which opens the site.
    QTest::mousePress(splash.lnkWeb, Qt::LeftButton);
    pressed = splash.lnkWeb->linkColor();
    QTest::mouseRelease(splash.lnkWeb, Qt::LeftButton);
    released = splash.lnkWeb->linkColor();
    QTest::mouseClick(splash.imgWeb, Qt::LeftButton);
    // The window is closed from inside the handler, while its modal call is still running.
    splash.btnChiudi->click();
    EXPECT_FALSE(w.isVisible());
  };
  click("imgCopyright");
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmSplash"});
  EXPECT_EQ(pressed, QColor(0xFF, 0xA5, 0x00));
  EXPECT_EQ(released, QColor(0x00, 0x00, 0x8B));
  // Two entries: one from the link and one from the picture.
  EXPECT_EQ(desktop.opened,
            (QStringList{"https://www.movira.example/", "https://www.movira.example/"}));
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
  EXPECT_FALSE(TerminationRequested());
}

TEST_F(MainMenuTest, HelpShowsTheTourTwiceAlike) {
  QStringList titles, texts;
  desktop.onModal = [&](QDialog& w) {
    auto& help = static_cast<TfrmGuida&>(w);
    titles << help.lblTitolo->text();
    texts << help.txtGuida->toPlainText();
    EXPECT_TRUE(help.txtGuida->isReadOnly());
  };
  click("imgGuida");
  click("imgGuida");
  EXPECT_EQ(desktop.modalWindows, (QStringList{"frmGuida", "frmGuida"}));
  ASSERT_EQ(titles.size(), 2);
  EXPECT_EQ(titles[0], "Uno sguardo ad Movira 4.0");
  EXPECT_EQ(titles[1], titles[0]);
  // The second opening shows the same text again, neither added to nor left empty.
  EXPECT_EQ(texts[1], texts[0]);
  EXPECT_FALSE(texts[0].isEmpty());
}

TEST(MainHelpText, HasItsDesignedShape) {
  const QStringList paragraphs = HelpParagraphs(HelpTopics::Avvio);
  EXPECT_EQ(paragraphs.size(), 89);
  const QString text = HelpText(HelpTopics::Avvio);
  EXPECT_NEAR(text.size(), 37000, 500);
  EXPECT_FALSE(text.endsWith("\r\n"));
  // A blank line stands between paragraphs and not after the last, so 89 paragraphs have 88 of
  // them.
  EXPECT_EQ(text.count("\r\n\r\n"), 88);
}

TEST(HelpWindow, ManualLinkQuotesTheProgramFolder) {
  // This test has no fixture, so it brings its own fake desktop to catch the window and the links.
  FakeDesktop desktop;
  QTemporaryDir base;
  // The program folder is shared by the whole process, so it is remembered here and put back at
  // the end for the tests that follow.
  const QString previous = ProgramFolder();
  // The folder's name holds blanks, the case in which an unquoted path would be split.
  SetProgramFolder(base.path() + "/Cartella con spazi");
  QWidget owner;
  desktop.onModal = [](QDialog& w) {
    auto& help = static_cast<TfrmGuida&>(w);
    EXPECT_EQ(help.windowTitle(), " Guida all'utilizzo del software");
    EXPECT_EQ(ClientArea(&help).size(), QSize(670, 572));
    QTest::mouseClick(help.lnkWeb, Qt::LeftButton);
    QTest::mouseClick(help.imgPDF, Qt::LeftButton);
  };
  ShowHelp(&owner, HelpTopics::Avvio);
  const QString expected = '"' + base.path() + "/Cartella con spazi/Guida.pdf\"";
  // The link and the PDF picture open the same manual, hence the path twice.
  EXPECT_EQ(desktop.opened, (QStringList{expected, expected}));
  SetProgramFolder(previous);
}

TEST(StartUpFormats, DatesAndNumbersAfterStartUp) {
  EXPECT_EQ(DateText(QDate(2026, 3, 7)), "07/03/2026");
  EXPECT_EQ(ValueText(1.5), "1,5");
  // A default-constructed QLocale takes the process-wide default, so this checks the setting
  // itself and not just the program's own formatting functions.
  EXPECT_EQ(QLocale().decimalPoint(), ",");
}

}  // namespace
