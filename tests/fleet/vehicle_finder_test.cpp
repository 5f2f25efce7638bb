// The vehicle finder as the fleet editor opens it: its panels and criteria, the search over the
// fleet, the list tools, and the whole card it loads back into the editor.
#include <QDir>
#include <QLabel>
#include <vector>

#include "common/ui/record_editor.h"
#include "vehicle_lists.h"

namespace {

// In the order of the Enter ring.
const CriterionPlace kCriteria[] = {
    {"txtVeicolo", "Tipo veicolo:", "titVeicolo", "effVeicolo"},
    {"txtAlimentazione", "Alimentazione:", "titAlimentazione", "effAlimentazione"},
    {"txtMarca", "Marca:", "titMarca", "effMarca"},
    {"txtModello", "Modello:", "titModello", "effModello"},
    {"txtTarga", "Targa:", "titTarga", "effTarga"},
    {"txtTelaio", "Telaio:", "titTelaio", "effTelaio"},
    {"txtConducente", "Proprietario o responsabile:", "titConducente", "effConducente"},
    {"txtCodFisc", "Codice fiscale:", "titCodFisc", "effCodFisc"},
    {"txtIncidenti", "Incidenti subiti:", "titIncidenti", "effIncidenti"},
    {"txtNote", "Note:", "titNote", "effNote"},
};

// Runs the vehicle finder against an archive filled beforehand and checks both its list and what
// it leaves in the editor. The finder is modal, so the work on it sits in callbacks that run while
// it is shown, and the editor is examined after it has closed. Some tests open it with the
// editor's button through runFromEditor, others through runFinder with the tag "flotta". Lines are
// listed by their text and not in archive order, so a row in the list and the position shown in
// the editor are different numbers.
class VehicleFinderTest : public VehicleListTest {
 protected:
  // Opens the finder with the editor's own command; `act` drives it while it is shown.
  void runFromEditor(const std::function<void(TfrmTrovaFlotta&)>& act) {
    // Must come before the click, which returns only when the modal finder has closed.
    WhileShown<TfrmTrovaFlotta>(desktop, act);
    click("cmdTrova");
    // The callback often refers to locals of the calling test, so it must not stay behind for a
    // later dialog.
    desktop.onModal = nullptr;
  }
};

TEST_F(VehicleFinderTest, TheEditorOpensItWithItsTagOnTheCriteriaPanel) {
  // The checks sit inside the callback; without this flag the test would pass them silently if the
  // finder never opened.
  bool ran = false;
  runFromEditor([&](TfrmTrovaFlotta& f) {
    ran = true;
    EXPECT_EQ(f.parentWidget(), w);
    EXPECT_EQ(f.objectName(), "frmTrovaFlotta");
    EXPECT_EQ(f.windowTitle(), " Trova automezzi in archivio");
    EXPECT_EQ(f.lblMemory()->text(), "flotta");
    EXPECT_TRUE(Part(f, "panAvvio")->isVisible());
    EXPECT_FALSE(Part(f, "panContainer")->isVisible());
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente elenco contiene 0 schede.");
    ExpectCriteriaAtStart(f, kCriteria);
    EXPECT_EQ(QApplication::focusWidget(), Part(f, "txtVeicolo"));
    ExpectEnterRing(f, kCriteria);
    // "Chiudi" on the criteria panel closes without a search.
    Press(f, "btnAnnulla");
    EXPECT_FALSE(f.isVisible());
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmTrovaFlotta"});
  EXPECT_EQ(position(), "");
}

TEST_F(VehicleFinderTest, EachCriterionSearchesItsOwnField) {
  // The make "fiat" is in lower case to show that neither the search nor the order of the lines
  // minds case: "fiat Doblò" stands before "Fiat Panda", whereas a plain character order would put
  // it after "Iveco".
  appendVehicles({
      VehicleRecord({{"Veicolo", "Autovettura"},
                     {"Alimentazione", "Benzina"},
                     {"Marca", "Fiat"},
                     {"Modello", "Panda"},
                     {"Targa", "AB123CD"},
                     {"Telaio", "ZFA3120000"},
                     {"Conducente", "Rossi Mario"},
                     {"CodFisc", "RSSMRA80A01H501U"},
                     {"Incidenti", "Paraurti posteriore"},
                     {"Note", "Tagliando fatto"}}),
      VehicleRecord({{"Veicolo", "Furgone"},
                     {"Alimentazione", "Diesel"},
                     {"Marca", "fiat"},
                     {"Modello", "Doblò"},
                     {"Targa", "CD456EF"},
                     {"Conducente", "Bianchi Ada"}}),
      VehicleRecord({{"Veicolo", "Autocarro"},
                     {"Alimentazione", "Diesel"},
                     {"Marca", "Iveco"},
                     {"Modello", "Daily"},
                     {"Targa", "EF789GH"},
                     {"Note", "Gancio traino, Panda in prestito"}}),
      VehicleRecord({{"Veicolo", "Autovettura"},
                     {"Marca", "Alfa Romeo"},
                     {"Modello", "Giulia"},
                     {"Targa", "GH012IJ"}}),
  });
  // The count is the number of criteria that hold more than blanks or tabs; with none, the whole
  // fleet is listed. Several criteria must all match the same vehicle: "fiat" with plate "GH"
  // counts 2 but finds nothing, as the plates containing GH belong to the Iveco and the Alfa
  // Romeo.
  const struct {
    std::vector<std::pair<const char*, QString>> criteria;
    int counted;
    QStringList starts;  // of the lines, in list order
  } cases[] = {
      {{}, 0, {"Alfa Romeo Giulia ", "fiat Doblò ", "Fiat Panda ", "Iveco Daily "}},
      {{{"txtVeicolo", "  "}, {"txtNote", "\t"}},
       0,
       {"Alfa Romeo Giulia ", "fiat Doblò ", "Fiat Panda ", "Iveco Daily "}},
      {{{"txtVeicolo", "autovet"}}, 1, {"Alfa Romeo Giulia ", "Fiat Panda "}},
      {{{"txtAlimentazione", "DIESEL"}}, 1, {"fiat Doblò ", "Iveco Daily "}},
      {{{"txtMarca", "FIAT"}}, 1, {"fiat Doblò ", "Fiat Panda "}},
      // "Panda" stands in the notes of the Iveco too: only its model field counts.
      {{{"txtModello", "panda"}}, 1, {"Fiat Panda "}},
      {{{"txtTarga", "ab123"}}, 1, {"Fiat Panda "}},
      {{{"txtTelaio", "zfa"}}, 1, {"Fiat Panda "}},
      {{{"txtConducente", "bianchi"}}, 1, {"fiat Doblò "}},
      {{{"txtCodFisc", "rssmra"}}, 1, {"Fiat Panda "}},
      {{{"txtIncidenti", "paraurti"}}, 1, {"Fiat Panda "}},
      {{{"txtNote", "traino"}}, 1, {"Iveco Daily "}},
      {{{"txtAlimentazione", "diesel"}, {"txtVeicolo", "furgone"}}, 2, {"fiat Doblò "}},
      {{{"txtMarca", "fiat"}, {"txtTarga", "GH"}}, 2, {}},
  };
  for (const auto& c : cases) {
    std::string where;
    for (const auto& [edit, text] : c.criteria)
      where += std::string(edit) + "=" + text.toStdString() + " ";
    runFinder("flotta", [&](TfrmTrovaFlotta& f) {
      // The finder's type and fuel criteria are line edits, although the editor has combo boxes
      // under the same names.
      for (const auto& [edit, text] : c.criteria) Part<QLineEdit>(f, edit)->setText(text);
      Search(f);
      EXPECT_TRUE(Part(f, "panContainer")->isVisible()) << where;
      EXPECT_EQ(Part<QLabel>(f, "lblConta")->text(), QString::number(c.counted)) << where;
      EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(),
                QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.starts.size()))
          << where;
      const QStringList lines = Lines(f);
      // Stops before the loop could index past the shorter list. ASSERT leaves just this callback,
      // so the remaining cases still run.
      ASSERT_EQ(lines.size(), c.starts.size()) << where << lines.join("|").toStdString();
      for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(c.starts[i])) << where << lines[i].toStdString();
    });
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(VehicleFinderTest, AnArchiveThatCannotBeReadKeepsTheCriteriaPanel) {
  // A folder in the archive's place exists but cannot be read as a file.
  ASSERT_TRUE(QDir().mkdir(archivePath()));
  runFinder("flotta", [&](TfrmTrovaFlotta& f) {
    Search(f, {{"txtTarga", "ab"}});
    EXPECT_TRUE(Part(f, "panAvvio")->isVisible());
    EXPECT_FALSE(Part(f, "panContainer")->isVisible());
    // The typed criterion survives the failure, so the search can be repeated without typing it
    // again.
    EXPECT_EQ(Part<QLineEdit>(f, "txtTarga")->text(), "ab");
  });
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text, ArchiveAccessError);
}

TEST_F(VehicleFinderTest, TrovaAndStampaWorkOnTheVehicleLines) {
  appendVehicles({VehicleRecord({{"Marca", "Iveco"}, {"Modello", "Daily"}}),
                  VehicleRecord({{"Marca", "Alfa Romeo"}, {"Targa", "GH012IJ"}})});
  QStringList shown;
  runFinder("flotta", [&](TfrmTrovaFlotta& f) {
    Search(f);
    // Taken before the find, so the comparison with the printout shows that finding selects a line
    // and does not shorten the list.
    shown = Lines(f);
    f.txtTrova()->setText("daily");
    Press(f, "btnTrova");
    EXPECT_EQ(SelectedLine(f.list()), 1);
    Press(f, "btnStampa");
    Press(f, "btnChiudi");
    EXPECT_FALSE(f.isVisible());
  });
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtTitolo"), QStringList{"Riepilogo parco automezzi"});
  EXPECT_EQ(desktop.printed[0].lines("txtRiepilogo"), shown);
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_EQ(position(), "");
}

// Every field of the vehicle, different from the others, as the editor would save it.
QByteArray WholeVehicle(const char* flag) {
  // The fields start out holding their own names, so a value loaded into the wrong component is
  // noticed. Make and model are replaced to give the search something to find, and the flag
  // because it feeds a check box.
  RecordBuffer record = NamesRecord(TAutomezzoRecord);
  record.setText("Marca", QStringLiteral("Fiat"));
  record.setText("Modello", QStringLiteral("Panda"));
  record.setText("Disponibile", QString::fromUtf8(flag));
  return record.bytes();
}

TEST_F(VehicleFinderTest, FlottaLoadsTheWholeCardAndItsPositionAndASaveOverwritesIt) {
  const QByteArray chosen = WholeVehicle("Sì");
  appendVehicles(
      {VehicleRecord({{"Marca", "Iveco"}}), chosen, VehicleRecord({{"Marca", "Lancia"}})});
  const QByteArray before = archive();
  // Cleared first, so that a checked box afterwards can only come from the loaded record.
  chkDisponibile()->setChecked(false);
  runFromEditor([&](TfrmTrovaFlotta& f) {
    Search(f, {{"txtMarca", "fiat"}});
    ASSERT_EQ(Lines(f).size(), 1);
    DoubleClick(f, 0);
    EXPECT_FALSE(f.isVisible());
  });

  for (const FieldDef& field : kVehicleFields) {
    // These three do not hold their own names and are checked one by one after the loop.
    if (field.name == "Disponibile" || field.name == "Marca" || field.name == "Modello") continue;
    // The expected text is the field's name cut to the field's capacity, as a longer name does not
    // fit in the record.
    EXPECT_EQ(text(EditorComponentOf(field.name, "Disponibile", "chkDisponibile")),
              FieldName(field.name).left(field.capacity))
        << field.name;
  }
  EXPECT_EQ(text("txtMarca"), "Fiat");
  EXPECT_EQ(text("txtModello"), "Panda");
  EXPECT_TRUE(chkDisponibile()->isChecked());
  EXPECT_EQ(position(), "2");
  EXPECT_TRUE(desktop.messages.isEmpty());

  // The editor now stands on record 2: a save overwrites it and adds nothing.
  set("txtNote", "Cambiata");
  chkDisponibile()->setChecked(false);
  click("cmdSalva");
  EXPECT_EQ(position(), "2");
  // The last argument counts from zero: index 1 is the record the editor shows as "2".
  ExpectOnlyRecordReplaced(before, archive(), kRecordSize, 1);
  RecordBuffer saved(TAutomezzoRecord);
  saved.bytes() = record(1);
  EXPECT_EQ(saved.text("Note"), "Cambiata");
  EXPECT_EQ(saved.text("Disponibile"), "No");
  // A field nobody touched after loading must go back into the record unchanged.
  EXPECT_EQ(saved.text("Telaio"), "Telaio");
  EXPECT_EQ(messageTexts(), QStringList{OverwriteNotice});
}

TEST_F(VehicleFinderTest, OfTwoEqualLinesTheChosenOneIsLoaded) {
  // Make, model, plate, owner, phone and notes alike; only the colour and the flag differ.
  QByteArray first = VehicleRecord({{"Marca", "Fiat"}, {"Modello", "Panda"}, {"Targa", "AB123CD"}});
  // Copied before the colour and the flag are stored, so the two records differ in those fields
  // alone.
  QByteArray second = first;
  StoreRawField(TAutomezzoRecord, first, "Colore", "Rosso");
  StoreRawField(TAutomezzoRecord, first, "Disponibile", "No");
  StoreRawField(TAutomezzoRecord, second, "Colore", "Blu");
  // The bytes are stored as they stand in the archive, where 0xEC is "ì" in Windows-1252.
  StoreRawField(TAutomezzoRecord, second, "Disponibile", "S\xEC");
  appendVehicles({VehicleRecord({{"Marca", "Alfa Romeo"}}), first, second});
  // The Alfa Romeo takes row 0, so rows 1 and 2 are records 2 and 3. Going back to row 1 at the
  // end shows that the choice follows the row and not the card loaded before.
  const struct {
    int row;
    const char* colour;
    const char* position;
    bool available;
  } cases[] = {{1, "Rosso", "2", false}, {2, "Blu", "3", true}, {1, "Rosso", "2", false}};
  for (const auto& c : cases) {
    runFinder("flotta", [&](TfrmTrovaFlotta& f) {
      Search(f);
      const QStringList lines = Lines(f);
      ASSERT_EQ(lines.size(), 3);
      // The test proves something only if the two lines really look the same, so this is asserted
      // before choosing.
      ASSERT_EQ(lines[1], lines[2]);
      DoubleClick(f, c.row);
    });
    EXPECT_EQ(text("txtColore"), c.colour) << c.row;
    EXPECT_EQ(position(), c.position) << c.row;
    EXPECT_EQ(chkDisponibile()->isChecked(), c.available) << c.row;
  }
}

TEST_F(VehicleFinderTest, AVehicleWithoutAMakeIsListedWithALeadingBlankAndFoundAgain) {
  // The line joins make and model with a blank, and the blank stays when the make is empty: "" and
  // "Ducato" give " Ducato ". The picked line must still lead back to the second record.
  appendVehicles({VehicleRecord({{"Marca", "Fiat"}, {"Modello", "Panda"}}),
                  VehicleRecord({{"Modello", "Ducato"}, {"Targa", "EF789GH"}})});
  pickLine("flotta", " Ducato ");
  EXPECT_EQ(text("txtMarca"), "");
  EXPECT_EQ(text("txtModello"), "Ducato");
  EXPECT_EQ(text("txtTarga"), "EF789GH");
  EXPECT_EQ(position(), "2");
}

}  // namespace
