// The windows that bring a fine back into the editor (the finder and the pending list) and
// the contract import that fills a fine from a year's contract.
#include <QClipboard>
#include <QFile>

#include "contracts/contract_record.h"
#include "fine_window.h"
#include "fines/frm_imp_contratti_nsc.h"
#include "fines/frm_sospeso.h"
#include "fines/frm_trova_multe.h"
#include "support/archive_records.h"
#include "support/result_list_driver.h"

namespace {

// A fine whose line is worked out below.
QByteArray WorkedFine() {
  // The infraction has 51 characters, more than its column holds, so that the cut shows in the
  // line. The outcome is long too, but it comes last and is not cut.
  return RecordOf(TMultaRecord,
                  {{"Infrazione", "Divieto di sosta in zona rimozione forzata notturna"},
                   {"Articolo", "158"},
                   {"Cliente", "Rossi Mario"},
                   {"NumVerb", "A123"},
                   {"DataVerb", "05/02/2024"},
                   {"Esito", "In attesa di risposta dall'ente"},
                   {"Sospeso", "Sì"}});
}
// Infraction 35 characters, article 15, customer 25, and 25 for the report number with its date,
// each padded with blanks; the labels between them take 7, 6, 11 and 9. The infraction is cut
// after "rimozione ", its 35th character.
const QString kWorkedLine = QStringLiteral("Divieto di sosta in zona rimozione ") + "  Art. " +
                            "158            " + "  Cl. " + "Rossi Mario              " +
                            "  Verb. n. " + "A123 del 05/02/2024      " +
                            "  Esito: " + "In attesa di risposta dall'ente";

// The firm does not appear in the list line, so two fines that differ only in ditta give equal
// lines. Article and outcome are not set and stay blank in the line.
QByteArray Fine(const char* customer, const char* infraction, const char* flag,
                const char* ditta = "Autonoleggi Sole") {
  return RecordOf(TMultaRecord, {{"Ditta", ditta},
                                 {"Cliente", customer},
                                 {"Infrazione", infraction},
                                 {"NumVerb", "V1"},
                                 {"DataVerb", "01/02/2024"},
                                 {"EnteVerb", "Polizia Municipale"},
                                 {"CittaVerb", "Parma"},
                                 {"Sospeso", flag}});
}

using FineListsTest = FineWindowTest;

TEST_F(FineListsTest, AFineIsListedInFixedColumnsFollowedByItsWholeOutcome) {
  AppendToArchive(archivePath(), kFineRecordSize, {WorkedFine()});
  QStringList lines;
  // Only sets up what to do once the list is on screen. It has to come before the click, which
  // opens the window and returns after it has closed.
  WhileShown<TfrmSospeso>(desktop, [&](TfrmSospeso& list) { lines = Lines(list); });
  click("cmdSospeso");
  ASSERT_EQ(lines, QStringList{kWorkedLine});
  // The sum of the columns and labels before the outcome: 35 + 7 + 15 + 6 + 25 + 11 + 25 + 9 =
  // 133.
  EXPECT_EQ(kWorkedLine.indexOf(QStringLiteral("In attesa")), 133);
}

TEST_F(FineListsTest, TheFinderListsTheFinesThatHoldEveryCriterionAndLoadsTheOneChosen) {
  AppendToArchive(
      archivePath(), kFineRecordSize,
      {Fine("Rossi Mario", "Sosta vietata", "No"), Fine("Bianchi Luca", "Velocità", "Sì"),
       Fine("Rossini Ada", "Sosta vietata", "No"), WorkedFine()});
  QStringList lines;
  QString count;
  WhileShown<TfrmTrovaMulte>(desktop, [&](TfrmTrovaMulte& f) {
    EXPECT_EQ(QApplication::focusWidget(), Part(f, "txtNumVerb"));
    // Criteria match any part of a field, whatever the case, and all must hold. "ROSSI" finds
    // Rossi Mario twice and Rossini Ada, "sosta" is in all three infractions, and Bianchi Luca
    // fails both.
    Search(f, {{"txtCliente", "ROSSI"}, {"txtInfrazione", "sosta"}});
    lines = Lines(f);
    count = Part<QLabel>(f, "lblTrovate")->text();
    // Row 1 of the sorted list is not record 1 of the archive counted from 0: it must load the
    // first fine, as checked below.
    DoubleClick(f, 1);
  });
  click("cmdTrova");
  // Stops the test before the lines are indexed.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(count, "Il presente riepilogo contiene 3 schede.");
  // Sorted by their text: the second line is the first fine of the archive.
  EXPECT_TRUE(lines[0].startsWith("Divieto di sosta"));
  EXPECT_TRUE(lines[1].startsWith("Sosta vietata") && lines[1].contains("Cl. Rossi Mario "));
  EXPECT_TRUE(lines[2].contains("Cl. Rossini Ada "));
  EXPECT_EQ(text("txtCliente"), "Rossi Mario");
  EXPECT_EQ(text("txtDitta"), "Autonoleggi Sole");
  // Positions count from 1.
  EXPECT_EQ(position(), "1");
}

TEST_F(FineListsTest, OfTwoFinesWithTheSameLineTheOneChosenIsLoaded) {
  // The first and third fines differ only in the firm. The unflagged one between them keeps their
  // positions apart, so a pick that used the row number as the record number would show.
  AppendToArchive(
      archivePath(), kFineRecordSize,
      {Fine("Rossi Mario", "Sosta vietata", "Sì", "Prima Ditta"), Fine("Verdi", "Altro", "No"),
       Fine("Rossi Mario", "Sosta vietata", "Sì", "Seconda Ditta")});
  // Each line keeps its own record: the pick does not fall to the last equal one.
  QStringList loaded;
  // Both rows are picked in turn, opening the list anew each time, since equal lines can be told
  // apart only by what they load.
  for (int row : {0, 1}) {
    WhileShown<TfrmSospeso>(desktop, [&](TfrmSospeso& list) {
      ASSERT_EQ(Lines(list).size(), 2);
      EXPECT_EQ(Lines(list)[0], Lines(list)[1]);
      DoubleClick(list, row);
    });
    click("cmdSospeso");
    loaded << position() + " " + text("txtDitta");
  }
  // The order of two equal lines is not part of the rule, so the results are sorted before
  // comparing.
  loaded.sort();
  EXPECT_EQ(loaded, (QStringList{"1 Prima Ditta", "3 Seconda Ditta"}));
  // A fine stored with a line the pending list never showed is not picked in its place.
  click("cmdPrimo");
  // Takes the first fine off the pending list and saves it. One of the two equal lines is left,
  // and row 0 must now lead to record 3.
  checkBox("chkSospeso")->setChecked(false);
  click("cmdSalva");
  WhileShown<TfrmSospeso>(desktop, [&](TfrmSospeso& list) { DoubleClick(list, 0); });
  click("cmdSospeso");
  EXPECT_EQ(text("txtDitta"), "Seconda Ditta");
  EXPECT_TRUE(checkBox("chkSospeso")->isChecked());
}

TEST_F(FineListsTest, ThePendingListHoldsExactlyTheFinesFlaggedYes) {
  QByteArray shortLength = Fine("Troncata", "A", "Sì");
  // Leaves just the "S" of "Sì" in the field, so a check of the first letter alone would wrongly
  // list this fine.
  StoreRawField(TMultaRecord, shortLength, "Sospeso", "S");
  // Beside the two real "Sì" stand "No", an empty flag, the cut one and an unknown word; none of
  // these four may be listed.
  AppendToArchive(archivePath(), kFineRecordSize,
                  {Fine("Sospesa", "A", "Sì"), Fine("Chiusa", "A", "No"), Fine("Vuota", "A", ""),
                   shortLength, Fine("Doppia", "A", "Sì"), Fine("Strana", "A", "Forse")});
  QStringList customers;
  WhileShown<TfrmSospeso>(desktop, [&](TfrmSospeso& list) {
    // The customer starts after the infraction (35), "  Art. " (7), the article (15) and "  Cl. "
    // (6), at 63, and is 25 wide.
    for (const QString& line : Lines(list)) customers << line.mid(35 + 7 + 15 + 6, 25).trimmed();
    EXPECT_EQ(QApplication::focusWidget(), list.txtTrova());
    // The lines are sorted, so row 1 is "Sospesa", although it is the first record and "Doppia"
    // the fifth.
    DoubleClick(list, 1);
  });
  click("cmdSospeso");
  EXPECT_EQ(customers, (QStringList{"Doppia", "Sospesa"}));
  EXPECT_EQ(text("txtCliente"), "Sospesa");
  EXPECT_EQ(position(), "1");
  EXPECT_TRUE(checkBox("chkSospeso")->isChecked());
  click("cmdSalva");  // the loaded fine is overwritten in place
  // Still six records; had the save appended the fine, there would be seven.
  EXPECT_EQ(archive().size(), 6 * kFineRecordSize);
}

TEST_F(FineListsTest, AFinderOpenedWithAnotherTagLoadsNothing) {
  AppendToArchive(archivePath(), kFineRecordSize, {WorkedFine()});
  QWidget owner;
  desktop.onModal = [&](QDialog& d) {
    // The cast to a reference throws if some other window is shown, so the test cannot pass on the
    // wrong one.
    auto& f = dynamic_cast<TfrmTrovaMulte&>(d);
    Search(f);
    ASSERT_EQ(Lines(f), QStringList{kWorkedLine});
    DoubleClick(f, 0);
  };
  // The choice is made as usual, but under this caller tag it must not reach the fixture's editor,
  // which stays empty and without a position.
  ShowWithCallerTag<TfrmTrovaMulte>(&owner, QStringLiteral("Multe"));
  EXPECT_EQ(text("txtCliente"), "");
  EXPECT_EQ(position(), "");
}

TEST_F(FineListsTest, EachListPrintsUnderItsOwnTitle) {
  AppendToArchive(archivePath(), kFineRecordSize, {WorkedFine()});
  // The import lists contracts from the file of its year, so it needs one of its own to have a
  // line to print.
  AppendToArchive(folder.file("2024.nsc"), TContrattoRecord.size(),
                  {RecordOf(TContrattoRecord, {{"NumContratto", "1"}})});
  const struct {
    const char* command;
    const char* title;
  } lists[] = {
      {"cmdTrova", "Riepilogo Ricorsi contro Multe"},
      {"cmdSospeso", "Riepilogo ricorsi in sospeso"},
      {"cmdImporta", "Riepilogo Contratti N.S.C."},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.command);
    // Print jobs add up across the loop; without this the count of one would fail from the second
    // list on.
    desktop.printed.clear();
    // One handler drives all three windows. The import has to open its year before it can search,
    // a finder lists nothing until searched, and the pending list is already filled when shown.
    desktop.onModal = [](QDialog& d) {
      if (d.findChild<QWidget*>("btnApri")) Press(d, "btnApri");
      if (auto* finder = dynamic_cast<FinderWindow*>(&d)) Search(*finder);
      Press(d, "btnStampa");
    };
    click(l.command);
    ASSERT_EQ(desktop.printed.size(), 1);
    EXPECT_EQ(desktop.printed[0].lines("txtTitolo"), QStringList{l.title});
    EXPECT_EQ(desktop.printed[0].lines("txtRiepilogo").size(), 1);
  }
}

// --- the contract import ---------------------------------------------------------------

QByteArray Contract(const char* number, const char* customer, const char* total) {
  // Only number, customer and total vary. "Totale" and "Note" have no place in the fine: the total
  // shows in the list line, the note serves as a search criterion.
  return RecordOf(TContrattoRecord, {{"NumContratto", number},     {"Data", "03/01/2024"},
                                     {"Cliente", customer},        {"IndirizzoRes", "Via Roma 1"},
                                     {"ComuneRes", "Parma"},       {"ProvRes", "PR"},
                                     {"CapRes", "43121"},          {"CodFisc", "BNCLCU80A01G337X"},
                                     {"Recapito", "333 1234567"},  {"DataNasc", "01/01/1980"},
                                     {"ComuneNasc", "Piacenza"},   {"ProvNasc", "PC"},
                                     {"Veicolo", "Monovolume"},    {"Marca", "Fiat Panda"},
                                     {"Targa", "AB123CD"},         {"Totale", total},
                                     {"DataInizio", "03/01/2024"}, {"OraInizio", "09:00"},
                                     {"DataFine", "05/01/2024"},   {"OraFine", "18:30"},
                                     {"Note", "cliente abituale"}});
}

const QString kContractLine = QStringLiteral(
    "N. 15 del 03/01/2024          Bianchi Luca                    CF: BNCLCU80A01G337X  "
    "DAL: 03/01/2024  AL: 05/01/2024  Targa: AB123CD       Tot. € 150,00");

TEST_F(FineListsTest, TheImportCopiesTheChosenContractsNineteenFieldsAndNothingElse) {
  AppendToArchive(folder.file("2024.nsc"), TContrattoRecord.size(),
                  {Contract("14", "Neri Anna", "80,00"), Contract("15", "Bianchi Luca", "150,00")});
  // Stores a fine first, so the editor stands on record 1. The values set next are unsaved: the
  // vehicle is to be replaced by the import, the model and the outcome are to survive it.
  saveNew("Rossi Mario");
  set("txtModello", "Panda 4x4");
  set("txtVeicolo", "Autovettura");
  set("txtEsito", "In corso");
  // Drops whatever the save reported, so the check further down sees only messages from the
  // import.
  desktop.messages.clear();
  QStringList lines;
  WhileShown<TfrmImpContrattiNSC>(desktop, [&](TfrmImpContrattiNSC& f) {
    // The window works in two steps: the year comes first, and the search criteria take the focus
    // only after the year's file is open.
    EXPECT_TRUE(Part(f, "panAnno")->isVisible());
    EXPECT_FALSE(Part(f, "panAvvio")->isVisible());
    EXPECT_EQ(Part<QLineEdit>(f, "txtAnno")->text(), "2024");
    EXPECT_EQ(QApplication::focusWidget(), Part(f, "txtAnno"));
    Press(f, "btnApri");
    EXPECT_EQ(Part<QLabel>(f, "lblFile")->text(), folder.file("2024.nsc"));
    EXPECT_FALSE(Part(f, "panAnno")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Part(f, "txtNumContratto"));
    // Both contracts carry the same note, so it is the customer that narrows the list to number
    // 15.
    Search(f, {{"txtNote", "ABITUALE"}, {"txtCliente", "bianchi"}});
    lines = Lines(f);
    DoubleClick(f, 0);
  });
  click("cmdImporta");
  ASSERT_EQ(lines, QStringList{kContractLine});
  // The 21 fields of Contract less "Totale" and "Note". The names are not all the same on both
  // sides: the contract's "Data" goes to "txtDataContratto".
  const struct {
    const char* component;
    const char* value;
  } copied[] = {
      {"txtNumContratto", "15"},
      {"txtDataContratto", "03/01/2024"},
      {"txtDataInizio", "03/01/2024"},
      {"txtOraInizio", "09:00"},
      {"txtDataFine", "05/01/2024"},
      {"txtOraFine", "18:30"},
      {"txtVeicolo", "Monovolume"},
      {"txtMarca", "Fiat Panda"},
      {"txtTarga", "AB123CD"},
      {"txtCliente", "Bianchi Luca"},
      {"txtCodFisc", "BNCLCU80A01G337X"},
      {"txtRecapito", "333 1234567"},
      {"txtIndirizzoRes", "Via Roma 1"},
      {"txtComuneRes", "Parma"},
      {"txtProvRes", "PR"},
      {"txtCapRes", "43121"},
      {"txtDataNasc", "01/01/1980"},
      {"txtComuneNasc", "Piacenza"},
      {"txtProvNasc", "PC"},
  };
  for (const auto& c : copied)
    EXPECT_EQ(text(c.component), QString::fromUtf8(c.value)) << c.component;
  // The model and the outcome are not among the copied fields, and neither is the firm, so what
  // the editor held remains.
  EXPECT_EQ(text("txtModello"), "Panda 4x4");
  EXPECT_EQ(text("txtEsito"), "In corso");
  EXPECT_EQ(text("txtDitta"), "Autonoleggi Sole");
  EXPECT_EQ(position(), "1");
  EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
  // Nothing is saved, and the contract archive is only read.
  EXPECT_EQ(record(0).mid(841, 12), QByteArray("\x0b"
                                               "Rossi Mario"));
  EXPECT_EQ(QFile(folder.file("2024.nsc")).size(), 2 * TContrattoRecord.size());
}

TEST_F(FineListsTest, TheImportWantsFourDigitsAndAYearWithoutContractsListsNone) {
  WhileShown<TfrmImpContrattiNSC>(desktop, [&](TfrmImpContrattiNSC& f) {
    auto* year = Part<QLineEdit>(f, "txtAnno");
    // A pasted text that is not a year never reaches the field.
    QApplication::clipboard()->setText("2O24");
    // Emptied before each attempt, so the text read afterwards comes from that paste or typing
    // alone.
    year->clear();
    year->setFocus();
    QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(year->text(), "");
    QApplication::clipboard()->setText("2031");
    QTest::keyClick(year, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(year->text(), "2031");
    year->clear();
    year->setFocus();
    // The letter is refused key by key, which leaves three digits: a year too short to open.
    QTest::keyClicks(year, "20a2");
    EXPECT_EQ(year->text(), "202");
    Press(f, "btnApri");
    // The warning leaves the window on its year step, so the year can be corrected and opened
    // again.
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(Part(f, "panAnno")->isVisible());
    year->clear();
    QTest::keyClicks(year, "2035");
    EXPECT_EQ(year->text(), "2035");
    Press(f, "btnApri");
    Search(f);
    EXPECT_TRUE(Lines(f).isEmpty());
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente riepilogo contiene 0 schede.");
    // With no line to choose, the window has to be closed by its button for the click below to
    // return.
    Press(f, "btnChiudi");
  });
  click("cmdImporta");
  // Still one message: opening a year without contracts gives no warning.
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
  EXPECT_EQ(desktop.messages[0].text,
            "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
  // Opening a year that has no file creates an empty one.
  EXPECT_TRUE(QFile::exists(folder.file("2035.nsc")));
  EXPECT_EQ(QFile(folder.file("2035.nsc")).size(), 0);
}

TEST_F(FineListsTest, AnImportOpenedWithAnotherTagCopiesNothing) {
  AppendToArchive(folder.file("2024.nsc"), TContrattoRecord.size(),
                  {Contract("15", "Bianchi Luca", "150,00")});
  QWidget owner;
  desktop.onModal = [&](QDialog& d) {
    auto& f = dynamic_cast<TfrmImpContrattiNSC&>(d);
    Press(f, "btnApri");
    Search(f);
    ASSERT_EQ(Lines(f).size(), 1);
    DoubleClick(f, 0);
  };
  // The same steps as a real import, under another tag. The editor starts empty here, so any
  // copied field would show.
  ShowWithCallerTag<TfrmImpContrattiNSC>(&owner, QStringLiteral("contrattinsc"));
  EXPECT_EQ(text("txtCliente"), "");
  EXPECT_EQ(text("txtNumContratto"), "");
}

}  // namespace
