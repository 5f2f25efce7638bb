// The customer picker opened by the other windows: each caller tag writes exactly its
// components of its window and nothing else. The receiving windows are stood in for by small
// windows that carry those components (and a few others that must stay as they are).
#include <QComboBox>
#include <QLineEdit>
#include <map>
#include <memory>

#include "finder_window.h"

namespace {

// The five receiving windows, with their components and some of their other fields.
const StandInTarget kTargets[] = {
    {"frmFlotta", {"txtConducente", "txtCodFisc", "txtRecapito", "txtTarga", "txtNote"}, {}},
    {"frmPrenotazioni",
     {"txtCliente", "txtCodFisc", "txtRecapito", "txtTelCel", "txtEmail", "txtVeicolo", "txtNote"},
     {}},
    {"frmContrattiNSC",
     {"txtCliente", "txtSesso", "txtIndirizzoRes", "txtComuneRes", "txtCapRes", "txtCodFisc",
      "txtRecapito", "txtDataNasc", "txtComuneNasc", "txtTipoPat", "txtNumPat", "txtEnteRil",
      "txtDataRil", "txtDataSca", "txtConducente", "txtDitta", "txtTelCel", "txtEmail", "txtNote"},
     {"txtProvRes", "txtProvNasc"}},
    {"frmPreventivi",
     {"txtCliente", "txtViaCliente", "txtCapCliente", "txtCittaCliente", "txtCodFiscCliente",
      "txtIvaCliente", "txtCodFiscDitta", "txtIvaDitta", "txtNote"},
     {"txtProvCliente"}},
    {"frmDDT",
     {"txtCliente", "txtViaCliente", "txtCapCliente", "txtCittaCliente", "txtCodFiscCliente",
      "txtIvaCliente", "txtCodFiscDitta", "txtIvaDitta", "txtNote"},
     {"txtProvCliente"}},
};

const Writes kDocumentCustomer = {
    {"txtCliente", "Rossi Mario"},    {"txtViaCliente", "Via Roma 1"},
    {"txtCapCliente", "00100"},       {"txtCittaCliente", "Roma"},
    {"txtProvCliente", "RM"},         {"txtCodFiscCliente", "RSSMRA80A01H501U"},
    {"txtIvaCliente", "01234567890"},
};

struct TagCase {
  const char* tag;
  const char* window;  // nullptr: no window is written
  Writes writes;
};

const TagCase kTags[] = {
    {"flotta",
     "frmFlotta",
     {{"txtConducente", "Rossi Mario"},
      {"txtCodFisc", "RSSMRA80A01H501U"},
      {"txtRecapito", "333 1234567"}}},
    {"prenotazioni",
     "frmPrenotazioni",
     {{"txtCliente", "Rossi Mario"},
      {"txtCodFisc", "RSSMRA80A01H501U"},
      {"txtRecapito", "333 1234567"},
      {"txtTelCel", "347 7654321"},
      {"txtEmail", "mario@example.it"}}},
    {"contrattinsc",
     "frmContrattiNSC",
     {{"txtCliente", "Rossi Mario"},
      {"txtSesso", "M"},
      {"txtIndirizzoRes", "Via Roma 1"},
      {"txtComuneRes", "Roma"},
      {"txtProvRes", "RM"},
      {"txtCapRes", "00100"},
      {"txtCodFisc", "RSSMRA80A01H501U"},
      {"txtRecapito", "333 1234567"},
      {"txtDataNasc", "01/01/1980"},
      {"txtComuneNasc", "Napoli"},
      {"txtProvNasc", "NA"},
      {"txtTipoPat", "B"},
      {"txtNumPat", "U1234567"},
      {"txtEnteRil", "MIT-UCO"},
      {"txtDataRil", "02/02/2010"},
      {"txtDataSca", "02/02/2030"},
      {"txtConducente", "Anna Rossi"}}},
    {"preventivi", "frmPreventivi", kDocumentCustomer},
    {"ddt", "frmDDT", kDocumentCustomer},
    // The tag is trimmed, then compared exactly.
    {" ddt\t", "frmDDT", kDocumentCustomer},
    {"DDT", nullptr, {}},
    {"Preventivi", nullptr, {}},
    {"prenotazione", nullptr, {}},
    {"", nullptr, {}},
};

class PickerCallersTest : public FinderTest {
 protected:
  void SetUp() override {
    FinderTest::SetUp();
    QByteArray customer = CustomerRecord({
        {"Nome", "Mario"},
        {"Ditta", "Rossi Autonoleggi Srl"},
        {"Sesso", "M"},
        {"Recapito", "333 1234567"},
        {"IndirizzoRes", "Via Roma 1"},
        {"ProvRes", "RM"},
        {"ComuneRes", "Roma"},
        {"CapRes", "00100"},
        {"DataNasc", "01/01/1980"},
        {"ComuneNasc", "Napoli"},
        {"ProvNasc", "NA"},
        {"TelCasa", "06 123456"},
        {"TelUff", "06 654321"},
        {"TelCel", "347 7654321"},
        {"Pec", "ROSSI@PEC.IT"},
        {"Email", "mario@example.it"},
        {"CodFisc", "RSSMRA80A01H501U"},
        {"Carta", "4111111111111111"},
        {"PartitaIva", "01234567890"},
        {"Iban", "IT60X0542811101000000123456"},
        {"TipoPat", "B"},
        {"NumPat", "U1234567"},
        {"EnteRil", "MIT-UCO"},
        {"DataRil", "02/02/2010"},
        {"DataSca", "02/02/2030"},
        {"Conducente", "Anna Rossi"},
        {"Questioni", "Nessuna"},
        {"Note", "Cliente abituale"},
        {"CodiceDest", "ABC1234"},
        {"Ricontatta", "Sì"},
    });
    // Stored with blanks around it, as another program may leave it: every value is trimmed.
    StoreRaw(customer, "Cognome", "  Rossi ");
    AppendRecords(archivePath(), {CustomerRecord({{"Cognome", "Bianchi"}}), customer,
                                  CustomerRecord({{"Cognome", "Verdi"}})});
  }
  // Fresh stand-ins for the five windows, in place of the real ones.
  void standIn() { RenewStandIns(standIns, kTargets); }
  StandIns standIns;
};

TEST_F(PickerCallersTest, EachTagWritesExactlyItsComponentsOfItsWindow) {
  for (const TagCase& c : kTags) {
    standIn();
    pickSurname(QString::fromUtf8(c.tag), "Rossi");
    ExpectOnlyWritten(standIns, c.window, c.writes, c.tag);
    // Only the tag "clienti" reaches the customer editor.
    EXPECT_EQ(text("txtCognome"), "") << c.tag;
    EXPECT_EQ(position(), "") << c.tag;
  }
}

TEST_F(PickerCallersTest, ATagOfTheCustomerEditorIsTrimmedToo) {
  standIn();
  pickSurname(QStringLiteral(" clienti "), "Rossi");
  EXPECT_EQ(text("txtCognome"), "Rossi");
  EXPECT_EQ(text("txtDitta"), "Rossi Autonoleggi Srl");
  EXPECT_EQ(position(), "2");
  for (const auto& [window, standInWindow] : standIns)
    for (const auto& [component, text] : standInWindow->texts()) EXPECT_EQ(text, kUntouched);
}

TEST_F(PickerCallersTest, TheNameIsSurnameBlankNameWhateverTheirLength) {
  ASSERT_TRUE(QFile::remove(archivePath()));
  AppendRecords(
      archivePath(),
      {CustomerRecord({{"Cognome", "Bartolomeo Montecristo"}, {"Nome", "Ferdinando Maria"}}),
       CustomerRecord({{"Nome", "Senzacognome"}})});
  standIn();
  pickSurname(QStringLiteral("preventivi"), "Bartolomeo");
  // The list cuts the name at 30 characters; the copy takes the whole stored texts.
  EXPECT_EQ(standIns["frmPreventivi"]->texts()["txtCliente"],
            "Bartolomeo Montecristo Ferdinando Maria");
  runFinder(QStringLiteral("prenotazioni"), [&](TfrmTrovaClienti& f) {
    Search(f, {{"txtCognome", ""}});
    ASSERT_TRUE(Lines(f)[0].startsWith(" Senzacognome "));
    DoubleClick(f, 0);
  });
  EXPECT_EQ(standIns["frmPrenotazioni"]->texts()["txtCliente"], " Senzacognome");
}

}  // namespace

namespace {

// The real fleet editor, not a stand-in: its owner import opens the picker with its tag, and
// the chosen customer lands in the owner's fields.
TEST_F(PickerCallersTest, TheFleetEditorsOwnerImportFillsItsOwnerFields) {
  auto* fleet = window<TfrmFlotta>("frmFlotta");
  fleet->show();
  QString tag;
  whileShown<TfrmTrovaClienti>([&](TfrmTrovaClienti& f) {
    tag = f.lblMemory()->text();
    Search(f);
    const QStringList lines = Lines(f);
    for (int row = 0; row < lines.size(); ++row)
      if (lines[row].startsWith("Rossi ")) DoubleClick(f, row);
  });
  fleet->impAutomezzoClick();
  EXPECT_EQ(tag, "flotta");
  EXPECT_EQ(fleet->findChild<QLineEdit*>("txtConducente")->text(), "Rossi Mario");
  EXPECT_EQ(fleet->findChild<QLineEdit*>("txtCodFisc")->text(), "RSSMRA80A01H501U");
  EXPECT_EQ(fleet->findChild<QLineEdit*>("txtRecapito")->text(), "333 1234567");
}

}  // namespace
