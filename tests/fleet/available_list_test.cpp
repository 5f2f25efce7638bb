// The list of available vehicles: exactly the vehicles flagged "Sì"; a double click loads the
// chosen one into the fleet editor, where the next save overwrites it.

#include "common/ui/record_editor.h"
#include "vehicle_lists.h"

namespace {

using AvailableListTest = VehicleListTest;

// A vehicle with the given make and the flag stored as it stands.
QByteArray Flagged(const char* make, const QByteArray& flag) {
  // The fixed model makes the vehicle's line start with the make and " X"; the flag goes in as raw
  // bytes, so a test can store values such as two zero bytes.
  QByteArray record = VehicleRecord({{"Marca", make}, {"Modello", "X"}});
  StoreRawField(TAutomezzoRecord, record, "Disponibile", flag);
  return record;
}

// Nine vehicles, two of them flagged with exactly "Sì". Most of the other makes tell what is wrong
// with their flag: a missing accent, the wrong case, an empty field or zero bytes must not count
// as yes.
TEST_F(AvailableListTest, ListsExactlyTheVehiclesFlaggedSiSorted) {
  const QByteArray lancia = VehicleRecord({{"Marca", "Lancia"},
                                           {"Modello", "Ypsilon"},
                                           {"Targa", "AB123CD"},
                                           {"Conducente", "Rossi Mario"},
                                           {"Recapito", "333 1234567"},
                                           {"Disponibile", "Sì"},
                                           {"Note", "Pronta per il ritiro"}});
  // Lancia goes in first and fiat last, yet fiat is listed first: the sort ignores case, as by
  // byte value the capital L would come before the small f.
  appendVehicles({
      lancia,
      Flagged("No", "No"),
      Flagged("Vuoto", ""),
      Flagged("Senza accento", "Si"),
      Flagged("Maiuscolo", "S\xCC"),  // "SÌ"
      Flagged("Minuscolo", "s\xEC"),  // "sì"
      Flagged("Altro", "X"),
      Flagged("Nulla", QByteArray(2, '\0')),
      Flagged("fiat", "S\xEC"),
  });
  runAvailable([&](TfrmDisponibili& d) {
    EXPECT_EQ(d.parentWidget(), w);
    EXPECT_EQ(d.objectName(), "frmDisponibili");
    EXPECT_EQ(d.windowTitle(), " Riepilogo veicoli disponibili");
    EXPECT_TRUE(Part(d, "panContainer")->isVisible());
    EXPECT_EQ(d.findChild<QWidget*>("panAvvio"), nullptr);
    EXPECT_EQ(d.findChild<QWidget*>("lblTrovate"), nullptr);
    const QStringList lines = Lines(d);
    // Stops here on a wrong count, since both lines are indexed below.
    ASSERT_EQ(lines.size(), 2) << lines.join("|").toStdString();
    EXPECT_TRUE(lines[0].startsWith("fiat X  ")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], VehicleLineOf(lancia));
    EXPECT_EQ(QApplication::focusWidget(), d.txtTrova());
    // Nothing is selected at first, so the selection seen after the search comes from the search.
    EXPECT_EQ(SelectedLine(d.list()), -1);

    // Only the Lancia's note, "Pronta per il ritiro", holds this word, so the search covers the
    // notes and ignores case.
    d.txtTrova()->setText("RITIRO");
    Press(d, "btnTrova");
    EXPECT_EQ(SelectedLine(d.list()), 1);
    Press(d, "btnStampa");
    Press(d, "btnChiudi");
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmDisponibili"});
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtTitolo"), QStringList{"Riepilogo veicoli disponibili"});
  EXPECT_EQ(desktop.printed[0].lines("txtRiepilogo").size(), 2);
  EXPECT_TRUE(desktop.messages.isEmpty());
  // Searching, printing and closing load nothing into the editor.
  EXPECT_EQ(position(), "");
}

TEST_F(AvailableListTest, ADoubleClickLoadsTheChosenVehicleAndASaveOverwritesIt) {
  const RecordFields panda = {
      {"Veicolo", "Autovettura"}, {"Marca", "Fiat"}, {"Modello", "Panda"}, {"Targa", "AB123CD"}};
  QByteArray chosen = VehicleRecord(panda);
  StoreRawField(TAutomezzoRecord, chosen, "Colore", "Rosso");
  StoreRawField(TAutomezzoRecord, chosen, "Disponibile", "S\xEC");
  StoreRawField(TAutomezzoRecord, chosen, "File01", "libretto.pdf");
  // The same line, not flagged, later in the file: still the chosen one is loaded.
  QByteArray later = VehicleRecord(panda);
  StoreRawField(TAutomezzoRecord, later, "Colore", "Blu");
  appendVehicles({Flagged("Alfa Romeo", "S\xEC"), chosen, later});
  const QByteArray before = archive();
  // Unticked beforehand, so the tick found after the double click must come from the loaded
  // record.
  chkDisponibile()->setChecked(false);
  runAvailable([&](TfrmDisponibili& d) {
    ASSERT_EQ(Lines(d).size(), 2);
    ASSERT_TRUE(Lines(d)[1].startsWith("Fiat Panda  "));
    DoubleClick(d, 1);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(text("txtMarca"), "Fiat");
  EXPECT_EQ(text("txtColore"), "Rosso");
  EXPECT_EQ(text("lblFile01"), "libretto.pdf");
  EXPECT_TRUE(chkDisponibile()->isChecked());
  // The position counts from 1, while record() and the replaced index below count from 0: record 1
  // shows as "2".
  EXPECT_EQ(position(), "2");

  set("txtColore", "Verde");
  click("cmdSalva");
  EXPECT_EQ(messageTexts(), QStringList{OverwriteNotice});
  ExpectOnlyRecordReplaced(before, archive(), kRecordSize, 1);
  RecordBuffer saved(TAutomezzoRecord);
  saved.bytes() = record(1);
  EXPECT_EQ(saved.text("Colore"), "Verde");
  // Only the colour was changed, so the flag and the attachment must survive the load and the
  // save.
  EXPECT_EQ(saved.text("Disponibile"), "Sì");
  EXPECT_EQ(saved.text("File01"), "libretto.pdf");
}

TEST_F(AvailableListTest, NoAvailableVehicleGivesAnEmptyList) {
  // The archive holds a vehicle, so the list is empty because of the flag and not for want of
  // records.
  appendVehicles({Flagged("Fiat", "No")});
  runAvailable([&](TfrmDisponibili& d) {
    EXPECT_TRUE(Lines(d).isEmpty());
    Press(d, "btnTrova");
    Press(d, "btnStampa");
    // A double click on the empty list only closes it.
    QTest::mouseDClick(d.list()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(d.isVisible());
  });
  // The one message comes from the search; printing the empty list is silent and gives a page with
  // a title and no lines.
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text,
            "Ricerca non applicabile: la lista non contiene nessuna voce.");
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtTitolo"), QStringList{"Riepilogo veicoli disponibili"});
  EXPECT_TRUE(desktop.printed[0].lines("txtRiepilogo").isEmpty());
  EXPECT_EQ(text("txtMarca"), "");
  EXPECT_EQ(position(), "");
}

TEST_F(AvailableListTest, AMissingArchiveIsCreatedAndListsNothingWithoutAMessage) {
  runAvailable([&](TfrmDisponibili& d) { EXPECT_TRUE(Lines(d).isEmpty()); });
  EXPECT_TRUE(QFile::exists(archivePath()));
  // The archive is created with no bytes at all, not with a blank record.
  EXPECT_EQ(archive().size(), 0);
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
