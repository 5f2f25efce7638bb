// The price list: which rates a list name lists, its line and order, the count, dropping lines,
// finding in the list and its printout ending with the count.
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "common/ui/dialogs/help.h"
#include "rate_window.h"
#include "rates_warehouse/frm_listino.h"
#include "support/archive_faults.h"

namespace {

// Checks the window that lists the rental rates whose list name holds a given text. Five rates are
// stored, the window is opened from the rate editor with a name in the card's list field, and a
// button then replaces the selection panel with the panel of lines. Finding, dropping and printing
// work on the lines on screen, while the archive stays as it was. Window checks run in a callback
// during the modal window, so what is needed later is copied out or read from the recorded
// messages and printouts.
inline QString PriceLineOf(const QByteArray& record) {
  return ListLine(TTariffaRecord, PriceListLine())(record.constData());
}

QStringList ListLines(TfrmListino& l) {
  QStringList lines;
  const QAbstractItemModel* model = l.list()->model();
  for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
  return lines;
}

QString TextOf(TfrmListino& l, const char* label) { return Part<QLabel>(l, label)->text(); }

class PriceListTest : public RateWindowTest {
 protected:
  void SetUp() override {
    RateWindowTest::SetUp();
    // The names vary in capitals and in what follows "Estate", and one rate has no list, so that
    // matching, folding and the empty search each have a case. The records are not stored in the
    // order the window shows them.
    appendRates(
        {RateRecord(
             {{"DescList", "Furgone grande"}, {"Listino", "Estate 2024"}, {"PrezzoList", "90,00"}}),
         RateRecord({{"DescList", "auto piccola"}, {"Listino", "ESTATE"}, {"PrezzoList", "35,00"}}),
         RateRecord({{"DescList", "Camper"}, {"Listino", "Inverno"}}),
         RateRecord({{"DescList", "Senza listino"}}),
         RateRecord({{"DescList", "Moto"}, {"Listino", "Estate più"}})});
  }
  // Opens the list from the editor with `name` in the card's list field; `act` drives it.
  void runList(const QString& name, const std::function<void(TfrmListino&)>& act) {
    set("txtListino", name);
    // The click sits in a lambda because it opens a modal window; `act` has to run while that
    // window is up.
    whileOpen<TfrmListino>([this] { click("cmdListino"); }, act);
  }
  // The descriptions listed for a name, in list order.
  QStringList listed(const QString& name, QString* title = nullptr) {
    QStringList descriptions;
    runList(name, [&](TfrmListino& l) {
      // Sets the name again in the window itself, because opening trims the card's text and a
      // trailing blank would be lost before the search.
      Part<QLineEdit>(l, "txtTipologia")->setText(name);
      Press(l, "btnVisualizza");
      // The description is the line's first 55 characters, padded with blanks.
      for (const QString& line : ListLines(l)) descriptions << line.left(55).trimmed();
      EXPECT_EQ(TextOf(l, "lblTotale"), QString::number(descriptions.size()));
      if (title) *title = TextOf(l, "titTipologia");
    });
    return descriptions;
  }
};

// The description takes 55 characters and the other columns, up to and including the euro sign and
// its blank, bring the line to 144. The five of "40,00" make 149, and a rate without a price stays
// at 144.
TEST(PriceListLineTest, FixedColumnsOf144CharactersThenThePriceWhole) {
  const QString line = PriceLineOf(RateRecord({{"DescList", "Auto economica"},
                                               {"Tariffa", "Giornaliera"},
                                               {"Veicolo", "Autovettura"},
                                               {"Classe", "Economica"},
                                               {"Posti", "5"},
                                               {"PrezzoList", "40,00"}}));
  EXPECT_EQ(line, QStringLiteral("Auto economica") + QString(41, u' ') +
                      "  Tariffa Giornaliera     Autovettura           Cl. Economica     "
                      "Posti: 5     Prezzo: € 40,00");
  EXPECT_EQ(line.size(), 149);
  EXPECT_EQ(PriceLineOf(RateRecord({})).size(), 144);
}

// The name sought may stand anywhere in the rate's list name, and only a-z is folded. "estate "
// with its blank finds "Estate 2024" and "Estate più" but not "ESTATE", which ends there. "PIù"
// finds "Estate più", whereas "PIÙ" finds nothing, since the accented capital is not matched with
// its small letter. A name of blanks alone counts as none and lists every rate.
TEST_F(PriceListTest, ANameListsTheRatesWhoseListNameHoldsIt) {
  const struct {
    QString name;
    QStringList descriptions;
    QString title;
  } cases[] = {
      // Every rate, with or without a list, in the order of the descriptions (a-z folded).
      {"",
       {"auto piccola", "Camper", "Furgone grande", "Moto", "Senza listino"},
       "Tutti i listini in archivio."},
      {"   ",
       {"auto piccola", "Camper", "Furgone grande", "Moto", "Senza listino"},
       "Tutti i listini in archivio."},
      {"estate", {"auto piccola", "Furgone grande", "Moto"}, "estate"},
      {"Estate 2", {"Furgone grande"}, "Estate 2"},
      // A trailing blank is part of the name sought, not of the title.
      {"estate ", {"Furgone grande", "Moto"}, "estate"},
      {QStringLiteral("PIÙ"), {}, QStringLiteral("PIÙ")},
      {QStringLiteral("PIù"), {"Moto"}, QStringLiteral("PIù")},
      {"Primavera", {}, "Primavera"},
  };
  for (const auto& c : cases) {
    QString title;
    EXPECT_EQ(listed(c.name, &title), c.descriptions) << "'" << c.name.toStdString() << "'";
    EXPECT_EQ(title, c.title);
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(PriceListTest, OpensOnTheCardsListNameAndSwitchesToTheListForGood) {
  runList("  Estate 2024 ", [&](TfrmListino& l) {
    EXPECT_EQ(l.windowTitle(), " Movira 4.0 - Listino Tariffe Noleggio");
    EXPECT_EQ(Part<QLineEdit>(l, "txtTipologia")->text(), "Estate 2024");
    EXPECT_TRUE(Part(l, "panSelezione")->isVisible());
    EXPECT_FALSE(Part(l, "panContainer")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Part(l, "txtTipologia"));
    Press(l, "btnVisualizza");
    EXPECT_FALSE(Part(l, "panSelezione")->isVisible());
    EXPECT_TRUE(Part(l, "panContainer")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Part(l, "txtTrova"));
    EXPECT_EQ(ListLines(l).size(), 1);
    // When this variable names a folder, a picture of the window is saved there for a look by eye;
    // no check depends on it.
    const QString look = QString::fromLocal8Bit(qgetenv("MOVIRA_LOOK_DIR"));
    if (!look.isEmpty()) l.grab().save(look + "/listino.png");
    Press(l, "btnEsci");
    EXPECT_FALSE(l.isVisible());
  });
}

TEST_F(PriceListTest, EliminaDropsTheSelectedLineFromTheViewOnly) {
  // The whole archive is kept for comparison at the end, since dropping a line must not touch the
  // stored rate.
  const QByteArray archiveBefore = archive();
  runList("", [&](TfrmListino& l) {
    Press(l, "btnVisualizza");
    Press(l, "btnElimina");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
    EXPECT_EQ(desktop.messages[0].text,
              "Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di "
              "premere il pulsante di cancellazione.");
    // Without a chosen line the button only warns, and all five lines remain.
    EXPECT_EQ(ListLines(l).size(), 5);

    SelectLine(l.list(), 1);  // Camper
    Press(l, "btnElimina");
    EXPECT_EQ(TextOf(l, "lblTotale"), "4");
    EXPECT_FALSE(ListLines(l).join("|").contains("Camper"));
    // The drop leaves no line chosen: a second press warns and drops nothing.
    EXPECT_EQ(SelectedLine(l.list()), -1);
    Press(l, "btnElimina");
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_EQ(desktop.messages[1].text, desktop.messages[0].text);
    EXPECT_EQ(ListLines(l).size(), 4);
    // Cleared so that the single message expected at the end can only be the notice from the
    // search in the empty list.
    desktop.messages.clear();
    while (!ListLines(l).isEmpty()) {
      // The line must be chosen anew on each pass, because a drop leaves none selected; otherwise
      // the list would never become empty and the loop would not end.
      SelectLine(l.list(), 0);
      Press(l, "btnElimina");
    }
    EXPECT_EQ(TextOf(l, "lblTotale"), "0");

    // Printing the empty list prints the separator and the count only.
    Press(l, "btnStampa");
    // Finding in the empty list is an information notice here.
    Part<QLineEdit>(l, "txtTrova")->setText("moto");
    Press(l, "btnTrova");
  });
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtTitolo"),
            QStringList{"Listino selezionato: Tutti i listini in archivio."});
  EXPECT_EQ(desktop.printed[0].lines("txtRiepilogo"),
            (QStringList{"--------------------------", "Totale tariffe in listino: 0"}));
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Info);
  EXPECT_EQ(desktop.messages[0].text, kFindNotApplicable);
  EXPECT_EQ(archive(), archiveBefore);
}

TEST_F(PriceListTest, ThePrintoutListsTheLinesOnScreenThenTheCount) {
  runList("estate", [&](TfrmListino& l) {
    Press(l, "btnVisualizza");
    // Taken before the drop: of the three lines, the third is removed and the first two must be
    // what is printed, with a count of 2.
    const QStringList shown = ListLines(l);
    SelectLine(l.list(), 2);
    Press(l, "btnElimina");
    Press(l, "btnStampa");
    ASSERT_EQ(desktop.printed.size(), 1);
    EXPECT_EQ(desktop.printed[0].lines("txtTitolo"), QStringList{"Listino selezionato: estate"});
    EXPECT_EQ(desktop.printed[0].lines("txtRiepilogo"),
              (QStringList{shown[0], shown[1], QString(26, u'-'), "Totale tariffe in listino: 2"}));
    EXPECT_TRUE(l.isVisible());
  });
  // The printout goes straight to the printer, without a preview.
  EXPECT_TRUE(desktop.previewed.isEmpty());
}

TEST_F(PriceListTest, TrovaWalksTheLinesHoldingTheText) {
  runList("", [&](TfrmListino& l) {
    Press(l, "btnVisualizza");
    // Sets the text, presses the button and returns the selected row, so that repeated calls with
    // one text walk on from line to line.
    auto find = [&](const char* text) {
      Part<QLineEdit>(l, "txtTrova")->setText(QString::fromUtf8(text));
      Press(l, "btnTrova");
      return SelectedLine(l.list());
    };
    // The rows are auto piccola 0, Camper 1, Furgone grande 2, Moto 3 and Senza listino 4.
    // Capitals make no difference to the search.
    EXPECT_EQ(find("GRANDE"), 2);
    // Every line holds this word, since it is part of the fixed text before the price.
    EXPECT_EQ(find("prezzo"), 0);  // a new text starts from the top
    EXPECT_EQ(find("prezzo"), 1);
    EXPECT_EQ(find("mper"), 1);
    EXPECT_EQ(find("mper"), 1);  // the only line holding it
    // A text found nowhere leaves the selection where it was, and no message is shown.
    EXPECT_EQ(find("nessuna"), 1);
  });
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// The two lines have the same text, so the drop has to go by the line chosen and not by what it
// says, or both would disappear.
TEST_F(PriceListTest, TwoIdenticalRatesAreBothListedAndDroppingOneLeavesTheOther) {
  appendRates({RateRecord({{"DescList", "Doppia"}, {"Listino", "X"}}),
               RateRecord({{"DescList", "Doppia"}, {"Listino", "X"}})});
  runList("X", [&](TfrmListino& l) {
    Press(l, "btnVisualizza");
    ASSERT_EQ(ListLines(l).size(), 2);
    EXPECT_EQ(ListLines(l)[0], ListLines(l)[1]);
    SelectLine(l.list(), 0);
    Press(l, "btnElimina");
    EXPECT_EQ(ListLines(l).size(), 1);
    EXPECT_EQ(TextOf(l, "lblTotale"), "1");
  });
}

TEST_F(PriceListTest, AnArchiveNotReadToItsEndShowsTheAccessErrorAndKeepsTheSelectionPanel) {
  for (const ArchiveFault& fault : kArchiveFaults) {
    SCOPED_TRACE(fault.name);
    // Inside the loop this name hides the fixture's `archive()`. The function passed in builds the
    // rate for a given key, with the key as its description.
    const ArchiveFaultCase archive(fault, archivePath(), kRecordSize, [](const QString& key) {
      const QByteArray description = key.toUtf8();
      return RateRecord({{"DescList", description.constData()}, {"Listino", "Estate"}});
    });
    desktop.messages.clear();
    QStringList lines;
    runList("", [&](TfrmListino& l) {
      // Armed only around the button press, so that the fault strikes the reading of the list and
      // not the opening of the window or the later checks.
      archive.arm();
      Press(l, "btnVisualizza");
      archive.disarm();
      // Nothing says the list is whole: "Visualizza" can be pressed again.
      EXPECT_TRUE(Part(l, "panSelezione")->isVisible());
      EXPECT_FALSE(Part(l, "panContainer")->isVisible());
      // The count stays at 0 even if some lines were read before the fault; it is only set for a
      // list read to its end.
      EXPECT_EQ(TextOf(l, "lblTotale"), "0");
      // Copied out because the lines are compared after the window has closed.
      lines = ListLines(l);
    });
    archive.expectLinesReadBefore(lines);
    EXPECT_EQ(messageTexts(), QStringList{ArchiveAccessError});
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
    archive.expectArchiveUntouched();
  }
}

TEST_F(PriceListTest, BothHelpImagesShowTheListsTopic) {
  QStringList titles;
  // The help window is modal too, so this handler is entered again while the click on the image is
  // still being handled: the first branch drives the price list, the second notes the heading of
  // the help window. The first image is clicked on the selection panel, the other after the lines
  // are shown.
  desktop.onModal = [&](QDialog& shown) {
    if (auto* l = qobject_cast<TfrmListino*>(&shown)) {
      QTest::mouseClick(Part(*l, "btnGuida"), Qt::LeftButton);
      Press(*l, "btnVisualizza");
      QTest::mouseClick(Part(*l, "imgGuida"), Qt::LeftButton);
    } else if (auto* heading = shown.findChild<QLabel*>("lblTitolo")) {
      titles << heading->text();
    }
  };
  click("cmdListino");
  desktop.onModal = nullptr;
  // Two equal entries, one for each image.
  EXPECT_EQ(titles, QStringList(2, "Applicazione Listino Tariffe Noleggio"));
  EXPECT_EQ(HelpParagraphs(HelpTopics::Listino).size(), 4);
  EXPECT_EQ(HelpText(HelpTopics::Listino).size(), 1278);
}

TEST_F(PriceListTest, TheWindowsGroundFillsItWithoutASeamAroundThePanels) {
  runList("", [](TfrmListino& l) {
    // Leaves any maximized state first, so that the fixed size takes effect.
    l.setWindowState(Qt::WindowNoState);
    l.resize(1300, 820);
    QApplication::processEvents();
    // The first pass looks at the selection panel, the second at the panel of lines after the
    // button press.
    for (bool listed : {false, true}) {
      if (listed) Press(l, "btnVisualizza");
      QApplication::processEvents();
      const QImage shot = l.grab().toImage();
      // Sampled a few pixels in from the left edge: the ground must be clearly blue at the top and
      // nearly white at the bottom.
      const QColor top = shot.pixelColor(2, 2), bottom = shot.pixelColor(2, shot.height() - 3);
      EXPECT_GT(top.blue(), top.red() + 60) << top.name().toStdString();
      EXPECT_GT(bottom.lightness(), 230) << bottom.name().toStdString();
      // Just inside and just outside the panel on screen, the same ground.
      const QWidget* panel = Part(l, listed ? "panContainer" : "panSelezione");
      const QPoint corner = panel->mapTo(&l, QPoint(0, 0));
      // Both samples are on the same row of pixels, so a change of colour from top to bottom adds
      // nothing to their difference. The blue and red differences together may reach 8: 5 and 3
      // pass, 5 and 4 do not.
      const QColor inside = shot.pixelColor(corner + QPoint(2, 2));
      const QColor outside = shot.pixelColor(corner + QPoint(-3, 2));
      EXPECT_LE(std::abs(inside.blue() - outside.blue()) + std::abs(inside.red() - outside.red()),
                8)
          << inside.name().toStdString() << " " << outside.name().toStdString();
    }
  });
}

}  // namespace
