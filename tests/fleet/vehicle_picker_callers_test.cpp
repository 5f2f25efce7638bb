// The vehicle picker opened by the other windows: each caller tag writes exactly its components
// of its window and nothing else; the fleet editor's tag loads the whole card. The maintenance,
// reservation and contract windows are stood in for by small windows that carry their
// receiving components (and a few others that must stay as they are).
#include "vehicle_lists.h"

namespace {

const StandInTarget kTargets[] = {
    {"frmScadenzario",
     {"txtVeicolo", "txtMarca", "txtModello", "txtColore", "txtAlimentazione", "txtTarga",
      "txtConducente", "txtCodFisc", "txtRecapito", "txtPosti", "txtImpianti", "txtNote"},
     {}},
    {"frmPrenotazioni",
     {"txtVeicolo", "txtMarca", "txtModello", "txtColore", "txtAlimentazione", "txtTarga",
      "txtPosti", "txtCliente", "txtCodFisc", "txtRecapito", "txtConducente", "txtImpianti"},
     {}},
    {"frmContrattiNSC",
     {"txtMarca", "txtColore", "txtImpianti", "txtTarga", "txtPosti", "txtModello", "txtConducente",
      "txtCodFisc", "txtRecapito", "txtCliente", "txtNote"},
     {"txtVeicolo", "txtAlimentazione"}},
};

const Writes kMaintenance = {
    {"txtVeicolo", "Autovettura"},    {"txtMarca", "Fiat"},
    {"txtModello", "Panda 1.2"},      {"txtColore", "Rosso"},
    {"txtAlimentazione", "Benzina"},  {"txtTarga", "AB123CD"},
    {"txtConducente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA80A01H501U"},
    {"txtRecapito", "333 1234567"},
};

struct TagCase {
  const char* tag;
  const char* window;  // nullptr: no stand-in is written
  Writes writes;
  bool editor;  // the fleet editor receives the card
};

const TagCase kTags[] = {
    {"scadenzario", "frmScadenzario", kMaintenance, false},
    {"prenotazioni",
     "frmPrenotazioni",
     {{"txtVeicolo", "Autovettura"},
      {"txtMarca", "Fiat"},
      {"txtModello", "Panda 1.2"},
      {"txtColore", "Rosso"},
      {"txtAlimentazione", "Benzina"},
      {"txtTarga", "AB123CD"},
      {"txtPosti", "5"}},
     false},
    {"contrattinsc",
     "frmContrattiNSC",
     {{"txtVeicolo", "Autovettura"},
      {"txtMarca", "Fiat Panda 1.2"},
      {"txtColore", "Rosso"},
      {"txtAlimentazione", "Benzina"},
      {"txtImpianti", "Clima, autoradio"},
      {"txtTarga", "AB123CD"},
      {"txtPosti", "5"}},
     false},
    {"flotta", nullptr, {}, true},
    // The tag is trimmed, then compared exactly.
    {" scadenzario\t", "frmScadenzario", kMaintenance, false},
    {" flotta ", nullptr, {}, true},
    // The maintenance finder's own tag has a capital S: it is not this picker's.
    {"Scadenzario", nullptr, {}, false},
    {"SCADENZARIO", nullptr, {}, false},
    {"Flotta", nullptr, {}, false},
    {"ContrattiNSC", nullptr, {}, false},
    {"Prenotazioni", nullptr, {}, false},
    {"prenotazione", nullptr, {}, false},
    {"clienti", nullptr, {}, false},
    {"", nullptr, {}, false},
};

class VehiclePickerCallersTest : public VehicleListTest {
 protected:
  void SetUp() override {
    VehicleListTest::SetUp();
    QByteArray vehicle = VehicleRecord({
        {"Veicolo", "Autovettura"},
        {"Modello", "Panda 1.2"},
        {"Colore", "Rosso"},
        {"Alimentazione", "Benzina"},
        {"Targa", "AB123CD"},
        {"Impianti", "Clima, autoradio"},
        {"Telaio", "ZFA31200000123456"},
        {"Immatricolazione", "01/03/2019"},
        {"Posti", "5"},
        {"Uso", "Noleggio senza conducente"},
        {"Stato", "Buono"},
        {"Conducente", "Rossi Mario"},
        {"CodFisc", "RSSMRA80A01H501U"},
        {"Recapito", "333 1234567"},
        {"Disponibile", "Sì"},
        {"Note", "Tagliando fatto"},
        {"File01", "libretto.pdf"},
    });
    // Stored with blanks around it, as another program may leave it: every value is trimmed.
    StoreRawField(TAutomezzoRecord, vehicle, "Marca", "  Fiat ");
    appendVehicles(
        {VehicleRecord({{"Marca", "Alfa Romeo"}}), vehicle, VehicleRecord({{"Marca", "Iveco"}})});
  }
  // Fresh stand-ins for the three windows, in place of the real ones.
  void standIn() { RenewStandIns(standIns, kTargets); }
  StandIns standIns;
};

TEST_F(VehiclePickerCallersTest, EachTagWritesExactlyItsComponentsOfItsWindow) {
  for (const TagCase& c : kTags) {
    standIn();
    click("cmdNuovo");
    chkDisponibile()->setChecked(false);
    pickLine(QString::fromUtf8(c.tag), "Fiat Panda 1.2 ");
    ExpectOnlyWritten(standIns, c.window, c.writes, c.tag);
    // Only the fleet editor's tag reaches the fleet editor, availability included.
    EXPECT_EQ(text("txtMarca"), c.editor ? "Fiat" : "") << c.tag;
    EXPECT_EQ(text("txtUso"), c.editor ? "Noleggio senza conducente" : "") << c.tag;
    EXPECT_EQ(text("lblFile01"), c.editor ? "libretto.pdf" : "") << c.tag;
    EXPECT_EQ(chkDisponibile()->isChecked(), c.editor) << c.tag;
    EXPECT_EQ(position(), c.editor ? "2" : "") << c.tag;
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(VehiclePickerCallersTest, TheContractTakesMakeAndModelWholeWhateverTheirLength) {
  ASSERT_TRUE(QFile::remove(archivePath()));
  appendVehicles({VehicleRecord({{"Marca", "Mercedes-Benz"}, {"Modello", "Sprinter 316 CDI Maxi"}}),
                  VehicleRecord({{"Modello", "Ducato"}, {"Targa", "EF789GH"}})});
  standIn();
  // The list cuts make and model at 30 characters; the copy takes the whole stored texts.
  pickLine(QStringLiteral("contrattinsc"), "Mercedes-Benz Sprinter 316 CDI  Targa: ");
  EXPECT_EQ(standIns["frmContrattiNSC"]->texts()["txtMarca"],
            "Mercedes-Benz Sprinter 316 CDI Maxi");
  // Without a make the text starts with the blank between the two.
  pickLine(QStringLiteral("contrattinsc"), " Ducato ");
  EXPECT_EQ(standIns["frmContrattiNSC"]->texts()["txtMarca"], " Ducato");
  EXPECT_EQ(standIns["frmContrattiNSC"]->texts()["txtTarga"], "EF789GH");
  // The maintenance schedule keeps make and model apart.
  pickLine(QStringLiteral("scadenzario"), " Ducato ");
  EXPECT_EQ(standIns["frmScadenzario"]->texts()["txtMarca"], "");
  EXPECT_EQ(standIns["frmScadenzario"]->texts()["txtModello"], "Ducato");
}

}  // namespace
