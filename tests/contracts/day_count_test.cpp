// "Calcola": the nights between the rental dates (at least 1), the messages that stop it, and
// the exit rule of the three amounts.
#include "contract_window.h"

namespace {

// The tests set both dates by code, click cmdCalcola, and read the count, the focus and the
// recorded messages. The amount tests type key by key and leave with Tab, because the filter acts
// on keystrokes and the format on exit. Each test starts with the year 2024 open and no messages,
// so a loop that counts messages per case clears the list itself.
class DayCountTest : public ContractWindowTest {
 protected:
  void dates(const char* start, const char* end) {
    set("txtDataInizio", QString::fromUtf8(start));
    set("txtDataFine", QString::fromUtf8(end));
  }
};

// Equal dates are zero nights apart and are raised to 1. From 28/02/2024 to 01/03/2024 the leap
// day gives 2. The 300 years from 2000 hold 300 x 365 = 109500 days plus 73 leap days (75
// multiples of four, less 2100 and 2200), hence 109573.
TEST_F(DayCountTest, CountsTheNightsAndAtLeastOne) {
  const struct {
    const char* start;
    const char* end;
    const char* days;
  } cases[] = {
      {"05/03/2024", "05/03/2024", "1"}, {"05/03/2024", "06/03/2024", "1"},
      {"05/03/2024", "07/03/2024", "2"}, {"28/02/2024", "01/03/2024", "2"},
      {"30/12/2024", "02/01/2025", "3"}, {"01/01/2000", "01/01/2300", "109573"},
  };
  for (const auto& c : cases) {
    dates(c.start, c.end);
    set("txtOraInizio", "18:00");
    set("txtOraFine", "08:00");  // the times play no part
    click("cmdCalcola");
    EXPECT_EQ(text("txtTotGiorni"), c.days) << c.start << " - " << c.end;
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(DayCountTest, EachMissingOrWrongDateStopsTheCountWithItsMessage) {
  const struct {
    const char* start;
    const char* end;
    BoxKind box;
    const char* message;
    const char* focus;
  } cases[] = {
      {" ", "07/03/2024", BoxKind::Warning,
       "Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di "
       "inizio noleggio.",
       "txtDataInizio"},
      {"05/03/2024", "", BoxKind::Warning,
       "Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di "
       "fine noleggio.",
       "txtDataFine"},
      {"31/02/2024", "07/03/2024", BoxKind::Plain,
       "Attenzione: la data 31/02/2024 non esiste.\n\r\n\rPer poter visualizzare il riepilogo è "
       "necessario indicare una data valida.",
       "txtDataInizio"},
      {"05/03/2024", "lunedì", BoxKind::Plain,
       "Attenzione: la data lunedì non esiste.\n\r\n\rPer poter visualizzare il riepilogo è "
       "necessario indicare una data valida.",
       "txtDataFine"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focus);
    desktop.messages.clear();
    set("txtTotGiorni", "9");
    dates(c.start, c.end);
    // The focus is parked away from both dates, so finding it on the wrong one proves that the
    // command moved it.
    edit("txtNote")->setFocus();
    click("cmdCalcola");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, c.box);
    EXPECT_EQ(desktop.messages[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(focusedName(), c.focus);
    // The 9 set beforehand must survive: a stopped count neither clears nor recalculates the
    // field.
    EXPECT_EQ(text("txtTotGiorni"), "9");
  }
}

// A reversed range is not raised to the minimum of 1: it stops with a message, and unlike a
// missing date it leaves the focus alone.
TEST_F(DayCountTest, EndBeforeStartKeepsTheCountAndTheFocus) {
  set("txtTotGiorni", "4");
  dates("07/03/2024", "05/03/2024");
  edit("txtKmParte")->setFocus();
  click("cmdCalcola");
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text,
            "Attenzione: la data di fine noleggio (05/03/2024) non può essere anteriore a quella "
            "di inizio noleggio (07/03/2024).\n\r\n\rPer poter visualizzare il riepilogo è "
            "necessario indicare un intervallo di tempo valido.");
  EXPECT_EQ(text("txtTotGiorni"), "4");
  EXPECT_EQ(focusedName(), "txtKmParte");
}

// Values round to four decimals and show at least two: 1,23456 gives 1,2346, while 2,99999 rounds
// to 3,0000 and shows 3,00. Empty or unreadable text such as 1,2,3 becomes 0,00.
TEST_F(DayCountTest, AmountsTakeTheirFormWhenLeft) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "0,00"},
      {"12", "12,00"},
      {"12,5", "12,50"},
      {"0012,30", "12,30"},
      {"1,23456", "1,2346"},
      {"2,99999", "3,00"},
      {"0,00004", "0,00"},
      {"1,2,3", "0,00"},
      {",5", "0,50"},
      {"7,", "7,00"},
      {"9999999999", "9999999999,00"},
  };
  for (const char* field : {"txtImporto", "txtTotale", "txtCauzione"}) {
    for (const auto& [typed, shown] : cases) {
      focusEmpty(field);
      type(QString::fromUtf8(typed));
      press(Qt::Key_Tab);
      EXPECT_EQ(text(field), shown) << field << " " << typed;
    }
  }
}

TEST_F(DayCountTest, AmountsAcceptOnlyDigitsAndTheComma) {
  focusEmpty("txtImporto");
  type("1a2.3,-4");
  // The dot is dropped, not read as a decimal sign. The field still has the focus, so the second
  // decimal is not added yet.
  EXPECT_EQ(text("txtImporto"), "123,4");
}

TEST_F(DayCountTest, DayFieldTakesDigitsOnly) {
  focusEmpty("txtTotGiorni");
  type("1x2-3");
  EXPECT_EQ(text("txtTotGiorni"), "123");
}

TEST_F(DayCountTest, ImportedAmountStaysAsWrittenUntilTheFieldIsLeft) {
  set("txtCauzione", "duecento euro");
  click("cmdNuovo");
  fillRequired();
  set("txtCauzione", "duecento euro");
  click("cmdSalva");
  // The first byte is the length, 10, and the 13 letters are cut to fit. The literal is split
  // because the d of "duecento" would otherwise be read as part of the hex escape.
  EXPECT_EQ(record(0).mid(2384, 11), QByteArray("\x0A"
                                                "duecento e"));
  edit("txtCauzione")->setFocus();
  press(Qt::Key_Tab);
  EXPECT_EQ(text("txtCauzione"), "0,00");
}

}  // namespace
