// The contract form's entry rules: the Enter ring (the check box left out), the typing limits,
// the upper-cased fields and the province exits.
#include "contract_window.h"

namespace {

// Sends keys to the contract form and checks where the focus goes and what text remains. This
// table is the order in which Enter visits the fields, the last leading back to the first, so a
// field added to the form belongs here at its place in that order. Typing rules are tested by
// keystrokes into an emptied field, exit rules by putting a text in and leaving with Tab.
const char* const kRing[] = {
    "txtDitta",      "txtNumContratto", "txtData",          "txtLuogo",      "txtCliente",
    "txtSesso",      "txtIndirizzoRes", "txtComuneRes",     "txtProvRes",    "txtCapRes",
    "txtCodFisc",    "txtRecapito",     "txtDataNasc",      "txtComuneNasc", "txtProvNasc",
    "txtTipoPat",    "txtNumPat",       "txtEnteRil",       "txtDataRil",    "txtDataSca",
    "txtConducente", "txtVeicolo",      "txtMarca",         "txtColore",     "txtAlimentazione",
    "txtTarga",      "txtPosti",        "txtImpianti",      "txtTariffa",    "txtConteggio",
    "txtEccedenza",  "txtImporto",      "txtTotale",        "txtDataInizio", "txtOraInizio",
    "txtSedeRit",    "txtDataFine",     "txtOraFine",       "txtSedeRic",    "txtTotGiorni",
    "txtLivello",    "txtKmParte",      "txtKmRientro",     "txtCauzione",   "txtDifetti",
    "txtPagamento",  "txtForo",         "txtAssicurazioni", "txtPrivacy",    "txtNote",
};

class ContractFieldRulesTest : public ContractWindowTest {};

TEST_F(ContractFieldRulesTest, EnterGoesRoundEveryFieldAndSkipsTheCheckBox) {
  part(kRing[0])->setFocus();
  QApplication::processEvents();
  // The loop runs one step past the last entry: at i = 50 the remainder is 0, so Enter on txtNote
  // must return to txtDitta.
  for (std::size_t i = 1; i <= std::size(kRing); ++i) {
    press(Qt::Key_Return);
    EXPECT_EQ(focusedName(), kRing[i % std::size(kRing)]) << "after " << kRing[i - 1];
  }
  // Every field of the ring shows its highlight while it has the focus.
  part("txtCauzione")->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(part("effCauzione")->isVisible());
  EXPECT_FALSE(part("effNote")->isVisible());
}

// Covers upper case, a dropped leading blank and length limits: 32 typed digits leave 30 in the
// number, and "ab123x" leaves five characters in lower case.
TEST_F(ContractFieldRulesTest, TypingRulesOfTheUpperCasedFields) {
  const struct {
    const char* field;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"txtSesso", "f", "F"},
      {"txtCodFisc", " rssmra80a01h501u", "RSSMRA80A01H501U"},
      {"txtTarga", " ab123cd", "AB123CD"},
      {"txtProvRes", "rm", "RM"},
      {"txtNumContratto", "12345678901234567890123456789012", "123456789012345678901234567890"},
      {"txtCapRes", "ab123x", "ab123"},  // no digit filter on the postcode
  };
  for (const auto& c : cases) {
    focusEmpty(c.field);
    type(QString::fromUtf8(c.typed));
    EXPECT_EQ(text(c.field), c.shown) << c.field;
  }
}

TEST_F(ContractFieldRulesTest, ProvinceFieldsAreUpperCasedAndTrimmedWhenLeft) {
  for (const char* field : {"txtProvRes", "txtProvNasc"}) {
    set(field, " mi ");
    // The field needs the focus first, since the rule runs when Tab takes it away; " mi " then
    // becomes "MI".
    part(field)->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(text(field), "MI") << field;
  }
}

// Counts and positions pin the lists, so a changed list must be updated here; itemText counts from
// 0.
TEST_F(ContractFieldRulesTest, CombosOfferTheirLists) {
  EXPECT_EQ(combo("txtVeicolo")->count(), 19);
  EXPECT_EQ(combo("txtAlimentazione")->itemText(2), "Elettricità");
  EXPECT_EQ(combo("txtTariffa")->itemText(5), "Chilometrica");
  EXPECT_EQ(combo("txtLivello")->count(), 5);
  EXPECT_EQ(combo("txtProvRes")->count(), 112);
}

}  // namespace
