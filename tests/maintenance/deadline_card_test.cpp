// The deadline card printed from the schedule's card as it stands, and the commands that
// open the other windows of the schedule.
#include "maintenance/deadline_card.h"

#include "deadline_window.h"
#include "support/card_rows.h"

namespace {

// Checks the printed deadline card against the maintenance schedule's window, and the commands and
// hints of that window. Every test starts with the year 2026 open; printed presses the print
// command and hands back the report the test desktop caught, whose rows CardRow reads by number
// from 1. Row n therefore pairs with label n - 1 here, and adding or moving a printed row shifts
// both.
const char* const kLabels[20] = {
    "Data scadenza:",
    "Ora appuntamento:",
    "Giorni preavviso:",
    "Proprietario o responsabile:",
    "Codice fiscale:",
    "Recapito preferenziale:",
    "Tipo veicolo:",
    "Marca:",
    "Modello:",
    "Colore:",
    "Alimentazione:",
    "Targa:",
    "Tipo manutenzione:",
    "Dettagli intervento:",
    "Ricambi sostituiti:",
    "Costo intervento:",
    "Meccanico esecutore:",
    "Note:",
    "Appuntamento da confermare:",
    "Manutenzione effettuata:",
};

class DeadlineCardTest : public DeadlineWindowTest {
 protected:
  void SetUp() override {
    DeadlineWindowTest::SetUp();
    openYear("2026");
  }
  // Call it once per test, since it expects exactly one report so far. The check is an EXPECT
  // because gtest's ASSERT macros cannot be used in a function that returns a value.
  const PreparedReport& printed() {
    click("cmdStampa");
    EXPECT_EQ(desktop.printed.size(), 1);
    return desktop.printed.last();
  }
};

TEST_F(DeadlineCardTest, AnEmptyCardPrintsTheYearTheZeroTimeAndNoFlags) {
  const PreparedReport& card = printed();
  EXPECT_EQ(card.lines("txtTitolo").join(""), "SCHEDA SCADENZA MANUTENZIONE");
  // Day and month are empty but the blanks that join them to the year stay, hence two leading
  // blanks.
  EXPECT_EQ(CardRow(card, 1), "  2026");
  EXPECT_EQ(CardRow(card, 2), "00:00");
  for (int row = 3; row <= 15; ++row) EXPECT_EQ(CardRow(card, row), "") << row;
  EXPECT_EQ(CardRow(card, 16), "0,00");
  EXPECT_EQ(CardRow(card, 17), "");
  EXPECT_EQ(CardRow(card, 18), "");
  EXPECT_EQ(CardRow(card, 19), "No");
  EXPECT_EQ(CardRow(card, 20), "No");
  for (int row = 1; row <= 20; ++row)
    EXPECT_EQ(CardRow(card, row, "titCampo"), QString::fromUtf8(kLabels[row - 1])) << row;
  // The rows after the last label print a single blank in both columns, not an empty text.
  for (int row = 21; row <= 24; ++row) {
    EXPECT_EQ(CardRow(card, row), " ") << row;
    EXPECT_EQ(CardRow(card, row, "titCampo"), " ") << row;
  }
}

TEST_F(DeadlineCardTest, AnUnsavedCardPrintsAsItStands) {
  fillCard("05", "Marzo");
  set("txtConducente", "  Mario Rossi ");
  set("txtCosto", "120,5");
  checkBox("chkEffettuata")->setChecked(true);
  // Focus arrives after the text is set, so the cost is still the raw "120,5" when the print
  // command is pressed.
  edit("txtCosto")->setFocus();
  const PreparedReport& card = printed();
  EXPECT_EQ(CardRow(card, 1), "05 Marzo 2026");
  EXPECT_EQ(CardRow(card, 2), "09:30");
  EXPECT_EQ(CardRow(card, 3), "7");
  EXPECT_EQ(CardRow(card, 4), "Mario Rossi");
  EXPECT_EQ(CardRow(card, 12), "AB123CD");
  EXPECT_EQ(CardRow(card, 16), "120,50");  // the focused field's exit rule first
  EXPECT_EQ(CardRow(card, 19), "No");
  EXPECT_EQ(CardRow(card, 20), "Sì");
  // No position is shown, so printing did not save the card as a record.
  EXPECT_EQ(position(), "");
}

TEST_F(DeadlineCardTest, CommandsOpenTheirWindowsWithTheirTags) {
  QStringList tags;
  // Runs for each window a command opens and notes the caller tag where the window has a label for
  // it.
  desktop.onModal = [&](QDialog& shown) {
    if (auto* memory = shown.findChild<QLabel*>("lblMemory")) tags << memory->text();
  };
  for (const char* command : {"cmdImporta", "cmdTrova", "cmdDaConfermare", "cmdDaEffettuare",
                              "cmdEffettuate", "cmdEsporta", "cmdGuida"})
    click(command);
  // The handler refers to the local tags list, so it is removed before that list goes out of
  // scope.
  desktop.onModal = nullptr;
  EXPECT_EQ(desktop.modalWindows,
            (QStringList{"frmTrovaFlotta", "frmTrovaScadenzario", "frmDaConfermare",
                         "frmConfermati", "frmNonConfermati", "frmExpScadenzario", "frmGuida"}));
  // The two finders get tags that differ only in the capital S, so the comparison must stay
  // case-sensitive.
  EXPECT_EQ(tags.mid(0, 2), (QStringList{"scadenzario", "Scadenzario"}));
}

TEST_F(DeadlineCardTest, CommandsShowTheirHintsInTheStatusStrip) {
  const std::pair<const char*, const char*> hints[] = {
      {"cmdImporta", "Importa i dati dal parco automezzi."},
      {"cmdDaEffettuare",
       "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non."},
      {"chkEffettuata",
       "Spunta questa casella per annotare che la manutenzione è stata effettuata."},
  };
  for (const auto& [component, hint] : hints) {
    hover(part(component));
    EXPECT_EQ(panInfo()->text(), QString::fromUtf8(hint));
  }
  for (const char* background : {"panContainer", "grpData", "grpOra"}) {
    // Fills the strip with a hint first; otherwise an already empty strip would pass without the
    // background clearing it.
    hover(part("cmdImporta"));
    hover(part(background));
    EXPECT_EQ(panInfo()->text(), "") << background;
  }
}

}  // namespace
