// What the pickers and dialogs opened from the contract editor write into it: the customer
// (17 fields), the vehicle (7, make and model in one), the dates by their tags, the
// attachments, a year's reservation (15 fields); and the commands whose windows come later,
// which open nothing.
#include <QCalendarWidget>
#include <QFile>
#include <QPushButton>

#include "common/text.h"
#include "common/ui/dialogs/frm_allega_cartella.h"
#include "common/ui/dialogs/frm_calendario.h"
#include "contract_window.h"
#include "contracts/frm_imp_prenotazioni.h"
#include "customers/customer_record.h"
#include "customers/frm_trova_clienti.h"
#include "fleet/frm_trova_flotta.h"
#include "fleet/vehicle_record.h"
#include "reservations/reservation_record.h"
#include "support/result_list_driver.h"

namespace {

// Opens the editor's pickers and dialogs and checks what they leave on the card. These windows are
// modal, so the code that works them is installed through desktop.onModal or WhileShown before the
// click that opens them, and it runs during that click. The import tests write source records to
// their archives, snapshot the card with card(), pick a record and let expectOnly compare a new
// snapshot with the old one. That way a field changed by mistake fails just like one not filled.
class ContractImportsTest : public ContractWindowTest {
 protected:
  // Every contract component's text, by name.
  std::map<QString, QString> card() {
    // The names come from the record layout, so a field added there is covered without a change
    // here. Fields for which EditorComponentOf gives an empty name are left out.
    std::map<QString, QString> all;
    for (int i = 0; i < TContrattoRecord.fieldCount(); ++i) {
      const QString name = EditorComponentOf(TContrattoRecord.field(i).name, "DaSaldare", "");
      if (!name.isEmpty()) all[name] = text(name);
    }
    return all;
  }
  // Checks that only `written` changed from `before`.
  void expectOnly(const std::map<QString, QString>& before,
                  const std::map<QString, QString>& written) {
    // The loop walks the card, so a name in written is compared only if card() returns it. Both
    // snapshots have the same keys, which lets before.at find each name.
    for (const auto& [name, value] : card()) {
      if (written.count(name))
        EXPECT_EQ(value, written.at(name)) << name.toStdString();
      else
        EXPECT_EQ(value, before.at(name)) << name.toStdString();
    }
  }
  // Installs the handler and opens nothing yet. When the finder appears it is searched without
  // criteria and its first row double-clicked; any other kind of window fails the assertion and
  // ends the handler there.
  void pickFirst() {
    desktop.onModal = [](QDialog& shown) {
      auto* f = dynamic_cast<FinderWindow*>(&shown);
      ASSERT_NE(f, nullptr);
      Search(*f);
      DoubleClick(*f, 0);
    };
  }
};

// Surname and first name join into txtCliente, so 18 filled customer fields become 17 on the card.
// Note and Ditta also exist in the editor and are filled here to prove that they are not taken
// over.
TEST_F(ContractImportsTest, CustomerPickerWritesSeventeenFields) {
  AppendToArchive(folder.file(kCustomerArchive), kCustomerLayout.size(),
                  {RecordOf(kCustomerLayout, {{"Cognome", "Rossi"},
                                              {"Nome", "Mario"},
                                              {"Sesso", "M"},
                                              {"IndirizzoRes", "Via Roma 1"},
                                              {"ComuneRes", "Roma"},
                                              {"ProvRes", "RM"},
                                              {"CapRes", "00100"},
                                              {"CodFisc", "RSSMRA80A01H501U"},
                                              {"Recapito", "06 1234"},
                                              {"DataNasc", "01/01/1980"},
                                              {"ComuneNasc", "Roma"},
                                              {"ProvNasc", "RM"},
                                              {"TipoPat", "B"},
                                              {"NumPat", "U1234"},
                                              {"EnteRil", "MCTC"},
                                              {"DataRil", "02/02/2000"},
                                              {"DataSca", "02/02/2030"},
                                              {"Conducente", "Bianchi Anna"},
                                              {"Note", "non copiare"},
                                              {"Ditta", "non copiare"}})});
  click("cmdNuovo");
  set("txtDitta", "Movira Noleggi");
  // Taken after cmdNuovo and the header entry; otherwise their changes would look like the
  // picker's.
  const auto before = card();
  pickFirst();
  click("impCliente");
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmTrovaClienti"});
  expectOnly(before, {{"txtCliente", "Rossi Mario"},
                      {"txtSesso", "M"},
                      {"txtIndirizzoRes", "Via Roma 1"},
                      {"txtComuneRes", "Roma"},
                      {"txtProvRes", "RM"},
                      {"txtCapRes", "00100"},
                      {"txtCodFisc", "RSSMRA80A01H501U"},
                      {"txtRecapito", "06 1234"},
                      {"txtDataNasc", "01/01/1980"},
                      {"txtComuneNasc", "Roma"},
                      {"txtProvNasc", "RM"},
                      {"txtTipoPat", "B"},
                      {"txtNumPat", "U1234"},
                      {"txtEnteRil", "MCTC"},
                      {"txtDataRil", "02/02/2000"},
                      {"txtDataSca", "02/02/2030"},
                      {"txtConducente", "Bianchi Anna"}});
  EXPECT_EQ(archive(), QByteArray());  // an import saves nothing
}

// Marca and Modello join as "Fiat Panda" in txtMarca, so eight vehicle fields fill seven
// components. The vehicle's Note must stay out of the contract's.
TEST_F(ContractImportsTest, VehiclePickerWritesSevenFieldsWithMakeAndModelTogether) {
  AppendToArchive(folder.file(kVehicleArchive), TAutomezzoRecord.size(),
                  {RecordOf(TAutomezzoRecord, {{"Veicolo", "Autovettura"},
                                               {"Marca", "Fiat"},
                                               {"Modello", "Panda"},
                                               {"Colore", "Rosso"},
                                               {"Alimentazione", "Benzina"},
                                               {"Targa", "AB123CD"},
                                               {"Impianti", "Clima"},
                                               {"Posti", "5"},
                                               {"Note", "non copiare"}})});
  click("cmdNuovo");
  const auto before = card();
  pickFirst();
  click("impVeicolo");
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmTrovaFlotta"});
  expectOnly(before, {{"txtVeicolo", "Autovettura"},
                      {"txtMarca", "Fiat Panda"},
                      {"txtColore", "Rosso"},
                      {"txtAlimentazione", "Benzina"},
                      {"txtTarga", "AB123CD"},
                      {"txtImpianti", "Clima"},
                      {"txtPosti", "5"}});
  EXPECT_EQ(archive(), QByteArray());
}

// Any typed key is meant to open the picker, here "x", and the chosen date must replace the text
// without leaving that letter behind.
TEST_F(ContractImportsTest, DateFieldsOpenThePickerWithTheirTagAndTakeTheDate) {
  const std::pair<const char*, QDate> fields[] = {
      {"txtDataInizio", QDate(2024, 3, 8)},
      {"txtDataFine", QDate(2024, 3, 12)},
  };
  for (const auto& [field, date] : fields) {
    // A copy is needed because a lambda cannot capture a structured binding before C++20.
    const QDate chosen = date;
    WhileShown<TfrmCalendario>(desktop, [chosen](TfrmCalendario& picker) {
      picker.calAppuntamenti->setSelectedDate(chosen);
      picker.btnImportaData->click();
    });
    // Focus and keys go to the active window, so the editor is made active again after a picker
    // has been shown.
    QApplication::setActiveWindow(editorWindow);
    focusEmpty(field);
    type("x");
    EXPECT_EQ(text(field), DateText(date)) << field;
  }
  // One picker for each of the two fields.
  EXPECT_EQ(desktop.modalWindows, (QStringList{"frmCalendario", "frmCalendario"}));
  // Delete empties the field without the picker; Enter moves on to the time.
  desktop.modalWindows.clear();
  QApplication::setActiveWindow(editorWindow);
  edit("txtDataFine")->setFocus();
  press(Qt::Key_Delete);
  EXPECT_EQ(text("txtDataFine"), "");
  press(Qt::Key_Return);
  EXPECT_EQ(focusedName(), "txtOraFine");
  EXPECT_TRUE(desktop.modalWindows.isEmpty());
}

// Both directions are checked: lblFile01 must reach the dialog's txtFile01, and the description
// edited there must come back into lblDesc01 after btnApplica.
TEST_F(ContractImportsTest, AttachmentsStartFromTheCardAndComeBackIntoIt) {
  set("lblFile01", "patente.pdf");
  set("lblDesc01", "Patente");
  QString prefilled;
  desktop.onModal = [&prefilled](QDialog& shown) {
    prefilled = shown.findChild<QLineEdit*>("txtFile01")->text();
    shown.findChild<QLineEdit*>("txtDesc01")->setText("Patente di guida");
    shown.findChild<QPushButton*>("btnApplica")->click();
  };
  click("cmdFile");
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmAllegaCartella"});
  EXPECT_EQ(prefilled, "patente.pdf");
  EXPECT_EQ(text("lblDesc01"), "Patente di guida");
}

// Each command must open exactly one window, the one named beside it. btnCodFisc appears twice: in
// the table, where this test has entered no code, it opens frmCodFisc, and below it opens
// frmPartitaIva.
TEST_F(ContractImportsTest, CommandsOpenTheirWindows) {
  const std::pair<const char*, const char*> commands[] = {
      {"cmdTrova", "frmTrovaContrattiNSC"},
      {"cmdDaSaldare", "frmDaSaldare"},
      {"cmdEsporta", "frmExpContratti"},
      {"cmdNumerazione", "frmNumerazione"},
      {"btnLogo", "frmLogo"},
      {"btnCodFisc", "frmCodFisc"},
      {"cmdGuida", "frmGuida"},
      {"cmdImporta", "frmImpPrenotazioni"},
      {"cmdWord", "frmStampaContrattoNSC"},
      {"btnPrivacy", "frmPrivacy"},
      {"cmdStampa", "frmStampaLav"},
      {"impTariffa", "frmTrovaTariffa"},
  };
  QString caption;
  for (const auto& [command, shown] : commands) {
    // Cleared for each command, so that the list holds just the window this click opened.
    desktop.modalWindows.clear();
    desktop.onModal = [&caption](QDialog& w) { caption = w.windowTitle(); };
    click(command);
    EXPECT_EQ(desktop.modalWindows, QStringList{shown}) << command;
    if (QString::fromUtf8(command) == "cmdNumerazione") {
      EXPECT_EQ(caption, " Impostazione inizio numerazione contratti");
    }
  }
  desktop.modalWindows.clear();
  set("txtCodFisc", " 01234567890 ");
  // Eleven digits lead to the other window, and the blanks around them do not matter.
  click("btnCodFisc");
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmPartitaIva"});
}

TEST_F(ContractImportsTest, HintsDescribeTheCommands) {
  hover(part("cmdDaSaldare"));
  EXPECT_EQ(panInfo()->text(), "Visualizza il riepilogo dei contratti da saldare.");
  hover(part("cmdCalcola"));
  EXPECT_EQ(panInfo()->text(), "Calcola il numero totale dei giorni di noleggio.");
  // Hovering over this part must remove the hint left by cmdCalcola, so it has to come last.
  hover(part("shpSezione02"));
  EXPECT_EQ(panInfo()->text(), "");
}

QByteArray Reservation(RecordFields fields) { return RecordOf(TPrenotazioneRecord, fields); }

// The reservation that the import tests choose. Dates and times are stored twice, in parts and as
// whole texts, and the two must agree: 07, Marzo, 2024 and 07/03/2024. kWorkedReservationLine and
// the expected card repeat these values, so they change together. TelCel and Email are filled
// although the import must not bring them over.
QByteArray WorkedReservation() {
  return Reservation({{"GiornoRit", "07"},
                      {"MeseRit", "Marzo"},
                      {"AnnoRit", "2024"},
                      {"DataRit", "07/03/2024"},
                      {"OreRit", "09"},
                      {"MinutiRit", "05"},
                      {"OraRit", "09:05"},
                      {"GiornoRic", "09"},
                      {"MeseRic", "Marzo"},
                      {"AnnoRic", "2024"},
                      {"DataRic", "09/03/2024"},
                      {"OreRic", "18"},
                      {"MinutiRic", "30"},
                      {"OraRic", "18:30"},
                      {"SedeRit", "Roma Termini"},
                      {"SedeRic", "Fiumicino"},
                      {"Veicolo", "Furgone"},
                      {"Marca", "FIAT"},
                      {"Modello", "Ducato"},
                      {"Colore", "Bianco"},
                      {"Posti", "3"},
                      {"Targa", "AB123CD"},
                      {"Alimentazione", "Gasolio"},
                      {"Cliente", "Rossi Mario"},
                      {"CodFisc", "RSSMRA80A01H501U"},
                      {"Recapito", "06 1234567"},
                      {"TelCel", "333 1111111"},
                      {"Email", "m.rossi@posta.test"}});
}

// The result line has fixed widths: make and model 26, plate 12, customer 25, telephone 15, each
// padded with blanks, then dates of 10 and times of 5 characters.
const QString kWorkedReservationLine =
    QStringLiteral("FIAT Ducato               ") + "  Targa: " + "AB123CD     " + "  " +
    "Rossi Mario              " + "  Tel. " + "06 1234567     " + "  Da: " + "07/03/2024" +
    "  Ore: " + "09:05" + "  A: " + "09/03/2024" + "  Ore: " + "18:30";

// The first reservation also matches "fiat" and differs in its month, so the date criterion alone
// has to keep it out. Impianti and the day count are entered beforehand because a reservation must
// leave them as they are.
TEST_F(ContractImportsTest, ReservationImportWritesFifteenFieldsAndNothingElse) {
  AppendToArchive(folder.file("2024.car"), TPrenotazioneRecord.size(),
                  {Reservation({{"DataRit", "01/04/2024"},
                                {"Marca", "Fiat"},
                                {"Modello", "Panda"},
                                {"Targa", "ZZ999ZZ"},
                                {"Cliente", "Neri Anna"}}),
                   WorkedReservation()});
  // Kept to show at the end that importing has not changed the reservation file.
  const QByteArray reservations = ReadFileBytes(folder.file("2024.car"));
  click("cmdNuovo");
  set("txtNumContratto", "13");
  set("txtTotGiorni", "5");
  set("txtImpianti", "Clima");
  const auto before = card();
  QStringList lines;
  // The callback runs inside the cmdImporta click further down; its captured references still
  // point to this test's variables then.
  WhileShown<TfrmImpPrenotazioni>(desktop, [&](TfrmImpPrenotazioni& f) {
    EXPECT_EQ(f.windowTitle(), " Importa dati da archivio annuale prenotazioni");
    EXPECT_EQ(Part<QLabel>(f, "lblInfoAnno")->text(), "Indicare l'anno solare e premere Apri.");
    EXPECT_EQ(Part<QLabel>(f, "lblInfo02")->text(),
              "N.B. Ciascun documento può importare i dati da una sola prenotazione.");
    EXPECT_TRUE(Part(f, "panAnno")->isVisible());
    // The year is already filled in, so pressing btnApri opens 2024.car without typing.
    EXPECT_EQ(Part<QLineEdit>(f, "txtAnno")->text(), "2024");
    Press(f, "btnApri");
    EXPECT_EQ(Part<QLabel>(f, "lblFile")->text(), folder.file("2024.car"));
    EXPECT_EQ(QApplication::focusWidget(), Part(f, "txtDataRit"));
    // Letters match whatever their case; a month and year find the pick-ups of that month.
    Search(f, {{"txtMarca", "fiat"}, {"txtDataRit", "/03/2024"}});
    // lblConta gives the reservations in the file, here 2, while lblTrovate gives those that
    // match, here 1.
    EXPECT_EQ(Part<QLabel>(f, "lblConta")->text(), "2");
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente riepilogo contiene 1 schede.");
    // Read before the double click, which makes the choice.
    lines = Lines(f);
    DoubleClick(f, 0);
  });
  click("cmdImporta");
  ASSERT_EQ(lines, QStringList{kWorkedReservationLine});
  // The padded columns, dates and times take 108 characters and the labels and gaps 43, which
  // makes 151.
  EXPECT_EQ(kWorkedReservationLine.size(), 151);
  expectOnly(before, {{"txtDataInizio", "07/03/2024"},
                      {"txtOraInizio", "09:05"},
                      {"txtDataFine", "09/03/2024"},
                      {"txtOraFine", "18:30"},
                      {"txtVeicolo", "Furgone"},
                      {"txtMarca", "FIAT Ducato"},
                      {"txtColore", "Bianco"},
                      {"txtAlimentazione", "Gasolio"},
                      {"txtTarga", "AB123CD"},
                      {"txtPosti", "3"},
                      {"txtCliente", "Rossi Mario"},
                      {"txtCodFisc", "RSSMRA80A01H501U"},
                      {"txtRecapito", "06 1234567"},
                      {"txtSedeRit", "Roma Termini"},
                      {"txtSedeRic", "Fiumicino"}});
  // The days are not counted again, nothing is saved and the reservations are only read.
  EXPECT_EQ(text("txtTotGiorni"), "5");
  EXPECT_EQ(archive(), QByteArray());
  EXPECT_EQ(ReadFileBytes(folder.file("2024.car")), reservations);
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// Line texts are cut for display, so the import must go back to the record itself. With two
// identical lines it must also go by the row chosen, since looking up the text would find the
// first twin.
TEST_F(ContractImportsTest, ReservationImportCutsTheLineButCopiesWholeTextsOfTheLineChosen) {
  const QString make = QStringLiteral("Mercedes-Benz");
  const QString model = QStringLiteral("Sprinter Furgone Lungo");  // 36 with the make
  const QString customer = QStringLiteral("De Santis Bartolomei Giovanni");
  // The twins differ in colour alone, which the line does not show; the colour that reaches the
  // card tells which record was taken.
  auto twin = [&](const char* colour) {
    // The c_str() pointers belong to temporaries that live until this return expression ends, by
    // which time the record's bytes have been built.
    return Reservation({{"DataRit", "02/05/2024"},
                        {"DataRic", "03/05/2024"},
                        {"Marca", make.toStdString().c_str()},
                        {"Modello", model.toStdString().c_str()},
                        {"Targa", "CD456EF"},
                        {"Cliente", customer.toStdString().c_str()},
                        {"Colore", colour}});
  };
  AppendToArchive(
      folder.file("2024.car"), TPrenotazioneRecord.size(),
      {twin("Nero"), twin("Grigio"),
       Reservation({{"Modello", "Kangoo"}, {"Targa", "EF789GH"}, {"Cliente", "Verdi Luigi"}})});
  QStringList lines;
  WhileShown<TfrmImpPrenotazioni>(desktop, [&](TfrmImpPrenotazioni& f) {
    Press(f, "btnApri");
    Search(f);  // no criterion: every reservation
    lines = Lines(f);
    // Stops the callback before a row is clicked that might not exist.
    ASSERT_EQ(lines.size(), 3);
    // The second of the two equal lines: the later reservation, which it was built from.
    DoubleClick(f, int(lines.indexOf(lines.filter("CD456EF").first())) + 1);
  });
  click("cmdImporta");
  // Two equal lines are required here, otherwise the choice of the second would prove nothing.
  ASSERT_EQ(lines.filter("CD456EF").size(), 2);
  const QString cut = lines.filter("CD456EF").first();
  // Make, blank and model are joined first and then cut to 26, giving "Mercedes-Benz Sprinter
  // Fur"; the customer is cut to 25, "De Santis Bartolomei Giov".
  EXPECT_TRUE(cut.startsWith((make + " " + model).left(26) + "  Targa: "));
  EXPECT_TRUE(cut.contains("  " + customer.left(25) + "  Tel. "));
  // A reservation without a make starts its line with the blank before the model.
  EXPECT_TRUE(lines.filter("EF789GH").first().startsWith(" Kangoo"));
  // All 36 characters arrive, as do the customer's 29, so neither comes from the cut line.
  EXPECT_EQ(text("txtMarca"), make + " " + model);
  EXPECT_EQ(text("txtCliente"), customer);
  // The colour of the second twin.
  EXPECT_EQ(text("txtColore"), "Grigio");
}

// The year step is tried with three digits, which are refused, and then with a year that has no
// reservations. The window must let the user correct the year without closing, and an empty year
// must give an empty list rather than an error.
TEST_F(ContractImportsTest, ReservationImportYearStepAndAnEmptyYear) {
  WhileShown<TfrmImpPrenotazioni>(desktop, [&](TfrmImpPrenotazioni& f) {
    auto* year = Part<QLineEdit>(f, "txtAnno");
    year->setText("202");
    Press(f, "btnApri");
    // The year panel stays and the focus returns to the box, ready for correction.
    EXPECT_TRUE(Part(f, "panAnno")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), year);
    // The keys alone: the year, Enter to "Apri", Enter again.
    year->clear();
    // Keys go to whichever widget has the focus, not to the year box by name, so this step also
    // relies on the focus having come back.
    QTest::keyClicks(QApplication::focusWidget(), "2031");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The first Enter just moves to the button; the panel is still there until the second one
    // presses it.
    EXPECT_EQ(QApplication::focusWidget(), Part(f, "btnApri"));
    EXPECT_TRUE(Part(f, "panAnno")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Part(f, "panAnno")->isVisible());
    EXPECT_EQ(Part<QLabel>(f, "lblFile")->text(), folder.file("2031.car"));
    EXPECT_EQ(QApplication::focusWidget(), Part(f, "txtDataRit"));
    Search(f);
    EXPECT_TRUE(Lines(f).isEmpty());
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente riepilogo contiene 0 schede.");
    Press(f, "btnChiudi");
  });
  // Taken before the click for comparison, as the year opened in the import window must not become
  // the editor's.
  const QString caption = editorWindow->windowTitle();
  click("cmdImporta");
  // The single box belongs to "202"; opening and searching the empty year adds none.
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
  EXPECT_EQ(desktop.messages[0].text,
            "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
  EXPECT_TRUE(QFile::exists(folder.file("2031.car")));
  // Opening a year without a file creates one with no bytes in it.
  EXPECT_EQ(QFile(folder.file("2031.car")).size(), 0);
  // The contract editor keeps its own year and file.
  EXPECT_EQ(editorWindow->windowTitle(), caption);
  EXPECT_EQ(text("lblFile"), folder.file("2024.nsc"));
}

// The window is opened directly with the tag "prenotazioni" instead of through cmdImporta, while
// the editor still exists with a fresh card. Choosing a reservation must then leave that card
// untouched, because the tag decides whether the editor is written.
TEST_F(ContractImportsTest, ReservationImportOpenedWithAnotherTagCopiesNothing) {
  AppendToArchive(folder.file("2024.car"), TPrenotazioneRecord.size(), {WorkedReservation()});
  QWidget owner;
  desktop.onModal = [&](QDialog& d) {
    // A cast to a reference throws if another window is shown, so the steps below cannot run on
    // the wrong one.
    auto& f = dynamic_cast<TfrmImpPrenotazioni&>(d);
    Press(f, "btnApri");
    Search(f);
    // One line must be there to choose; with an empty list the card would stay unchanged for the
    // wrong reason.
    ASSERT_EQ(Lines(f).size(), 1);
    DoubleClick(f, 0);
  };
  click("cmdNuovo");
  const auto before = card();
  ShowWithCallerTag<TfrmImpPrenotazioni>(&owner, QStringLiteral("prenotazioni"));
  // With nothing in written, the whole card has to equal the earlier snapshot.
  expectOnly(before, {});
}

}  // namespace
