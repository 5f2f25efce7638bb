// The card's entry fields: the four date and time combos take values from their lists only,
// the notice takes digits, the plate and tax code turn upper case, the cost is normalised on
// leaving it, and Enter goes round the card.
#include "deadline_window.h"

namespace {

// Opens 2026 before each test, because the card stays hidden behind the year panel until then and
// a hidden field cannot be given the focus by a user.
class DeadlineEntryTest : public DeadlineWindowTest {
 protected:
  void SetUp() override {
    DeadlineWindowTest::SetUp();
    openYear("2026");
  }
  // Leaves the focused field for the notes.
  void leave() {
    // Checks made on leaving a field run when the focus moves; the events are processed so that
    // anything queued by the move is done before the test reads the text.
    edit("txtNote")->setFocus();
    QApplication::processEvents();
  }
};

// A digit, a letter and a space are all ignored, while one Backspace removes the whole value,
// Marzo included, and not its last letter.
TEST_F(DeadlineEntryTest, TheDateAndTimeCombosTakeNoTypingAndBackspaceEmptiesThem) {
  for (const char* name : {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"}) {
    SCOPED_TRACE(name);
    focusEmpty(name);
    set(name, name == std::string("txtMese") ? "Marzo" : "05");
    const QString before = text(name);
    type("7a");
    press(Qt::Key_Space);
    EXPECT_EQ(text(name), before);
    press(Qt::Key_Backspace);
    EXPECT_EQ(text(name), "");
  }
}

struct ExitCase {
  const char* field;
  const char* value;
  const char* after;
};

TEST_F(DeadlineEntryTest, LeavingAComboEmptiesATextThatIsNoneOfItsEntries) {
  // The match is by exact spelling: 5 is dropped though 05 is an entry, and marzo though Marzo is.
  // Blanks round an entry are tolerated and stay in the field, as Maggio shows.
  const ExitCase cases[] = {
      {"txtGiorno", "31", "31"},    {"txtGiorno", "32", ""},
      {"txtGiorno", "5", ""},       {"txtMese", "Aprile", "Aprile"},
      {"txtMese", "marzo", ""},     {"txtMese", " Maggio ", " Maggio "},
      {"txtOreApp", "23", "23"},    {"txtOreApp", "24", ""},
      {"txtMinutiApp", "59", "59"}, {"txtMinutiApp", "60", ""},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value);
    focusEmpty(c.field);
    set(c.field, c.value);
    leave();
    EXPECT_EQ(text(c.field), c.after);
  }
}

TEST_F(DeadlineEntryTest, NoticeTakesDigitsOnlyAndAtMostThree) {
  focusEmpty("txtAvviso");
  // The letter, the hyphen and the blank are dropped, so 1, 2 and 3 fill the field and the 4 finds
  // no room.
  type("1x2-3 4");
  EXPECT_EQ(text("txtAvviso"), "123");
}

TEST_F(DeadlineEntryTest, PlateAndTaxCodeTurnUpperCaseWithoutBlanksWhileTyped) {
  focusEmpty("txtTarga");
  type("ab12cd ");
  EXPECT_EQ(text("txtTarga"), "AB12CD");
  focusEmpty("txtCodFisc");
  type("rssmra80a01h501u");
  EXPECT_EQ(text("txtCodFisc"), "RSSMRA80A01H501U");
}

// The text is put in shape on leaving: 7,12346 is rounded to 7,1235, 0,125 keeps its three
// decimals, 12,5 is filled up to two, and 1,2,3, being no number, becomes 0,00.
TEST_F(DeadlineEntryTest, TheCostKeepsFourDecimalsAndTwoAtLeastOnLeaving) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "0,00"},          {"100", "100,00"},    {"12,5", "12,50"},  {",5", "0,50"},
      {"7,12346", "7,1235"}, {"7,1234", "7,1234"}, {"0,125", "0,125"}, {"1,2,3", "0,00"},
  };
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(typed);
    focusEmpty("txtCosto");
    type(QString::fromUtf8(typed));
    leave();
    EXPECT_EQ(text("txtCosto"), shown);
  }
  focusEmpty("txtCosto");
  // Point, hyphen and letter are refused while typing; the field has not been left, so 15 has no
  // decimals yet.
  type("1.5-a");
  EXPECT_EQ(text("txtCosto"), "15");
}

TEST_F(DeadlineEntryTest, EnterGoesRoundTheCardFromTheNotesBackToTheDay) {
  const char* const ring[] = {
      "txtGiorno",     "txtMese",     "txtOreApp",        "txtMinutiApp", "txtAvviso",
      "txtConducente", "txtCodFisc",  "txtRecapito",      "txtVeicolo",   "txtMarca",
      "txtModello",    "txtColore",   "txtAlimentazione", "txtTarga",     "txtManutenzione",
      "txtDettagli",   "txtOfficina", "txtCosto",         "txtContatto",  "txtNote"};
  part(ring[0])->setFocus();
  QApplication::processEvents();
  for (std::size_t i = 0; i < std::size(ring); ++i) {
    EXPECT_EQ(focusedName(), ring[i]);
    // Skipping the three letters txt turns txtGiorno into effGiorno, the part that must be visible
    // while its field has the focus.
    EXPECT_TRUE(part(QStringLiteral("eff") + QString::fromUtf8(ring[i] + 3))->isVisible())
        << ring[i];
    press(Qt::Key_Return);
  }
  // The twentieth Enter, pressed in the notes, closes the ring.
  EXPECT_EQ(focusedName(), "txtGiorno");
}

TEST_F(DeadlineEntryTest, TheYearFieldTakesFourDigitsAndEnterMovesToApri) {
  // The fixture has already opened the card, so the year panel has to be brought back first.
  showAgain();
  focusEmpty("txtAnno");
  // Without the letters this reads 20278, and the fifth digit is refused.
  type("20a2x78");
  EXPECT_EQ(text("txtAnno"), "2027");
  press(Qt::Key_Return);
  EXPECT_EQ(focusedName(), "btnApri");
  // Enter moves the focus and does not open the year by itself.
  EXPECT_TRUE(part("panAvvio")->isVisible());
}

}  // namespace
