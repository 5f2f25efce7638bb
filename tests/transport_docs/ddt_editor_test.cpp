// The transport-document editor: numbering, save and its checks, browsing, the computation
// through the window, the header's entry rules and the remembered issuer.
#include <QDir>

#include "common/ini_file.h"
#include "common/ui/message_box.h"
#include "common/ui/record_editor.h"
#include "ddt_window.h"
#include "support/archive_records.h"
#include "transport_docs/ddt_record.h"

namespace {

const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kOverwritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

class DdtEditorTest : public DdtWindowTest {
 protected:
  // Appends one record per number, with only the number and the customer filled in. Repeated or
  // odd numbers are stored as given, so the record count grows by the length of the list.
  void storeNumbers(std::initializer_list<const char*> numbers) {
    for (const char* n : numbers)
      AppendToArchive(archivePath(), kDdtRecordSize,
                      {RecordOf(TDdtRecord, {{"NumFatt", n}, {"Cliente", "C"}})});
  }
  IniFile settings() { return IniFile(folder.file("Movira.ini")); }
};

TEST_F(DdtEditorTest, NewDocumentProposesStartPlusCountAndSavesOnceAtTheEnd) {
  ASSERT_TRUE(settings().write("Numerazione Documenti di Trasporto", "Inizio", "100"));
  storeNumbers({"7", "7", "X", "1", "2"});  // the stored numbers do not count, only the records
  set("memVettore", "da svuotare");
  click("cmdNuovo");
  // The start of 100 plus the five stored records.
  EXPECT_EQ(text("txtNumFatt"), "105");
  EXPECT_EQ(text("txtData"), "05/03/2026");
  EXPECT_EQ(text("memVettore"), "");
  EXPECT_EQ(focusedName(), "txtCliente");
  click("cmdNuovo");
  EXPECT_EQ(text("txtNumFatt"), "105") << "nothing is written by a proposal";

  set("txtCliente", "ROSSI MARIO");
  click("cmdSalva");
  // The first save appends the document as record 6. The position then points at it, so the second
  // save overwrites that record and the file keeps the size of six.
  EXPECT_EQ(position(), "6");
  click("cmdSalva");
  EXPECT_EQ(position(), "6");
  EXPECT_EQ(archive().size(), 6 * kDdtRecordSize);
  EXPECT_EQ(messageTexts(), (QStringList{kAppended, kOverwritten}));
  click("cmdNuovo");
  // One more record is in the archive now: 100 + 6.
  EXPECT_EQ(text("txtNumFatt"), "106");

  // A damaged tail counts only the whole records.
  QFile f(archivePath());
  ASSERT_TRUE(f.open(QIODevice::Append));
  // Three bytes do not make a record, so six are still counted and the proposal stays at 106.
  f.write("xyz");
  f.close();
  click("cmdNuovo");
  EXPECT_EQ(text("txtNumFatt"), "106");
}

TEST_F(DdtEditorTest, NewDocumentWithoutStartCreatesTheYearFile) {
  click("cmdNuovo");
  EXPECT_EQ(text("txtNumFatt"), "1");
  EXPECT_TRUE(QFile::exists(archivePath()));
  // The proposal leaves a file of zero bytes: a record is written by the save, not by the
  // new-document command.
  EXPECT_EQ(archive().size(), 0);
}

TEST_F(DdtEditorTest, NewDocumentRefusesAStartThatIsNoWholeNumberFromZeroTo99999) {
  expectNumberingStarts("Numerazione Documenti di Trasporto", "txtNumFatt");
}

TEST_F(DdtEditorTest, SaveChecksInOrderAfterComputing) {
  click("cmdNuovo");
  set("txtNumFatt", "");
  // A price with no quantity, so that the computation has something to fill in before the first
  // check refuses the save.
  setRow(1, "", "10");
  // Each message is the one expected before the value beside it is entered. The value then
  // satisfies that check and the next save gets as far as the following one. The order of the rows
  // is therefore the order of the checks.
  const struct {
    const char* field;
    const char* value;
    const char* message;
  } steps[] = {
      {"txtCliente", "ROSSI",
       "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale "
       "del cliente."},
      {"txtNumFatt", "12",
       "Attenzione: per salvare la scheda è necessario indicare il numero del Documento di "
       "Trasporto."},
      {"txtData", "31/02/2023",
       "Attenzione: per salvare la scheda è necessario indicare la data del Documento di "
       "Trasporto."},
      {"txtData", "05/03/2026",
       "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
       "indicare una data valida nel formato gg/mm/anno."},
  };
  set("txtData", "");
  // The date is refused twice: first as missing, then, once 31/02/2023 is entered, as a day that
  // does not exist. The last value repairs it, so the save after the loop goes through.
  for (const auto& s : steps) {
    desktop.messages.clear();
    click("cmdSalva");
    ASSERT_EQ(desktop.messages.size(), 1) << s.field;
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
    EXPECT_EQ(desktop.messages[0].text, QString::fromUtf8(s.message));
    EXPECT_EQ(archive().size(), 0);
    set(s.field, s.value);
  }
  // The computation ran before the first refusal.
  EXPECT_EQ(text("txtQuant01"), "1");
  // The blank quantity was taken as 1, and 1 x 10 gives 10,00.
  EXPECT_EQ(text("txtImporto01"), "10,00");
  desktop.messages.clear();
  click("cmdSalva");
  EXPECT_EQ(messageTexts(), QStringList{kAppended});
}

TEST_F(DdtEditorTest, BrowsingFollowsThePositionTable) {
  // An empty archive: both arrows say so and leave the position empty.
  for (const char* arrow : {"cmdIndietro", "cmdAvanti"}) {
    desktop.messages.clear();
    click(arrow);
    EXPECT_EQ(messageTexts(), QStringList{"L'archivio non contiene nessuna scheda."});
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Info);
    EXPECT_EQ(position(), "");
  }
  storeNumbers({"1"});
  // With one record, an empty position leads to it by either arrow, and from record 1 both arrows
  // stay where they are.
  const struct {
    const char* shown;
    const char* arrow;
    const char* after;
  } one[] = {{"", "cmdAvanti", "1"},
             {"", "cmdIndietro", "1"},
             {"1", "cmdAvanti", "1"},
             {"1", "cmdIndietro", "1"}};
  for (const auto& c : one) {
    set("lblPosizione", c.shown);
    click(c.arrow);
    EXPECT_EQ(position(), c.after) << c.shown << " " << c.arrow;
  }
  storeNumbers({"2", "3", "4"});
  // Each arrow moves by one record and stops at the ends: back from 1 stays at 1, forward from 4
  // stays at 4.
  const struct {
    const char* shown;
    const char* arrow;
    const char* after;
  } four[] = {{"1", "cmdAvanti", "2"},   {"1", "cmdIndietro", "1"}, {"2", "cmdAvanti", "3"},
              {"3", "cmdIndietro", "2"}, {"4", "cmdAvanti", "4"},   {"4", "cmdIndietro", "3"},
              {"2", "cmdIndietro", "1"}};
  for (const auto& c : four) {
    set("lblPosizione", c.shown);
    set("txtNumFatt", "?");
    click(c.arrow);
    EXPECT_EQ(position(), c.after) << c.shown << " " << c.arrow;
    // The "?" put in the number field tells whether a record was loaded. After a move it is
    // replaced by the record's number, which equals the position because 1 to 4 were stored in
    // order. At an end it must still be there, so nothing was loaded over the user's entries.
    const bool moved = QString(c.shown) != c.after;
    EXPECT_EQ(text("txtNumFatt"), moved ? QString(c.after) : QString("?"))
        << c.shown << " " << c.arrow;
  }
  click("cmdUltimo");
  EXPECT_EQ(position(), "4");
  EXPECT_EQ(text("txtNumFatt"), "4");
  click("cmdPrimo");
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(text("txtNumFatt"), "1");
  // The list was last cleared before the second arrow on the empty archive, so that arrow's
  // message is the one left.
  EXPECT_EQ(messageTexts(), QStringList{"L'archivio non contiene nessuna scheda."})
      << "no message since the empty archive";
}

TEST_F(DdtEditorTest, AccessFailuresUseTheirBoxKindsAndChangeNothing) {
  // A folder under the archive's own name: the path exists but cannot be opened as a file, so
  // every command below meets an access failure.
  ASSERT_TRUE(QDir().mkpath(archivePath()));
  const struct {
    const char* command;
    BoxKind box;
  } cases[] = {{"cmdPrimo", BoxKind::Warning},  {"cmdUltimo", BoxKind::Error},
               {"cmdIndietro", BoxKind::Error}, {"cmdAvanti", BoxKind::Error},
               {"cmdSalva", BoxKind::Warning},  {"cmdNuovo", BoxKind::Error}};
  set("txtCliente", "ROSSI");
  set("txtNumFatt", "1");
  set("txtData", "05/03/2026");
  // The header is filled in once, before the loop, so a command that blanked it on failure would
  // show up in its own case and in those after it. This covers the new-document command too, which
  // must not clear the form when the archive cannot be read.
  for (const auto& c : cases) {
    desktop.messages.clear();
    click(c.command);
    ASSERT_EQ(desktop.messages.size(), 1) << c.command;
    EXPECT_EQ(desktop.messages[0].kind, c.box) << c.command;
    EXPECT_EQ(desktop.messages[0].text, ArchiveAccessError);
    EXPECT_EQ(text("txtCliente"), "ROSSI");
    EXPECT_EQ(position(), "") << c.command;
  }
}

// One row to enter and the amount it should show. A null amount means that the row is computed but
// its amount is not compared.
struct ComputationRow {
  const char* quantity;
  const char* price;
  const char* discount;
  bool exempt;
  const char* amount;
};

TEST_F(DdtEditorTest, WorkedComputationsThroughTheWindow) {
  // For example, 3 x 0,3333 less 10% is 0,89991: the row shows 0,8999, the taxable total 0,90, the
  // VAT at 22% is 0,198 and shows as 0,20, and together they make 1,10. An exempt row stays out of
  // the VAT: 20,00 taxable gives 4,40, and the exempt 5,00 is added only to the grand total,
  // 29,40.
  const struct {
    std::vector<ComputationRow> rows;
    const char* rate;
    // The expected totals are not all the same rounding of one sum. At rate 0 the rows that add up
    // to 0,205 are expected as 0,20 taxable but 0,21 with VAT included, so a change in how the
    // sums are rounded shows here.
    QStringList totals;  // taxable, VAT, VAT included, exempt, grand total
  } cases[] = {
      {{{"2", "12,5", "", false, "25,00"}}, "22", {"25,00", "5,50", "30,50", "0,00", "30,50"}},
      {{{"3", "0,3333", "10", false, "0,8999"}}, "22", {"0,90", "0,20", "1,10", "0,00", "1,10"}},
      {{{"7", "1,4285", "", false, "9,9995"}}, "22", {"10,00", "2,20", "12,20", "0,00", "12,20"}},
      {{{"4", "2,5", "100", false, "0,00"}}, "22", {"0,00", "0,00", "0,00", "0,00", "0,00"}},
      // Negative amounts round down, as everywhere in the program.
      {{{"1", "10", "150", false, "-5,00"}}, "22", {"-5,00", "-1,10", "-6,10", "0,00", "-6,10"}},
      {{{"1", "0,0098", "", false, "0,0098"}}, "50", {"0,01", "0,00", "0,01", "0,00", "0,01"}},
      {{{"1", "0,1", "", false, "0,10"},
        {"1", "0,1", "", false, "0,10"},
        {"1", "0,005", "", false, "0,005"}},
       "0",
       {"0,20", "0,00", "0,21", "0,00", "0,21"}},
      {{{"2", "10", "", false, "20,00"}, {"1", "5", "", true, "5,00"}},
       "22",
       {"20,00", "4,40", "24,40", "5,00", "29,40"}},
      {{{"1", "0,005", "", false, "0,005"}, {"1", "0,005", "", true, "0,005"}},
       "22",
       {"0,01", "0,00", "0,01", "0,01", "0,01"}},
      {{{"200000", "5E9", "", false, nullptr}}, "22", {}},
  };
  for (const auto& c : cases) {
    // Empties the rows of the case before. Otherwise the third row of one case would still count
    // in the totals of the next, which fills only two.
    click("cmdNuovo");
    int row = 0;
    for (const ComputationRow& r : c.rows) {
      ++row;
      setRow(row, r.quantity, r.price, r.discount);
      checkBox(Row("chkEs", row))->setChecked(r.exempt);
    }
    set("txtPercIva", c.rate);
    // Computes once all the rows and the rate are in; the amounts are compared afterwards, in a
    // second pass with the same numbering from 1.
    click("cmdCalcola");
    row = 0;
    for (const ComputationRow& r : c.rows) {
      ++row;
      if (r.amount) {
        EXPECT_EQ(text(Row("txtImporto", row)), r.amount) << r.price;
      }
    }
    // The case with 200000 x 5E9 has no totals to compare. It must stay the last one, because the
    // check after the loop reads the grand total it left in the window.
    if (!c.totals.isEmpty()) {
      EXPECT_EQ(totals(), c.totals) << c.rows[0].price;
    }
  }
  // A huge row computes without failing and is stored cut to the field's ten characters.
  EXPECT_FALSE(text("txtTotFattura").isEmpty());
  // An empty document: only the VAT rate is filled in.
  click("cmdNuovo");
  set("txtPercIva", "");
  click("cmdCalcola");
  // A blank rate is replaced by 0 in the field itself, not just treated as 0 in the sums.
  EXPECT_EQ(text("txtPercIva"), "0");
  EXPECT_EQ(totals(), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
  // A quantity that is not a number stops the computation with totals of zero.
  setRow(5, "1,2,3", "10");
  click("cmdCalcola");
  EXPECT_EQ(totals(), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
}

TEST_F(DdtEditorTest, HeaderEntryRules) {
  // The number takes digits and letters, upper-cased, at most ten.
  focusEmpty("txtNumFatt");
  // The dash, the slash, the blank and the accented letter are dropped. What remains,
  // AB1234567890, is twelve characters long and is cut to AB12345678.
  type("ab-/1 2è34567890");
  EXPECT_EQ(text("txtNumFatt"), "AB12345678");
  // The date takes no typing: Backspace empties it, another key opens the date picker.
  set("txtData", "01/01/2026");
  part("txtData")->setFocus();
  QApplication::processEvents();
  press(Qt::Key_Backspace);
  EXPECT_EQ(text("txtData"), "");
  bool picked = false;
  // Set before the key is typed, since the key opens the dialog. Rejecting it closes the picker
  // without a date, so the field must still be empty afterwards.
  desktop.onModal = [&](QDialog& w) {
    picked = w.objectName() == "frmCalendario";
    w.reject();
  };
  type("5");
  desktop.onModal = nullptr;
  EXPECT_TRUE(picked);
  EXPECT_EQ(text("txtData"), "");
  // Makes the editor the active window again after the dialog, because the focus changes and key
  // presses below depend on it.
  QApplication::setActiveWindow(editorWindow);
  // Enter runs the ring from the issuer to the notes and back; the VAT rate leads to the notes.
  part("txtDitta")->setFocus();
  QApplication::processEvents();
  QStringList ring;
  // The walk starts at the issuer and the 23rd Enter brings it back there. The last seven stops,
  // from index 16, are the ones compared by name.
  for (int i = 0; i < 23; ++i) {
    press(Qt::Key_Return);
    ring << focusedName();
  }
  EXPECT_EQ(ring.mid(16, 7), (QStringList{"txtNumFatt", "txtData", "txtPagamento", "txtBanca",
                                          "txtIban", "txtNote", "txtDitta"}));
  EXPECT_FALSE(ring.contains("txtPercIva"));
  // Any key in the VAT rate, an arrow included, empties the totals.
  click("cmdCalcola");
  part("txtPercIva")->setFocus();
  QApplication::processEvents();
  press(Qt::Key_Right);
  // The totals become empty, not "0,00": they stay blank until the next computation.
  EXPECT_EQ(totals(), (QStringList{"", "", "", "", ""}));
  // A key the rate refuses blanks them as well.
  set("txtPercIva", "22");
  // The totals must be filled again first, or the blanks left by the arrow key would satisfy the
  // check below.
  click("cmdCalcola");
  part("txtPercIva")->setFocus();
  QApplication::processEvents();
  type("x");
  // The letter is refused and the rate keeps its value, yet the totals are emptied, so the
  // blanking does not depend on the rate having changed.
  EXPECT_EQ(text("txtPercIva"), "22");
  EXPECT_EQ(totals(), (QStringList{"", "", "", "", ""}));
  press(Qt::Key_Return);
  // The rate is outside the ring, but Enter leads from it back into the ring at the notes.
  EXPECT_EQ(focusedName(), "txtNote");
}

TEST_F(DdtEditorTest, IssuerIsSharedWithTheQuotesThroughTheSettings) {
  set("txtDitta", "  MOVIRA SRL ");
  set("txtPercIva", "22");
  // Closing the window is what writes the issuer's data. The name is stored without its outer
  // blanks.
  window("frmDDT")->close();
  QApplication::processEvents();
  IniFile ini = settings();
  EXPECT_EQ(ini.read("Ditta Emittente", "Nome"), "MOVIRA SRL");
  EXPECT_EQ(ini.read("Ditta Emittente", "Aliquota Iva"), "22");
  EXPECT_EQ(ini.read("Ditta Emittente", "Iban"), "");
  // Changed in the file while the window is closed, so the name shown on reopening can only come
  // from the settings and not from what the field still held.
  ASSERT_TRUE(ini.write("Ditta Emittente", "Nome", "DALLE QUOTE"));
  window("frmDDT")->show();
  QApplication::processEvents();
  EXPECT_EQ(text("txtDitta"), "DALLE QUOTE");
  EXPECT_EQ(text("txtPercIva"), "22");
  // Reopening brings back the issuer but no document: the position is empty.
  EXPECT_EQ(position(), "");
}

TEST_F(DdtEditorTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
  // A folder in place of the settings file makes the write at closing fail.
  ASSERT_TRUE(QDir().mkpath(folder.file("Movira.ini")));
  editorWindow->close();
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_FALSE(editorWindow->isVisible());
  // The failed write must not stop the rest of the closing: the editor is hidden and frmAvvio is
  // among the visible windows.
  EXPECT_TRUE(visibleWindows().contains("frmAvvio"));
}

TEST_F(DdtEditorTest, AFailedNextLeavesThePositionAsItWas) {
  // The next command on a new document that finds no readable archive: no "0" is left behind.
  ASSERT_TRUE(QDir().mkpath(archivePath()));
  click("cmdAvanti");
  EXPECT_EQ(position(), "");
  // The folder has to go before the records are stored, since a file of the same name takes its
  // place.
  QDir().rmdir(archivePath());
  storeNumbers({"1"});
  click("cmdAvanti");
  // From the empty position the next command reaches record 1. A "0" or a "1" left by the failed
  // attempt would have been seen in the check above.
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(text("txtNumFatt"), "1");
}

TEST_F(DdtEditorTest, HintsOfTheCommandsAndTheTransportButton) {
  const std::pair<const char*, const char*> hints[] = {
      {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto."},
      {"cmdSospese", "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati."},
      {"cmdUltimo", "Visualizza l'ultimo Documento di Trasporto in archivio."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"impCliente", "Importa i dati del cliente dall'archivio anagrafico."},
      {"impMag30", "Importa i dati dell'articolo dal magazzino."},
      {"cmdDatiTrasporto", "Apri la finestra per l'inserimento dei dati del trasporto."},
  };
  for (const auto& [component, hint] : hints) {
    // The hint appears in the information panel when the pointer comes over the component, so each
    // one is hovered in turn.
    hover(part(component));
    EXPECT_EQ(panInfo()->text(), hint) << component;
  }
  // A component without a hint must clear the panel, or the last button's text would stay in view.
  hover(part("panCliente"));
  EXPECT_EQ(panInfo()->text(), "");
  EXPECT_EQ(part("cmdDatiTrasporto")->parentWidget()->objectName(), "panCliente");
  EXPECT_EQ(part<QCheckBox>("chkSaldata")->text(), "Consegnato");
  EXPECT_EQ(label("titNumFatt")->text(), "DDT n.");
  EXPECT_EQ(label("titTotFattura")->text(), "TOTALE DDT:");
}

}  // namespace
