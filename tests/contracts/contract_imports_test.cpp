// What the pickers and dialogs opened from the contract editor write into it: the customer
// (17 fields), the vehicle (7, make and model in one), the dates by their tags, the
// attachments; and the commands whose windows come later, which open nothing.
#include <QCalendarWidget>
#include <QFile>
#include <QPushButton>

#include "common/text.h"
#include "common/ui/dialogs/frm_allega_cartella.h"
#include "common/ui/dialogs/frm_calendario.h"
#include "contract_window.h"
#include "customers/customer_record.h"
#include "customers/frm_trova_clienti.h"
#include "fleet/frm_trova_flotta.h"
#include "fleet/vehicle_record.h"
#include "support/result_list_driver.h"

namespace {

class ContractImportsTest : public ContractWindowTest {
 protected:
  // Every contract component's text, by name.
  std::map<QString, QString> card() {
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
    for (const auto& [name, value] : card()) {
      if (written.count(name))
        EXPECT_EQ(value, written.at(name)) << name.toStdString();
      else
        EXPECT_EQ(value, before.at(name)) << name.toStdString();
    }
  }
  void pickFirst() {
    desktop.onModal = [](QDialog& shown) {
      auto* f = dynamic_cast<FinderWindow*>(&shown);
      ASSERT_NE(f, nullptr);
      Search(*f);
      DoubleClick(*f, 0);
    };
  }
};

TEST_F(ContractImportsTest, CustomerPickerWritesSeventeenFields) {
  AppendToArchive(folder.file(kCustomerArchive), kCustomerLayout.size(),
                  {RecordOf(kCustomerLayout,
                            {{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Sesso", "M"},
                             {"IndirizzoRes", "Via Roma 1"}, {"ComuneRes", "Roma"},
                             {"ProvRes", "RM"}, {"CapRes", "00100"},
                             {"CodFisc", "RSSMRA80A01H501U"}, {"Recapito", "06 1234"},
                             {"DataNasc", "01/01/1980"}, {"ComuneNasc", "Roma"},
                             {"ProvNasc", "RM"}, {"TipoPat", "B"}, {"NumPat", "U1234"},
                             {"EnteRil", "MCTC"}, {"DataRil", "02/02/2000"},
                             {"DataSca", "02/02/2030"}, {"Conducente", "Bianchi Anna"},
                             {"Note", "non copiare"}, {"Ditta", "non copiare"}})});
  click("cmdNuovo");
  set("txtDitta", "Movira Noleggi");
  const auto before = card();
  pickFirst();
  click("impCliente");
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmTrovaClienti"});
  expectOnly(before, {{"txtCliente", "Rossi Mario"},       {"txtSesso", "M"},
                      {"txtIndirizzoRes", "Via Roma 1"},   {"txtComuneRes", "Roma"},
                      {"txtProvRes", "RM"},                {"txtCapRes", "00100"},
                      {"txtCodFisc", "RSSMRA80A01H501U"},  {"txtRecapito", "06 1234"},
                      {"txtDataNasc", "01/01/1980"},       {"txtComuneNasc", "Roma"},
                      {"txtProvNasc", "RM"},               {"txtTipoPat", "B"},
                      {"txtNumPat", "U1234"},              {"txtEnteRil", "MCTC"},
                      {"txtDataRil", "02/02/2000"},        {"txtDataSca", "02/02/2030"},
                      {"txtConducente", "Bianchi Anna"}});
  EXPECT_EQ(archive(), QByteArray());  // an import saves nothing
}

TEST_F(ContractImportsTest, VehiclePickerWritesSevenFieldsWithMakeAndModelTogether) {
  AppendToArchive(folder.file(kVehicleArchive), TAutomezzoRecord.size(),
                  {RecordOf(TAutomezzoRecord,
                            {{"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Modello", "Panda"},
                             {"Colore", "Rosso"}, {"Alimentazione", "Benzina"},
                             {"Targa", "AB123CD"}, {"Impianti", "Clima"}, {"Posti", "5"},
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

TEST_F(ContractImportsTest, DateFieldsOpenThePickerWithTheirTagAndTakeTheDate) {
  const std::pair<const char*, QDate> fields[] = {
      {"txtDataInizio", QDate(2024, 3, 8)},
      {"txtDataFine", QDate(2024, 3, 12)},
  };
  for (const auto& [field, date] : fields) {
    const QDate chosen = date;
    WhileShown<TfrmCalendario>(desktop, [chosen](TfrmCalendario& picker) {
      picker.calAppuntamenti->setSelectedDate(chosen);
      picker.btnImportaData->click();
    });
    QApplication::setActiveWindow(editorWindow);
    focusEmpty(field);
    type("x");
    EXPECT_EQ(text(field), DateText(date)) << field;
  }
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

TEST_F(ContractImportsTest, CommandsOpenTheirWindows) {
  const std::pair<const char*, const char*> commands[] = {
      {"cmdTrova", "frmTrovaContrattiNSC"}, {"cmdDaSaldare", "frmDaSaldare"},
      {"cmdEsporta", "frmExpContratti"},    {"cmdNumerazione", "frmNumerazione"},
      {"btnLogo", "frmLogo"},               {"btnCodFisc", "frmCodFisc"},
      {"cmdGuida", "frmGuida"},             {"cmdWord", "frmStampaContrattoNSC"},
      {"btnPrivacy", "frmPrivacy"},           {"cmdStampa", "frmStampaLav"},
  };
  QString caption;
  for (const auto& [command, shown] : commands) {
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
  click("btnCodFisc");
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmPartitaIva"});
}

TEST_F(ContractImportsTest, CommandsOfWindowsStillToComeOpenNothing) {
  desktop.modalWindows.clear();
  for (const char* command : {"cmdImporta", "impTariffa"})
    click(command);
  EXPECT_TRUE(desktop.modalWindows.isEmpty());
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ContractImportsTest, HintsDescribeTheCommands) {
  hover(part("cmdDaSaldare"));
  EXPECT_EQ(panInfo()->text(), "Visualizza il riepilogo dei contratti da saldare.");
  hover(part("cmdCalcola"));
  EXPECT_EQ(panInfo()->text(), "Calcola il numero totale dei giorni di noleggio.");
  hover(part("shpSezione02"));
  EXPECT_EQ(panInfo()->text(), "");
}

}  // namespace
