// The module windows behind the main menu: names, captions, help, and the roads through the
// sub-menus back to the main menu.
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/clock.h"
#include "common/program_folder.h"
#include "common/ui/dialogs/frm_guida.h"
#include "common/ui/widgets.h"
#include "support/designed_windows.h"
#include "support/window_set_fixture.h"

namespace {

// The year checks compare the recorded warning with this text as a whole, so one changed character
// in the program's message fails them.
const QString kYearWarning =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QColor kDarkBlue(0x00, 0x00, 0x8B);
const QColor kOrange(0xFF, 0xA5, 0x00);

// The fixture pins the clock and adds the few gestures the tests share. Messages and modal dialogs
// are read from `desktop`, where they pile up within a test until the test clears them.
class ModuleWindowsTest : public WindowSetTest {
 protected:
  void SetUp() override {
    WindowSetTest::SetUp();
    // The year fields start on the current year; this date is where the "2026" expected throughout
    // the tests comes from.
    SetClock([] { return QDateTime(QDate(2026, 3, 15), QTime(9, 30)); });
  }
  void TearDown() override {
    // The clock is set outside the fixture, so the fixed date is taken away here before it can
    // reach another test.
    SetClock({});
    WindowSetTest::TearDown();
  }

  // Opens `name` as the main menu does: the module shows, the main menu hides.
  QWidget* open(const QString& name) {
    // The main menu is on screen while the module shows and goes only afterwards. With it hidden,
    // visibleWindows() can be compared with the module's name alone. `name` must be a window of
    // the set, since the pointer is used unchecked.
    window("frmAvvio")->show();
    QWidget* w = window(name);
    w->show();
    window("frmAvvio")->hide();
    return w;
  }
  // Clicks a command of a window, picture or button alike.
  void press(const QString& windowName, const QString& command) {
    auto* c = component<QWidget>(windowName, command);
    if (!c) return;
    // click() runs a button's action without moving the focus to it, so a test that checks where
    // the focus ends has to place it first. Other widgets have no such call and get a real mouse
    // click at their centre.
    if (auto* button = qobject_cast<QAbstractButton*>(c))
      button->click();
    else
      QTest::mouseClick(c, Qt::LeftButton);
  }
  // The tag, kept as a label's text, tells the sub-menu which window to show when it goes: "avvio"
  // leads to the main menu, "magazzino" to frmMagazzino.
  QString routeTag(const QString& menu) {
    auto* tag = component<QLabel>(menu, "lblMemory");
    return tag ? tag->text() : QString();
  }
  // Gives the texts in the order shown and fails on a box that is not a warning. It doesn't empty
  // desktop.messages, so a test that loops clears them before each round.
  QStringList warnings() const {
    QStringList texts;
    for (const RecordedMessage& m : desktop.messages) {
      EXPECT_EQ(m.kind, BoxKind::Warning) << m.text.toStdString();
      texts << m.text;
    }
    return texts;
  }
};

// One row serves an editor or a sub-menu. The command is a component to press, the slot a method
// to invoke by name; both must end in the help window with the same title.
struct Editor {
  const char* name;
  const char* className;
  const char* caption;
  const char* helpCommand;
  const char* helpSlot;
  const char* helpTitle;
};

// The slot can't be derived from the command: frmPrenotazioni and frmScadenzario have a cmdGuida
// whose handler is imgGuidaClick. Captions are compared exactly, with their leading blank.
const Editor kEditors[] = {
    {"frmClienti", "TfrmClienti", " Movira 4.0 - Anagrafica Clienti", "cmdGuida", "cmdGuidaClick",
     "Applicazione Anagrafica Clienti"},
    {"frmFlotta", "TfrmFlotta", " Movira 4.0 - Parco Automezzi", "cmdGuida", "cmdGuidaClick",
     "Applicazione Parco Automezzi"},
    {"frmContrattiNSC", "TfrmContrattiNSC",
     " Movira 4.0 - Contratti di autonoleggio senza conducente", "cmdGuida", "cmdGuidaClick",
     "Applicazione Contratti di autonoleggio senza conducente"},
    {"frmPrenotazioni", "TfrmPrenotazioni", " Movira 4.0 - Prenotazione Veicoli", "cmdGuida",
     "imgGuidaClick", "Applicazione Prenotazioni Veicoli"},
    {"frmTariffario", "TfrmTariffario", " Movira 4.0 - Tariffario Noleggi", "cmdGuida",
     "cmdGuidaClick", "Applicazione Tariffario Noleggi"},
    {"frmMagazzino", "TfrmMagazzino", " Movira 4.0 - Magazzino Prodotti e Servizi", "cmdGuida",
     "cmdGuidaClick", "Applicazione Magazzino Prodotti e Servizi"},
    {"frmMulte", "TfrmMulte", " Movira 4.0 - Gestione ricorsi contro multe", "cmdGuida",
     "cmdGuidaClick", "Applicazione Gestione ricorsi contro multe"},
    {"frmScadenzario", "TfrmScadenzario", " Movira 4.0 - Scadenzario Manutenzioni", "cmdGuida",
     "imgGuidaClick", "Applicazione Scadenzario Manutenzioni"},
    {"frmPreventivi", "TfrmPreventivi", " Movira 4.0 - Archivio Preventivi", "cmdGuida",
     "cmdGuidaClick", "Emissione di preventivi e DDT"},
    {"frmDDT", "TfrmDDT", " Movira 4.0 - Archivio Documenti di Trasporto", "cmdGuida",
     "cmdGuidaClick", "Emissione di preventivi e DDT"},
    {"frmPlanning", "TfrmPlanning", " Movira 4.0 - Planner prenotazioni", "cmdGuida",
     "cmdGuidaClick", "Duv Aradodu Zozarevirodu"},
};

// Kept apart from the editors because these windows leave by imgEsci, not cmdEsci, and carry the
// route tag in lblMemory.
const Editor kSubMenus[] = {
    {"frmMenuTariffario", "TfrmMenuTariffario", " Movira 4.0 - Tariffario e Magazzino", "imgGuida",
     "imgGuidaClick", "Tariffario e Magazzino"},
    {"frmMenuPreventivi", "TfrmMenuPreventivi", " Movira 4.0 - Emissione preventivi", "imgGuida",
     "imgGuidaClick", "Emissione di preventivi e DDT"},
    {"frmMenuDDT", "TfrmMenuDDT", " Movira 4.0 - Emissione DDT", "imgGuida", "imgGuidaClick",
     "Emissione di preventivi e DDT"},
    {"frmMenuCamere", "TfrmMenuCamere", " Movira 4.0 - Planner Prenotazioni", "imgGuida",
     "imgGuidaClick", "Duv Aradodu Zozarevirodu"},
};

std::vector<Editor> AllWindows() {
  std::vector<Editor> all(std::begin(kEditors), std::end(kEditors));
  all.insert(all.end(), std::begin(kSubMenus), std::end(kSubMenus));
  return all;
}

TEST_F(ModuleWindowsTest, EveryWindowExistsHiddenWithItsNameAndCaption) {
  for (const Editor& e : AllWindows()) {
    QWidget* w = window(e.name);
    if (!w) continue;
    // className() names the nearest class that has its own Q_OBJECT, so a window class without the
    // macro would answer with its base's name here.
    EXPECT_STREQ(w->metaObject()->className(), e.className);
    EXPECT_EQ(w->objectName(), e.name);
    EXPECT_EQ(w->windowTitle(), e.caption) << e.name;
    EXPECT_FALSE(w->isVisible()) << e.name;
  }
}

TEST_F(ModuleWindowsTest, EditorsOpenMaximisedAndEveryCloseShowsTheMainMenu) {
  for (const Editor& e : kEditors) {
    QWidget* w = open(e.name);
    EXPECT_TRUE(w->isMaximized()) << e.name;
    press(e.name, "cmdEsci");
    // The whole list is compared, so this also shows that the editor is gone and that no other
    // window came up.
    EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"}) << e.name;

    open(e.name)->close();  // the window's own close box
    EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"}) << e.name;
  }
}

TEST_F(ModuleWindowsTest, HelpCommandsShowTheirTopic) {
  QStringList titles;
  // The cast is unchecked: it holds only while the help window is the one modal dialog these
  // commands open. The names recorded in desktop.modalWindows are compared further down.
  desktop.onModal = [&](QDialog& w) { titles << static_cast<TfrmGuida&>(w).lblTitolo->text(); };
  for (const Editor& e : AllWindows()) {
    open(e.name);
    // Both lists start empty for each window, so the two entries expected below are the press and
    // the call by name, in that order.
    titles.clear();
    desktop.modalWindows.clear();
    press(e.name, e.helpCommand);
    // The handler, called by its name, shows the same topic.
    EXPECT_TRUE(QMetaObject::invokeMethod(window(e.name), e.helpSlot)) << e.name;
    EXPECT_EQ(desktop.modalWindows, (QStringList{"frmGuida", "frmGuida"})) << e.name;
    EXPECT_EQ(titles, (QStringList{e.helpTitle, e.helpTitle})) << e.name;
    EXPECT_TRUE(window(e.name)->isVisible()) << e.name;
    // Hidden, not closed: closing would bring the main menu back.
    window(e.name)->hide();
  }
}

TEST_F(ModuleWindowsTest, SubMenusTagTheMainMenuWhenShownAndReturnToIt) {
  // For each menu, a tag such as an earlier visit leaves behind. If showing the menu did not put
  // "avvio" over it, closing would lead to an editor instead of the main menu.
  const std::pair<const char*, const char*> leftOver[] = {
      {"frmMenuTariffario", "magazzino"},
      {"frmMenuPreventivi", "preventivi"},
      {"frmMenuDDT", "ddt"},
      {"frmMenuCamere", "planning"},
  };
  for (const auto& [menu, tag] : leftOver) {
    // Written before the menu is shown, because showing is what must overwrite it; written
    // afterwards, it would steer the close.
    component<QLabel>(menu, "lblMemory")->setText(tag);
    QWidget* w = open(menu);
    EXPECT_TRUE(w->isMaximized()) << menu;
    EXPECT_EQ(routeTag(menu), "avvio") << menu;
    w->close();
    EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"}) << menu;

    open(menu);
    press(menu, "imgEsci");
    EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"}) << menu;
  }
}

// The contrast of two colours as the web's accessibility guidelines measure it (1 to 21).
double Contrast(const QColor& a, const QColor& b) {
  // Relative luminance: each channel is brought from its stored sRGB value to linear light, then
  // weighted by how bright the eye finds it. White gives 1 and black 0, so their contrast is (1 +
  // 0.05) / (0 + 0.05) = 21.
  const auto luminance = [](const QColor& c) {
    const auto linear = [](int channel) {
      const double v = channel / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
  };
  // The braces matter: minmax over a list returns two values, while its two-argument form would
  // return references to temporaries that are gone by the next line. Sorting them makes the order
  // of `a` and `b` irrelevant.
  const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
  return (light + 0.05) / (dark + 0.05);
}

TEST_F(ModuleWindowsTest, SubMenuTitlesStandCentredAndTheirInstructionReadsClearly) {
  // The planner's title stands where its own design puts it, a little right of the middle, and
  // its instruction is yellow over the dark blue of its ground, which reads less sharply than
  // dark text on a light ground.
  const struct {
    const char* menu;
    const char* banner;
    const char* instruction;
    // The defaults hold for the first three menus; only the planner's row overrides them.
    bool centred = true;
    double contrast = 4.5;
  } menus[] = {
      {"frmMenuTariffario", "imgTitolo", "lblIstruzioni"},
      {"frmMenuPreventivi", "imgTitolo", "lblInfo"},
      {"frmMenuDDT", "imgTitolo", "lblInfo"},
      {"frmMenuCamere", "icoTitolo", "lblInformazioni", false, 3.5},
  };
  for (const auto& m : menus) {
    SCOPED_TRACE(m.menu);
    QWidget* w = open(m.menu);
    // Showing a window maximised leaves resize and layout events waiting; positions read before
    // they are handled could be those of the old size.
    QApplication::processEvents();
    const QWidget* panel = component<QWidget>(m.menu, "panContainer");
    const QWidget* banner = component<QWidget>(m.menu, m.banner);
    if (m.centred) {
      // The pixel of tolerance covers whole-number positions: a banner 300 wide in a panel 801
      // wide would have to start at 250.5, and at 250 its middle is 400 against 400.5.
      EXPECT_NEAR(banner->x() + banner->width() / 2.0, panel->width() / 2.0, 1.0);
    }

    // The text against the ground just left of it: its inked pixel farthest from the ground.
    const QWidget* line = component<QWidget>(m.menu, m.instruction);
    // The whole window is grabbed, so that the text is seen on the ground really painted behind
    // it, and the label's corner is mapped into that picture. The two agree pixel for pixel only
    // at a device pixel ratio of 1.
    const QImage shot = w->grab().toImage();
    const QPoint at = line->mapTo(w, QPoint(0, 0));
    const QColor ground = shot.pixelColor(at + QPoint(-4, line->height() / 2));
    // 1 is the contrast of a colour with itself, so a label that paints no text fails. The maximum
    // is taken because the smoothed edges of the letters are mixtures with the ground and would
    // understate the ink.
    double contrast = 1;
    for (int y = 0; y < line->height(); ++y)
      for (int x = 0; x < line->width(); ++x)
        contrast = std::max(contrast, Contrast(shot.pixelColor(at + QPoint(x, y)), ground));
    EXPECT_GE(contrast, m.contrast);
    w->close();
  }
}

TEST_F(ModuleWindowsTest, RatesTilesLeadToTheirEditorWhichReturnsToTheMainMenu) {
  // Each editor is reached in two ways, by its icon and by its button, and both must behave alike.
  const std::pair<const char*, const char*> tiles[] = {
      {"icoTariffario01", "frmTariffario"},
      {"btnTariffario", "frmTariffario"},
      {"icoMagazzino", "frmMagazzino"},
      {"btnMagazzino", "frmMagazzino"},
  };
  for (const auto& [tile, editor] : tiles) {
    open("frmMenuTariffario");
    press("frmMenuTariffario", tile);
    EXPECT_EQ(visibleWindows(), QStringList{editor}) << tile;
    window(editor)->close();
    EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"}) << tile;
  }
}

TEST_F(ModuleWindowsTest, RouteTagIsTrimmedAndCaseSensitive) {
  // The second case differs from the first in its capital, matches no route and leaves no window
  // at all on screen, not even the main menu.
  const std::pair<const char*, QStringList> cases[] = {
      {" tariffario\t", {"frmTariffario"}},
      {"Tariffario", {}},
      {"magazzino", {"frmMagazzino"}},
  };
  for (const auto& [tag, shown] : cases) {
    QWidget* menu = open("frmMenuTariffario");
    // Set after open(), since showing the menu resets the tag to "avvio"; closing then reads this
    // one.
    component<QLabel>("frmMenuTariffario", "lblMemory")->setText(tag);
    menu->close();
    EXPECT_EQ(visibleWindows(), shown) << tag;
    for (const QString& name : shown) window(name)->hide();
  }
}

TEST_F(ModuleWindowsTest, LinksTurnOrangeWhilePressedOnTextOrIcon) {
  for (const char* menu : {"frmMenuTariffario", "frmMenuPreventivi", "frmMenuDDT"}) {
    open(menu);
    auto* link = component<LinkLabel>(menu, "lnkWeb");
    auto* icon = component<ImageButton>(menu, "imgEmail");
    if (!link || !icon) continue;
    // The text and the icon act as one link: pressing either colours the text, and releasing
    // restores it.
    for (QWidget* part : {static_cast<QWidget*>(link), static_cast<QWidget*>(icon)}) {
      QTest::mousePress(part, Qt::LeftButton);
      EXPECT_EQ(link->linkColor(), kOrange) << menu;
      QTest::mouseRelease(part, Qt::LeftButton);
      EXPECT_EQ(link->linkColor(), kDarkBlue) << menu;
    }
    EXPECT_EQ(visibleWindows(), QStringList{menu});
    window(menu)->hide();
  }
}

// The quote and transport-document year menus.
struct YearMenu {
  const char* menu;
  const char* editor;
  const char* routeTag;
  const char* extension;
  // The caption up to the year, ending in a blank: the year is appended to it, as in "... anno
  // 2023".
  const char* editorCaption;
};

const YearMenu kYearMenus[] = {
    {"frmMenuPreventivi", "frmPreventivi", "preventivi", ".pre",
     " Movira 4.0 - Emissione preventivi anno "},
    {"frmMenuDDT", "frmDDT", "ddt", ".ddt", " Movira 4.0 - Emissione DDT anno "},
};

TEST_F(ModuleWindowsTest, YearMenusOpenTheEditorOnTheChosenYear) {
  for (const YearMenu& m : kYearMenus) {
    QWidget* menu = open(m.menu);
    auto* year = component<QLineEdit>(m.menu, "txtAnnoPreventivi");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->text(), "2026") << m.menu;
    // The window's own focusWidget() answers even when the window isn't the active one, unlike
    // QApplication::focusWidget().
    EXPECT_EQ(menu->focusWidget(), year) << m.menu;

    year->setText("2023");
    press(m.menu, "btnApriPreventivi");
    EXPECT_TRUE(desktop.messages.isEmpty()) << m.menu;
    // Opening the editor changes the tag from "avvio" to the editor's route.
    EXPECT_EQ(routeTag(m.menu), m.routeTag);
    EXPECT_EQ(visibleWindows(), QStringList{m.editor}) << m.menu;
    EXPECT_EQ(component<QLabel>(m.editor, "lblFile")->text(),
              ProgramFolder() + "2023" + m.extension);
    EXPECT_EQ(window(m.editor)->windowTitle(), QString(m.editorCaption) + "2023");

    // The editor goes back to the main menu, and the next visit starts afresh.
    window(m.editor)->close();
    EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"}) << m.menu;
    open(m.menu);
    // The window is the same object as before and still held 2023, so showing it must have put the
    // current year back.
    EXPECT_EQ(year->text(), "2026") << m.menu;
    EXPECT_EQ(routeTag(m.menu), "avvio") << m.menu;
    menu->hide();
  }
}

TEST_F(ModuleWindowsTest, YearFieldsTakeOnlyDigitsTypedOrPasted) {
  for (const YearMenu& m : kYearMenus) {
    open(m.menu);
    auto* year = component<QLineEdit>(m.menu, "txtAnnoPreventivi");
    ASSERT_NE(year, nullptr);
    year->clear();
    year->setFocus();
    // The digits that pass are 2, 0, 2 and 4; the 9 comes fifth and finds no room.
    QTest::keyClicks(year, "2a0-b2 4x9");
    EXPECT_EQ(year->text(), "2024") << m.menu;
    struct Paste {
      const char* clipboard;
      const char* after;
    };
    // Each is pasted over a selected "2024", and only four plain digits replace it. " 2023" is
    // refused for its blank rather than trimmed, and "../1" shows that four characters are not
    // enough.
    for (const Paste p : {Paste{"20x3", "2024"}, Paste{"20231", "2024"}, Paste{" 2023", "2024"},
                          Paste{"../1", "2024"}, Paste{"2023", "2023"}}) {
      QApplication::clipboard()->setText(QString::fromUtf8(p.clipboard));
      year->selectAll();
      QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(year->text(), p.after) << m.menu << " " << p.clipboard;
      // Puts the starting year back after a paste that was accepted, so each case begins from the
      // same text.
      year->setText("2024");
    }
    year->clear();
    // Refused whole: filtering out the letter would have left "199" in the empty field.
    QApplication::clipboard()->setText("19x9");
    year->paste();  // the context menu's paste
    EXPECT_EQ(year->text(), "") << m.menu;
    window(m.menu)->hide();
  }
}

TEST_F(ModuleWindowsTest, YearMenusRefuseAYearThatIsNotFourDigits) {
  for (const YearMenu& m : kYearMenus) {
    // setText() goes round the typing rules, so these reach the check behind the button. "20231"
    // arrives with all five digits only while the field has no maxLength, which would cut it to a
    // valid "2023".
    for (const char* typed : {"202", "", "20a3", " 202", "20231"}) {
      QWidget* menu = open(m.menu);
      auto* year = component<QLineEdit>(m.menu, "txtAnnoPreventivi");
      ASSERT_NE(year, nullptr);
      auto* file = component<QLabel>(m.editor, "lblFile");
      // A marker that no opening would write: finding it again shows that the refused year never
      // reached the editor.
      file->setText("previous");
      desktop.messages.clear();
      year->setText(typed);
      // Takes the focus away from the year; otherwise finding it there after the warning would
      // prove nothing.
      component<QPushButton>(m.menu, "btnApriPreventivi")->setFocus();
      press(m.menu, "btnApriPreventivi");
      EXPECT_EQ(warnings(), QStringList{kYearWarning}) << m.menu << " " << typed;
      EXPECT_EQ(visibleWindows(), QStringList{m.menu}) << typed;
      EXPECT_EQ(menu->focusWidget(), year) << typed;
      EXPECT_EQ(routeTag(m.menu), "avvio") << typed;
      EXPECT_EQ(file->text(), "previous") << typed;
      // The word enters the editor's caption only together with a year.
      EXPECT_FALSE(window(m.editor)->windowTitle().contains("anno")) << typed;
      menu->hide();
    }
  }
}

// The year fields of the sub-menus and of the yearly editors share one typing rule.
struct YearFieldCase {
  const char* menu;
  const char* field;
  // The button that Enter moves the focus to and that opens the year.
  const char* open;
  const char* opens;  // the window that shows the open year
  const char* part;   // its part that takes the year panel's place, if any
  bool tabMovesOn;    // Tab goes on to "Apri"; elsewhere the field ignores it
};

// In the last three rows `menu` and `opens` are the same window: those editors ask for the year
// themselves and then show panContainer in place of the question.
const YearFieldCase kYearFields[] = {
    {"frmMenuPreventivi", "txtAnnoPreventivi", "btnApriPreventivi", "frmPreventivi", nullptr, true},
    {"frmMenuDDT", "txtAnnoPreventivi", "btnApriPreventivi", "frmDDT", nullptr, false},
    {"frmMenuCamere", "txtAnnoFatture", "btnApriFatture", "frmPlanning", nullptr, true},
    {"frmContrattiNSC", "txtAnno", "btnApri", "frmContrattiNSC", "panContainer", false},
    {"frmPrenotazioni", "txtAnno", "btnApri", "frmPrenotazioni", "panContainer", false},
    {"frmScadenzario", "txtAnno", "btnApri", "frmScadenzario", "panContainer", false},
};

TEST_F(ModuleWindowsTest, YearFieldsTakeAtMostFourTypedDigits) {
  for (const YearFieldCase& c : kYearFields) {
    QWidget* menu = open(c.menu);
    auto* year = component<QLineEdit>(c.menu, c.field);
    ASSERT_NE(year, nullptr);
    year->clear();
    year->setFocus();
    for (Qt::Key key : {Qt::Key_2, Qt::Key_A, Qt::Key_Space, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_0,
                        Qt::Key_Period, Qt::Key_2, Qt::Key_3, Qt::Key_9})
      QTest::keyClick(year, key);
    EXPECT_EQ(year->text(), "2023") << c.menu;

    // Backspace and Delete edit; Left moves; Home and End are discarded.
    QTest::keyClick(year, Qt::Key_Backspace);
    EXPECT_EQ(year->text(), "202") << c.menu;
    // Home leaves the caret at the end of "202", so the 1 is appended; had it moved, the text
    // would be "1202".
    QTest::keyClick(year, Qt::Key_Home);
    QTest::keyClick(year, Qt::Key_1);
    EXPECT_EQ(year->text(), "2021") << c.menu;
    // Two steps left of the end put the caret in 20|21. Delete takes the 2 after it, giving 20|1,
    // and the 9 goes in there: 209|1. The 5 is then refused, as the field is full.
    QTest::keyClick(year, Qt::Key_Left);
    QTest::keyClick(year, Qt::Key_Left);
    QTest::keyClick(year, Qt::Key_Delete);
    EXPECT_EQ(year->text(), "201") << c.menu;
    QTest::keyClick(year, Qt::Key_9);
    EXPECT_EQ(year->text(), "2091") << c.menu;
    QTest::keyClick(year, Qt::Key_5);
    EXPECT_EQ(year->text(), "2091") << c.menu;
    // Backspace takes the 9 again, leaving 20|1. End is ignored, so the 5 lands in the middle; at
    // the end it would have given "2015".
    QTest::keyClick(year, Qt::Key_Backspace);
    QTest::keyClick(year, Qt::Key_End);
    QTest::keyClick(year, Qt::Key_5);
    EXPECT_EQ(year->text(), "2051") << c.menu;

    // A typed digit replaces a selection even when the field is full.
    year->selectAll();
    QTest::keyClick(year, Qt::Key_7);
    EXPECT_EQ(year->text(), "7") << c.menu;

    // Tab leaves the year as it is and goes on to "Apri" or does nothing; the paste keys do
    // nothing; Enter only moves the focus to "Apri".
    QApplication::clipboard()->setText("1999");
    year->setText("2024");
    QTest::keyClick(year, Qt::Key_Tab);
    EXPECT_EQ(year->text(), "2024") << c.menu;
    EXPECT_EQ(menu->focusWidget(),
              c.tabMovesOn ? component<QWidget>(c.menu, c.open) : static_cast<QWidget*>(year))
        << c.menu;
    // Needed where Tab went on to the button.
    year->setFocus();
    // The field is full and nothing is selected, so "1999" has no room. In
    // YearFieldsTakeOnlyDigitsTypedOrPasted the same keys, pressed over a selected year, do
    // replace it.
    QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(year->text(), "2024") << c.menu;
    QTest::keyClick(year, Qt::Key_Return);
    EXPECT_EQ(menu->focusWidget(), component<QPushButton>(c.menu, c.open)) << c.menu;
    EXPECT_EQ(visibleWindows(), QStringList{c.menu});
    EXPECT_TRUE(desktop.messages.isEmpty());
    menu->hide();
  }
}

// Every year step of a yearly archive shows the same card: white, the year large, bold and
// centred in its field, "Apri" clear of it on its right, the instruction above them.
struct YearCardDesign {
  const char* window;
  bool helpAndExit;  // the window's help and exit stand on the card
};
const YearCardDesign kYearCards[] = {
    {"frmContrattiNSC", true},     {"frmPrenotazioni", true},     {"frmScadenzario", false},
    {"frmImpContrattiNSC", false}, {"frmImpPrenotazioni", false},
};

TEST_F(ModuleWindowsTest, EveryYearStepShowsTheSameYearCard) {
  // Gathered from all the cards and compared after the walk, so that the test asks for one common
  // border without fixing its colour.
  QList<QColor> borders;
  ForEveryDesignedWindow(
      kYearCards, [](QWidget* w) { return w->findChild<QLineEdit*>("txtAnno") != nullptr; },
      [&](QWidget* w, const YearCardDesign& design) {
        auto* year = w->findChild<QLineEdit*>("txtAnno");
        QWidget* card = year->parentWidget();
        // An ASSERT inside this lambda leaves only the lambda: the window at hand is given up and
        // the code after the walk still runs.
        ASSERT_EQ(card->objectName(), "shpAnno");
        EXPECT_EQ(year->font().pixelSize(), 28);
        EXPECT_TRUE(year->font().bold());
        EXPECT_EQ(year->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // The spare width on both sides together: with the year centred, about 20 pixels each.
        EXPECT_GE(year->width() - year->fontMetrics().horizontalAdvance("2026"), 40);
        // Only direct children count, so the button, the field and the labels share the card's
        // coordinates and can be compared as they are.
        auto* apri = card->findChild<QPushButton*>("btnApri", Qt::FindDirectChildrenOnly);
        ASSERT_NE(apri, nullptr);
        // right() is the last column inside the field, so a difference of 12 leaves 11 clear
        // columns between the two.
        EXPECT_GE(apri->x() - year->geometry().right(), 12);
        EXPECT_EQ(apri->geometry().center().y(), year->geometry().center().y());
        // Without this flag a card that lacks the instruction would pass, since the loop would
        // have nothing to check.
        bool instruction = false;
        for (QLabel* label : card->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
          if (label->text() == "Indicare l'anno solare e premere Apri.") {
            instruction = true;
            EXPECT_LT(label->geometry().bottom(), year->y());
            EXPECT_EQ(label->x(), year->x());
          }
        EXPECT_TRUE(instruction);
        // Checked both ways: a window whose row says false must not have the picture on its card.
        EXPECT_EQ(card->findChild<QWidget*>("imgGuida") != nullptr, design.helpAndExit);
        EXPECT_EQ(card->findChild<QWidget*>("imgEsci") != nullptr, design.helpAndExit);
        // White inside, the same thin border as every other card.
        const QImage shown = card->grab().toImage();
        EXPECT_EQ(shown.pixelColor(card->width() - 8, card->height() / 2), QColor(Qt::white));
        borders.append(shown.pixelColor(card->width() / 2, 0));
        EXPECT_TRUE(card->rect().contains(year->geometry()));
        EXPECT_TRUE(card->rect().contains(apri->geometry()));
      });
  for (const QColor& border : borders) EXPECT_EQ(border, borders.first());
}

// The keys alone open a year, as the user types them into the window on screen: the year,
// Enter to "Apri", Enter again.
TEST_F(ModuleWindowsTest, EnterOnApriOpensTheYearTyped) {
  for (const YearFieldCase& c : kYearFields) {
    SCOPED_TRACE(c.menu);
    QWidget* menu = open(c.menu);
    // QApplication::focusWidget() is null unless one of the program's windows is active, and the
    // keys below go to whatever widget it names.
    QApplication::setActiveWindow(menu);
    // The planner refuses to open without a chosen vehicle, so it gets one; the other windows need
    // only the year.
    if (QLatin1String(c.menu) == QLatin1String("frmMenuCamere")) {
      auto* list = component<QListWidget>(c.menu, "lstRecords");
      list->addItem("Autovettura           Fiat Panda");
      list->setCurrentRow(0);
      component<QLabel>(c.menu, "lblTarga")->setText("AB123CD");
    }
    ASSERT_EQ(QApplication::focusWidget(), component<QLineEdit>(c.menu, c.field));
    auto* apri = component<QPushButton>(c.menu, c.open);
    // Taken while the year field has the focus, to be compared with the button once Enter has
    // moved there.
    const QImage idle = apri->grab().toImage();
    // A year already in the field would leave no room for the typed digits.
    component<QLineEdit>(c.menu, c.field)->clear();
    QTest::keyClicks(QApplication::focusWidget(), "2023");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), apri);
    EXPECT_NE(apri->grab().toImage(), idle) << "Apri shows that it has the focus";
    EXPECT_EQ(visibleWindows(), QStringList{c.menu});
    // The second Enter goes to the button and is the one that opens the year.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(visibleWindows(), QStringList{c.opens});
    if (c.part) {
      EXPECT_TRUE(component<QWidget>(c.opens, c.part)->isVisible());
    }
    EXPECT_TRUE(window(c.opens)->windowTitle().endsWith(" 2023"))
        << window(c.opens)->windowTitle().toStdString();
    window(c.opens)->close();
  }
}

// The planner's selection window. Its vehicle list is filled from the fleet archive; here a
// line and the chosen vehicle's plate are put in place by hand.
class PlannerSelectionTest : public ModuleWindowsTest {
 protected:
  void SetUp() override {
    ModuleWindowsTest::SetUp();
    // Written before the window shows, so that the empty plate found by the first test is the work
    // of the showing.
    component<QLabel>("frmMenuCamere", "lblTarga")->setText("old");
    menu = open("frmMenuCamere");
    year = component<QLineEdit>("frmMenuCamere", "txtAnnoFatture");
    list = component<QListWidget>("frmMenuCamere", "lstRecords");
    plate = component<QLabel>("frmMenuCamere", "lblTarga");
  }
  void chooseVehicle(const QString& line, const QString& vehiclePlate) {
    list->addItem(line);
    list->setCurrentRow(list->count() - 1);
    // Set after the row is chosen, so that nothing the choice itself does to the label can replace
    // it.
    plate->setText(vehiclePlate);
  }
  QWidget* menu = nullptr;
  QLineEdit* year = nullptr;
  QListWidget* list = nullptr;
  QLabel* plate = nullptr;
};

TEST_F(PlannerSelectionTest, ShowingStartsOnTheCurrentYearWithNoVehicle) {
  EXPECT_EQ(year->text(), "2026");
  EXPECT_EQ(menu->focusWidget(), year);
  EXPECT_EQ(plate->text(), "");
  EXPECT_EQ(routeTag("frmMenuCamere"), "avvio");
}

TEST_F(PlannerSelectionTest, OpenChecksYearThenListThenChoice) {
  // The line ends are compared too, in this order of \n and \r.
  const QString emptyList = QStringLiteral(
      "Attenzione: l'elenco dei veicoli non contiene nessuna voce.\n\r\n\r"
      "Per poter utilizzare il planner delle prenotazioni è necessario registrare almeno un "
      "veicolo nel parco automezzi.");
  const QString noChoice = QStringLiteral(
      "Attenzione: selezionare un veicolo dall'elenco prima di premere il pulsante Apri.");

  // The checks stop at the first that fails. Both bad years meet an empty list yet give only the
  // year warning; 2023 gets as far as the empty list, and with a line added but not selected, to
  // the missing choice.
  year->setText("202");
  press("frmMenuCamere", "btnApriFatture");
  year->setText("20a3");
  press("frmMenuCamere", "btnApriFatture");
  year->setText("2023");
  press("frmMenuCamere", "btnApriFatture");
  list->addItem("Autovettura           Fiat Panda");
  list->clearSelection();
  press("frmMenuCamere", "btnApriFatture");
  EXPECT_EQ(warnings(), (QStringList{kYearWarning, kYearWarning, emptyList, noChoice}));
  EXPECT_EQ(visibleWindows(), QStringList{"frmMenuCamere"});
  EXPECT_EQ(routeTag("frmMenuCamere"), "avvio");
  // The label still shows its own name, the text it started with, so none of the four attempts
  // wrote a path.
  EXPECT_EQ(component<QLabel>("frmMenuCamere", "lblFile")->text(), "lblFile");
}

TEST_F(PlannerSelectionTest, OpenShowsTheBoardWhichReturnsToTheMainMenu) {
  year->setText("2023");
  // The blanks around the plate must not reach the file name expected below, which has "AB123CD"
  // between single blanks.
  chooseVehicle("Autovettura           Fiat Panda", " AB123CD ");
  press("frmMenuCamere", "btnApriFatture");
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_EQ(visibleWindows(), QStringList{"frmPlanning"});
  EXPECT_EQ(routeTag("frmMenuCamere"), "planning");
  EXPECT_EQ(component<QLabel>("frmMenuCamere", "lblFile")->text(),
            ProgramFolder() + "Prenotazioni veicolo targa AB123CD anno 2023.pln");
  EXPECT_EQ(window("frmPlanning")->windowTitle(), " Movira 4.0 - Planner prenotazioni anno 2023");

  press("frmPlanning", "cmdEsci");
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
  // The tag was left at "planning" by the opening; showing the menu again must reset it.
  open("frmMenuCamere");
  EXPECT_EQ(routeTag("frmMenuCamere"), "avvio");
}

}  // namespace
