// The contract line, the finder and the list of contracts to be paid: line columns, sorted and
// file-ordered lists, loading the chosen contract into the editor with its position.
#include <QLabel>

#include "common/list_line.h"
#include "contract_window.h"
#include "contracts/contract_list_line.h"
#include "contracts/frm_da_saldare.h"
#include "contracts/frm_trova_contratti_nsc.h"
#include "support/result_list_driver.h"

namespace {

// Formats one raw record as a list line. The columns are static, so they are built on the first
// call and shared by the later ones.
QString LineOf(const QByteArray& record) {
  static const std::vector<LineColumn> columns = ContractLineColumns();
  return ListLine(TContrattoRecord, columns)(record.constData());
}

// The flag defaults to "No", so a contract reaches the to-be-paid list only when a test passes
// another flag.
QByteArray Numbered(const char* number, const char* customer, const char* flag = "No") {
  return Contract({{"NumContratto", number},
                   {"Data", "05/03/2024"},
                   {"Cliente", customer},
                   {"Totale", "10,00"},
                   {"DaSaldare", flag}});
}

TEST(ContractListLine, FixedColumnsThenTheTotalWhole) {
  const QString line = LineOf(Contract({{"NumContratto", "13"},
                                        {"Data", "05/03/2024"},
                                        {"Cliente", "Rossi Mario"},
                                        {"CodFisc", "RSSMRA80A01H501U"},
                                        {"DataInizio", "05/03/2024"},
                                        {"DataFine", "07/03/2024"},
                                        {"Targa", "AB123CD"},
                                        {"Totale", "120,00"}}));
  EXPECT_EQ(line, QStringLiteral("N. ") + QStringLiteral("13 del 05/03/2024").leftJustified(25) +
                      "  " + QStringLiteral("Rossi Mario").leftJustified(30) +
                      "  CF: RSSMRA80A01H501U  DAL: 05/03/2024  AL: 07/03/2024  Targa: " +
                      QStringLiteral("AB123CD").leftJustified(12) + "  Tot. € 120,00");
  // Adds up as 3 for "N. ", 25 for number and date, 2 + 30 customer, 6 + 16 tax code, 7 + 10 and 6
  // + 10 for the dates, 9 + 12 plate, 9 for the total's label and 6 for "120,00". The total is not
  // padded, so a longer amount makes a longer line.
  EXPECT_EQ(line.size(), 151);
}

TEST(ContractListLine, LongNumberAndNameAreCutEmptyFieldsKeepTheirPlace) {
  const QString cut = LineOf(Contract({{"NumContratto", "2024/0000000000013"},
                                       {"Data", "05/03/2024"},
                                       {"Cliente", "Bartolomeo Giovanni Battista Rossi"}}));
  // Number, " del " and date share one column of 25: 18 characters of number and 5 of " del "
  // leave room for just the "05" of the date.
  EXPECT_EQ(cut.mid(3, 25), "2024/0000000000013 del 05");
  EXPECT_EQ(cut.mid(30, 30), "Bartolomeo Giovanni Battista R");
  const QString empty = LineOf(Contract({}));
  // The 5 characters of " del " are padded with 20 blanks to the same 25, so the later columns
  // stay aligned.
  EXPECT_EQ(empty, QStringLiteral("N.  del ") + QString(20, ' ') + "  " + QString(30, ' ') +
                       "  CF: " + QString(16, ' ') + "  DAL: " + QString(10, ' ') +
                       "  AL: " + QString(10, ' ') + "  Targa: " + QString(12, ' ') + "  Tot. € ");
}

class ContractListsTest : public ContractWindowTest {
 protected:
  // Opens the window W through the editor's own command and lets use work on it; what use stores
  // through its captures is ready when run returns. Anything but the finder goes through
  // cmdDaSaldare, so a third window type would need its own branch.
  template <class W>
  void run(const std::function<void(W&)>& use) {
    // Has to come before the click, because the window appears and is worked on during it.
    WhileShown<W>(desktop, use);
    if constexpr (std::is_same_v<W, TfrmTrovaContrattiNSC>)
      click("cmdTrova");
    else
      click("cmdDaSaldare");
    // Drops the hook so that a dialog opened later in the test does not reach use.
    desktop.onModal = nullptr;
    QApplication::setActiveWindow(editorWindow);
  }
};

TEST_F(ContractListsTest, FinderListsByTextOrderAndCountsThem) {
  appendContracts(
      {Numbered("2", "Rossi Mario"), Numbered("10", "Bianchi Anna"), Numbered("1", "Verdi Luca")});
  QStringList lines;
  QString count;
  run<TfrmTrovaContrattiNSC>([&](TfrmTrovaContrattiNSC& f) {
    Search(f);
    lines = Lines(f);
    count = Part<QLabel>(f, "lblTrovate")->text();
  });
  ASSERT_EQ(lines.size(), 3);
  // Numbers compare as text, character by character, so "10" falls between "1" and "2".
  EXPECT_TRUE(lines[0].startsWith("N. 1 del"));
  EXPECT_TRUE(lines[1].startsWith("N. 10 del"));
  EXPECT_TRUE(lines[2].startsWith("N. 2 del"));
  EXPECT_EQ(count, "Il presente riepilogo contiene 3 schede.");
}

TEST_F(ContractListsTest, FinderCriteriaMustAllHoldAndKeepTheirHighlightNames) {
  appendContracts(
      {Contract({{"NumContratto", "1"}, {"Cliente", "Rossi Mario"}, {"Targa", "AB123CD"}}),
       Contract({{"NumContratto", "2"}, {"Cliente", "Rossi Anna"}, {"Targa", "EF456GH"}}),
       Contract({{"NumContratto", "3"}, {"Cliente", "Verdi Luca"}, {"Targa", "AB123CD"}})});
  // The highlight numbers do not follow the row order (the third row has effCampo09), so they
  // cannot be derived from the position.
  const CriterionPlace places[] = {
      {"txtNumContratto", "Contratto n.", "titNumContratto", "effCampo01"},
      {"txtData", "Data stipula:", "titData", "effCampo02"},
      {"txtCliente", "Cognome e nome cliente:", "titCliente", "effCampo09"},
      {"txtCodFisc", "Codice fiscale:", "titCodFisc", "effCampo10"},
      {"txtConducente", "Conducente supplementare:", "titConducente", "effCampo05"},
      {"txtTariffa", "Tipologia tariffa:", "titTariffa", "effCampo06"},
      {"txtMarca", "Marca e modello veicolo:", "titMarca", "effCampo07"},
      {"txtTarga", "Targa:", "titTarga", "effCampo08"},
      {"txtDifetti", "Difetti veicolo al rientro:", "titDifetti", "effCampo03"},
      {"txtNote", "Note:", "titNote", "effCampo04"},
  };
  QStringList lines;
  run<TfrmTrovaContrattiNSC>([&](TfrmTrovaContrattiNSC& f) {
    EXPECT_EQ(f.windowTitle(), " Trova contratti N.S.C. in archivio");
    ExpectCriteriaAtStart(f, places);
    ExpectEnterRing(f, places);
    // Lower-case fragments match: "ab1" is found in "AB123CD". Contract 2 meets just the customer
    // criterion and contract 3 just the plate; joining the criteria with "or" would list all
    // three.
    Search(f, {{"txtCliente", "rossi"}, {"txtTarga", "ab1"}});
    lines = Lines(f);
  });
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith("N. 1 del"));
}

TEST_F(ContractListsTest, FinderOnAMissingYearCreatesItAndListsNothing) {
  QString count;
  run<TfrmTrovaContrattiNSC>([&](TfrmTrovaContrattiNSC& f) {
    Search(f);
    count = Part<QLabel>(f, "lblTrovate")->text();
    EXPECT_TRUE(Lines(f).isEmpty());
  });
  EXPECT_EQ(count, "Il presente riepilogo contiene 0 schede.");
  EXPECT_EQ(archive(), QByteArray());
}

TEST_F(ContractListsTest, FinderChoiceBecomesTheEditorsStoredContract) {
  appendContracts(
      {Numbered("1", "Rossi Mario"), Numbered("2", "Bianchi Anna"), Numbered("3", "Verdi Luca")});
  click("cmdNuovo");
  run<TfrmTrovaContrattiNSC>([](TfrmTrovaContrattiNSC& f) {
    Search(f, {{"txtCliente", "bianchi"}});
    DoubleClick(f, 0);
  });
  EXPECT_EQ(text("txtCliente"), "Bianchi Anna");
  EXPECT_EQ(text("txtNumContratto"), "2");
  // The position is the contract's place in the archive, not its row in the filtered list, where
  // it stood at row 0.
  EXPECT_EQ(position(), "2");
  // The next save overwrites it.
  fillRequired(QStringLiteral("Bianchi Anna Maria"));
  click("cmdSalva");
  EXPECT_EQ(archive().size(), 3 * kContractSize);
  // record counts from 0, so this is the second contract. The customer field at 324 starts with a
  // length byte, 0x12 = 18, then the 18 characters. The literal is split because "B" is a hex
  // digit and would be read as part of the escape.
  EXPECT_EQ(record(1).mid(324, 19), QByteArray("\x12"
                                               "Bianchi Anna Maria"));
}

TEST_F(ContractListsTest, ToBePaidListsOnlyTicketsFlaggedSiInFileOrder) {
  // The plain "si" of contract 11 does not count as the flag, while the blanks around "Sì" in
  // contract 12 do no harm.
  appendContracts({Numbered("2", "Rossi Mario", "Sì"), Numbered("3", "Bianchi Anna", "No"),
                   Numbered("10", "Verdi Luca", "Sì"), Numbered("11", "Neri Carla", "si"),
                   Numbered("12", "Blu Ada", " Sì ")});
  QStringList lines;
  run<TfrmDaSaldare>([&](TfrmDaSaldare& list) {
    EXPECT_EQ(list.windowTitle(), " Riepilogo contratti N.S.C. da saldare");
    lines = Lines(list);
    EXPECT_EQ(QApplication::focusWidget(), Part(list, "txtTrova"));
  });
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].contains("Rossi Mario"));
  EXPECT_TRUE(lines[1].contains("Verdi Luca"));  // file order: 10 after 2
  EXPECT_TRUE(lines[2].contains("Blu Ada"));
}

TEST_F(ContractListsTest, ToBePaidChoiceLoadsTheContractWithItsPosition) {
  appendContracts({Numbered("1", "Rossi Mario"), Numbered("2", "Bianchi Anna", "Sì")});
  // Row 0 of this list is the second contract of the archive; taking the row for the position
  // would give 1 below.
  run<TfrmDaSaldare>([](TfrmDaSaldare& list) { DoubleClick(list, 0); });
  EXPECT_EQ(text("txtCliente"), "Bianchi Anna");
  EXPECT_TRUE(checkBox("chkDaSaldare")->isChecked());
  EXPECT_EQ(position(), "2");
}

TEST_F(ContractListsTest, ContractSavedWithTheBoxTickedIsListedToBePaid) {
  click("cmdNuovo");
  fillRequired();
  checkBox("chkDaSaldare")->setChecked(true);
  click("cmdSalva");
  // Saved without touching the box: the single line listed below shows that the tick did not carry
  // over from the contract before.
  saveNew("Bianchi Anna");
  QStringList lines;
  run<TfrmDaSaldare>([&](TfrmDaSaldare& list) { lines = Lines(list); });
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].contains("Rossi Mario"));
}

}  // namespace
