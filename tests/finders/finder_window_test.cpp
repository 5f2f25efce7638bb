// The customer finder as a window: its panels and components, the Enter ring, the search with
// its count and failure, the find and print tools, and the customer editor's road through it.
#include "finder_window.h"

#include <QDir>
#include <QFont>
#include <QScrollBar>

#include "common/list_memory.h"
#include "common/ui/record_editor.h"
#include "common/ui/result_list_window.h"
#include "support/files.h"

namespace {

// Takes the customer finder from its criteria panel to its result list and back to the customer
// editor, over archives that each test prepares. The action given to runFinder runs while the
// finder is open, so its components are checked there; what reached the editor, the printer or the
// message boxes is checked after it has closed. Searches go through Search or the button itself,
// and a double click on a line closes the finder and loads that customer. This table of criteria
// serves both the check of the opening state and that of the Enter ring, so a criterion added to
// the window belongs here too.
const CriterionPlace kCriteria[] = {
    {"txtCognome", "Cognome cliente:", "titCognome", "effCognome"},
    {"txtDitta", "Denominazione Ditta:", "titDitta", "effDitta"},
    {"txtPartitaIva", "Partita IVA:", "titPartitaIva", "effPartitaIva"},
    {"txtCodFisc", "Codice fiscale:", "titCodFisc", "effCodFisc"},
    {"txtComuneRes", "Comune di residenza:", "titComuneRes", "effComuneRes"},
    {"txtNumPat", "Numero patente:", "titNumPat", "effNumPat"},
    {"txtConducente", "Conducente supplementare:", "titConducente", "effConducente"},
    {"txtCodiceDest", "Codice Destinatario:", "titCodiceDest", "effCodiceDest"},
    {"txtQuestioni", "Questioni in sospeso:", "titQuestioni", "effQuestioni"},
    {"txtNote", "Note:", "titNote", "effNote"},
};

TEST_F(FinderTest, OpensOnTheCriteriaPanelWithItsDesignedComponents) {
  // The expectations sit in the action; if no finder opened they would be skipped and the test
  // would pass, so this flag records that they ran.
  bool ran = false;
  whileShown<TfrmTrovaClienti>([&](TfrmTrovaClienti& f) {
    ran = true;
    EXPECT_EQ(f.parentWidget(), w);
    EXPECT_EQ(f.objectName(), "frmTrovaClienti");
    EXPECT_EQ(f.windowTitle(), " Trova clienti in archivio");
    // The editor's own command set this tag. The tests that use runFinder set it themselves, which
    // is why this one clicks the command instead.
    EXPECT_EQ(f.lblMemory()->text(), "clienti");
    EXPECT_TRUE(Part(f, "panAvvio")->isVisible());
    EXPECT_FALSE(Part(f, "panContainer")->isVisible());
    ExpectCriteriaAtStart(f, kCriteria);
    EXPECT_EQ(Part<QLabel>(f, "lblConta")->text(), "0");
    EXPECT_FALSE(Part<QLabel>(f, "lblConta")->isVisible());
    EXPECT_EQ(Part<QLabel>(f, "lblAttendere")->text(), "Ricerca schede in corso. Attendere...");
    EXPECT_FALSE(Part<QLabel>(f, "lblAttendere")->isVisible());
    // Before a search the sentence speaks of an "elenco"; a search replaces it with one that
    // speaks of a "riepilogo", so the two wordings tell the states apart.
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente elenco contiene 0 schede.");
    const std::pair<const char*, const char*> buttons[] = {{"btnAnnulla", "Chiudi"},
                                                           {"btnCerca", "Cerca"},
                                                           {"btnTrova", "Trova"},
                                                           {"btnStampa", "Stampa"},
                                                           {"btnChiudi", "Chiudi"}};
    for (const auto& [name, text] : buttons) EXPECT_EQ(Part<QPushButton>(f, name)->text(), text);
    EXPECT_EQ(QApplication::focusWidget(), Part(f, "txtCognome"));
    EXPECT_TRUE(Part(f, "effCognome")->isVisible());
    // No length limit, filter or upper-casing on the criteria.
    QTest::keyClicks(Part(f, "txtCognome"), "d'Amico & c/o <x>");
    EXPECT_EQ(Part<QLineEdit>(f, "txtCognome")->text(), "d'Amico & c/o <x>");
  });
  click("cmdTrova");
  EXPECT_TRUE(ran);
  EXPECT_EQ(desktop.modalWindows, QStringList{"frmTrovaClienti"});
}

TEST_F(FinderTest, EnterMovesRoundTheCriteriaAndFromTheFindTextToTrova) {
  runFinder("clienti", [&](TfrmTrovaClienti& f) {
    ExpectEnterRing(f, kCriteria);
    // Enter is no shortcut for "Cerca".
    EXPECT_TRUE(Part(f, "panAvvio")->isVisible());

    // With no archive written the search gives an empty list, on which a press of the find button
    // would bring up a message. That makes the absence of messages below a real check.
    Search(f);
    QTest::keyClicks(f.txtTrova(), "x");
    QTest::keyClick(f.txtTrova(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), Part(f, "btnTrova"));
    // It only moved the focus: nothing was sought, so the empty list said nothing.
    EXPECT_TRUE(desktop.messages.isEmpty());
  });
}

TEST_F(FinderTest, SearchListsTheFoundCustomersSortedAndShowsTheResultPanel) {
  // With "ros" and "ROMA" three of the five remain. Bianchi fails the surname and ROSSINI the
  // town, so the criteria must hold together; "del Rosso" stays, so the text may stand anywhere in
  // the field and in either case.
  AppendRecords(
      archivePath(),
      {
          CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"ComuneRes", "Roma"}}),
          CustomerRecord({{"Cognome", "Bianchi"}, {"Nome", "Ada"}, {"ComuneRes", "Roma"}}),
          CustomerRecord({{"Cognome", "del Rosso"}, {"Nome", "Ugo"}, {"ComuneRes", "Roma"}}),
          CustomerRecord({{"Cognome", "ROSSINI"}, {"Nome", "Eva"}, {"ComuneRes", "Milano"}}),
          CustomerRecord({{"Cognome", "Rossetti"}, {"Nome", "Lia"}, {"ComuneRes", "Roma"}}),
      });
  runFinder("clienti", [&](TfrmTrovaClienti& f) {
    Part<QLineEdit>(f, "txtCognome")->setText("ros");
    Part<QLineEdit>(f, "txtComuneRes")->setText("ROMA");
    // A criterion of blanks alone does not narrow the search: none of these customers has a note,
    // and three are still found.
    Part<QLineEdit>(f, "txtNote")->setText("   ");
    auto* cerca = Part<QPushButton>(f, "btnCerca");
    // The press shows the wait notice before the search holds the window.
    QTest::mousePress(cerca, Qt::LeftButton);
    EXPECT_TRUE(Part(f, "lblAttendere")->isVisible());
    EXPECT_TRUE(Part(f, "panAvvio")->isVisible());
    // Press and release are sent apart so that the notice can be seen in between; the search
    // itself runs on the release and is over when this call returns.
    QTest::mouseRelease(cerca, Qt::LeftButton);

    EXPECT_FALSE(Part(f, "panAvvio")->isVisible());
    EXPECT_TRUE(Part(f, "panContainer")->isVisible());
    // One less than the number of lines: three customers are found, the hidden label reads 2 and
    // the sentence beside it says 3.
    EXPECT_EQ(Part<QLabel>(f, "lblConta")->text(), "2");
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente riepilogo contiene 3 schede.");
    const QStringList lines = Lines(f);
    ASSERT_EQ(lines.size(), 3);
    // Case is ignored in the order: by plain character codes the small "d" would come after the
    // capital "R" and put this line last.
    EXPECT_TRUE(lines[0].startsWith("del Rosso Ugo  "));
    EXPECT_TRUE(lines[1].startsWith("Rossetti Lia  "));
    EXPECT_TRUE(lines[2].startsWith("Rossi Mario  "));
    EXPECT_EQ(QApplication::focusWidget(), f.txtTrova());
    EXPECT_TRUE(f.txtTrova()->text().isEmpty());
    EXPECT_EQ(SelectedLine(f.list()), -1);

    // Each line in Courier New 12, black, as wide as 1600 pixels; both scroll bars shown.
    const QModelIndex first = f.list()->model()->index(0, 0);
    const QFont font = first.data(Qt::FontRole).value<QFont>();
    EXPECT_EQ(font.family(), "Courier New");
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(first.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    EXPECT_EQ(first.data(Qt::SizeHintRole).toSize().width(), 1600);
    EXPECT_EQ(f.list()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(f.list()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  });
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(FinderTest, AnEmptyArchiveGivesAnEmptyListAndACountOfNought) {
  runFinder("clienti", [&](TfrmTrovaClienti& f) {
    Search(f, {{"txtCognome", "rossi"}});
    EXPECT_TRUE(Part(f, "panContainer")->isVisible());
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente riepilogo contiene 0 schede.");
    EXPECT_TRUE(Lines(f).isEmpty());
    Press(f, "btnTrova");
  });
  EXPECT_TRUE(QFile::exists(archivePath()));
  // The search that finds nothing stays silent; the single message is the find button's.
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text,
            "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

// While the criteria are filled in, the finder has the memory of its list made ready; it only
// reads the archive for that, and a missing one is still created by the search alone.
TEST_F(FinderTest, OpeningMakesMemoryReadyForTheListAndCreatesNoArchive) {
  // The wait stands inside the action, while the finder is still open, so the absence of the file
  // is checked after the memory has been dealt with.
  runFinder("clienti", [&](TfrmTrovaClienti&) { WaitForListMemory(); });
  EXPECT_FALSE(QFile::exists(archivePath()));

  QByteArray bytes;
  // The note has 16 characters, which leaves 99 of the 115 per line for the rest. For 3000 lines
  // the floor asked for below is 3000 * 115 = 345000 bytes.
  for (int i = 0; i < 3000; ++i)
    bytes += CustomerRecord({{"Cognome", "Rossi"}, {"Note", "Cliente abituale"}});
  ASSERT_TRUE(WriteFileBytes(archivePath(), bytes));
  runFinder("clienti", [&](TfrmTrovaClienti&) { WaitForListMemory(); });
#if !defined(__SANITIZE_ADDRESS__)  // the address checker's builds take the heap's memory
  // At least the texts of the 3000 lines, of 115 characters each.
  EXPECT_GE(ReadyListMemory(), std::size_t(3000 * 115));
#endif
}

TEST_F(FinderTest, AnArchiveThatCannotBeReadKeepsTheCriteriaPanel) {
  // A directory under the archive's name cannot be opened as a file, whatever rights the user
  // running the tests has.
  ASSERT_TRUE(QDir().mkdir(archivePath()));
  runFinder("clienti", [&](TfrmTrovaClienti& f) {
    Search(f, {{"txtCognome", "rossi"}});
    EXPECT_TRUE(Part(f, "panAvvio")->isVisible());
    EXPECT_FALSE(Part(f, "panContainer")->isVisible());
    // After the failure the notice is gone again and the typed criterion is kept, so the user can
    // try once more without retyping.
    EXPECT_FALSE(Part(f, "lblAttendere")->isVisible());
    EXPECT_EQ(Part<QLineEdit>(f, "txtCognome")->text(), "rossi");
    EXPECT_TRUE(f.isVisible());
  });
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text,
            "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
            "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione "
            "del programma.");
}

TEST_F(FinderTest, TrovaWalksTheListAndANewOpeningForgetsTheText) {
  // The surnames are already in sorted order, so rows 0 to 3 are these records in turn and "rossa"
  // stands in rows 0 and 2.
  AppendRecords(archivePath(), {
                                   CustomerRecord({{"Cognome", "Abate"}, {"Note", "rossa"}}),
                                   CustomerRecord({{"Cognome", "Bianchi"}}),
                                   CustomerRecord({{"Cognome", "Conti"}, {"Note", "ROSSA"}}),
                                   CustomerRecord({{"Cognome", "Dini"}}),
                               });
  // Gives the row selected after the press, which is the previous one when nothing was found.
  auto find = [](TfrmTrovaClienti& f, const char* text) {
    f.txtTrova()->setText(text);
    Press(f, "btnTrova");
    return SelectedLine(f.list());
  };
  // The first opening ends with "rossa" found in row 0. Had the finder kept that text and place,
  // the same search in the second opening would go on to row 2 instead of giving 0.
  for (int opening = 0; opening < 2; ++opening) {
    runFinder("clienti", [&](TfrmTrovaClienti& f) {
      Search(f);
      // Each opening starts afresh: the first click finds the first line from the top.
      EXPECT_EQ(find(f, "rossa"), 0) << "opening " << opening;
      EXPECT_EQ(find(f, "rossa"), 2);
      // The same text goes on from the last hit: row 0, then row 2, then past the end and round to
      // row 0.
      EXPECT_EQ(find(f, "rossa"), 0);
      EXPECT_EQ(find(f, "dini"), 3);
      // A text found nowhere and an empty one both leave the selection on row 3, and neither shows
      // a message.
      EXPECT_EQ(find(f, "nessuno"), 3);
      EXPECT_EQ(find(f, ""), 3);
      EXPECT_EQ(find(f, "rossa"), 0);
    });
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(FinderTest, StampaPrintsTheListUnderItsTitle) {
  AppendRecords(archivePath(),
                {CustomerRecord({{"Cognome", "Verdi"}}), CustomerRecord({{"Cognome", "Bianchi"}})});
  QStringList shown;
  runFinder("clienti", [&](TfrmTrovaClienti& f) {
    Search(f);
    // Copied while the finder is open, because closing it empties the list.
    shown = Lines(f);
    Press(f, "btnStampa");
    EXPECT_TRUE(f.isVisible());
  });
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtTitolo"), QStringList{"Riepilogo clienti"});
  // The printout has the lines as shown, in sorted order, so Bianchi comes before Verdi although
  // stored after.
  EXPECT_EQ(desktop.printed[0].lines("txtRiepilogo"), shown);
  EXPECT_TRUE(desktop.previewed.isEmpty());
}

// Every field of the customer, different from the others, as the editor would save it.
QByteArray WholeCustomer(const char* flag) {
  // Each field starts with its own name as its value, so one loaded into the wrong component shows
  // up at once. Surname, first name and flag are then set to real values, which the tests search
  // for and check.
  RecordBuffer record = NamesRecord(kCustomerLayout);
  record.setText("Cognome", QStringLiteral("Rossi"));
  record.setText("Nome", QStringLiteral("Mario"));
  record.setText("Ricontatta", QString::fromUtf8(flag));
  return record.bytes();
}

// The editor's component of each field.
QString ComponentOf(std::string_view field) {
  // The flag is passed apart because the editor keeps it in a check box and not in a text
  // component.
  return EditorComponentOf(field, "Ricontatta", "chkRicontatta");
}

TEST_F(FinderTest, ClientiLoadsTheWholeCardAndItsPositionAndASaveOverwritesIt) {
  const QByteArray chosen = WholeCustomer("Sì");
  // The chosen customer lies between two others, so a save at the wrong place would damage a
  // neighbour or lengthen the file.
  AppendRecords(archivePath(), {CustomerRecord({{"Cognome", "Bianchi"}}), chosen,
                                CustomerRecord({{"Cognome", "Verdi"}})});
  const QByteArray before = archive();
  chkRicontatta()->setChecked(false);
  whileShown<TfrmTrovaClienti>([&](TfrmTrovaClienti& f) {
    Search(f, {{"txtCognome", "rossi"}});
    ASSERT_EQ(Lines(f).size(), 1);
    DoubleClick(f, 0);
    EXPECT_FALSE(f.isVisible());
  });
  click("cmdTrova");

  for (const FieldDef& field : kCustomerFields) {
    // These three do not hold their own names and are checked after the loop.
    if (field.name == "Ricontatta" || field.name == "Cognome" || field.name == "Nome") continue;
    // A string_view need not end in a null character, so its length is passed along.
    const QString value = QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
    // A name longer than its field is stored cut: a field of capacity 2 would hold just the first
    // two letters.
    EXPECT_EQ(text(ComponentOf(field.name)), value.left(field.capacity)) << field.name;
  }
  EXPECT_EQ(text("txtCognome"), "Rossi");
  EXPECT_EQ(text("txtNome"), "Mario");
  EXPECT_TRUE(chkRicontatta()->isChecked());
  EXPECT_EQ(position(), "2");

  // The editor now stands on record 2: a save overwrites it and adds nothing.
  set("txtNote", "Cambiata");
  click("cmdSalva");
  EXPECT_EQ(position(), "2");
  // The index here counts from 0, so record 1 is the one the editor shows as position 2. The other
  // bytes of the archive must equal the copy taken before.
  ExpectOnlyRecordReplaced(before, archive(), kRecordSize, 1);
  RecordBuffer saved(kCustomerLayout);
  saved.bytes() = record(1);
  EXPECT_EQ(saved.text("Note"), "Cambiata");
  // A field nobody touched keeps its value, so the save writes back what was loaded and not just
  // the changed note.
  EXPECT_EQ(saved.text("Ditta"), "Ditta");
  EXPECT_EQ(messageTexts(), QStringList{OverwriteNotice});
}

TEST_F(FinderTest, TheCallBackFlagTicksClearsOrLeavesTheBox) {
  struct Case {
    const char* flag;
    bool before;
    bool after;
  };
  // "Sì" ticks the box and "No" clears it. An empty flag, or "si" in small letters without the
  // accent, leaves it as it was, which is why the empty flag is tried from both states.
  const Case cases[] = {{"Sì", false, true},
                        {"No", true, false},
                        {"", true, true},
                        {"", false, false},
                        {"si", true, true}};
  for (const Case& c : cases) {
    // remove() returns false when there is no file, as may be so in the first round; the second
    // half accepts that. Starting from no archive keeps the customer at position 1 in each round.
    ASSERT_TRUE(QFile::remove(archivePath()) || !QFile::exists(archivePath()));
    AppendRecords(archivePath(), {WholeCustomer(c.flag)});
    chkRicontatta()->setChecked(c.before);
    pickSurname("clienti", "Rossi");
    EXPECT_EQ(chkRicontatta()->isChecked(), c.after) << c.flag << " " << c.before;
    EXPECT_EQ(position(), "1");
  }
}

TEST_F(FinderTest, OfTwoEqualLinesTheChosenOneIsLoaded) {
  AppendRecords(archivePath(),
                {
                    CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ditta", "Prima"}}),
                    CustomerRecord({{"Cognome", "Bianchi"}}),
                    CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ditta", "Seconda"}}),
                });
  // Equal lines keep the order of their records: row 1 is record 1, row 2 record 3.
  const std::pair<int, const char*> picks[] = {{1, "Prima"}, {2, "Seconda"}};
  for (const auto& [row, firm] : picks) {
    runFinder("clienti", [&](TfrmTrovaClienti& f) {
      Search(f);
      // The lines do not show the firm, so their text cannot tell these two customers apart; the
      // chosen row has to lead to its own record.
      ASSERT_EQ(Lines(f)[1], Lines(f)[2]);
      DoubleClick(f, row);
    });
    EXPECT_EQ(text("txtDitta"), firm);
    // Bianchi, the second record, sorts into row 0, so row 2 belongs to record 3.
    EXPECT_EQ(position(), row == 1 ? "1" : "3");
  }
}

TEST_F(FinderTest, ARecordChangedAfterTheSearchIsFoundByItsLine) {
  AppendRecords(archivePath(),
                {
                    CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ditta", "Prima"}}),
                    CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ditta", "Seconda"}}),
                });
  runFinder("clienti", [&](TfrmTrovaClienti& f) {
    Search(f);
    // Another workstation renames the second customer while the list is shown.
    OverwriteRecord(archivePath(), 1, CustomerRecord({{"Cognome", "Russo"}}));
    // Row 1 stood for the second record, which no longer gives the line shown. The finder then
    // looks for a record that does and loads the first, so the editor never gets Russo for a click
    // on Rossi.
    DoubleClick(f, 1);
  });
  EXPECT_EQ(text("txtDitta"), "Prima");
  EXPECT_EQ(position(), "1");
}

// Three openings each end without a chosen line: by the button of the criteria panel, by that of
// the result panel and by a double click on empty space.
TEST_F(FinderTest, ClosingOrADoubleClickWithoutALineWritesNothing) {
  AppendRecords(archivePath(), {WholeCustomer("Sì")});
  runFinder("clienti", [&](TfrmTrovaClienti& f) {
    Press(f, "btnAnnulla");
    EXPECT_FALSE(f.isVisible());
  });
  runFinder("clienti", [&](TfrmTrovaClienti& f) {
    Search(f);
    Press(f, "btnChiudi");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(Lines(f).isEmpty());  // closing empties the list
  });
  runFinder("clienti", [&](TfrmTrovaClienti& f) {
    Search(f);
    // With a line already selected, the double click below would not show that empty space chooses
    // nothing.
    ASSERT_EQ(SelectedLine(f.list()), -1);
    // Below the only line: nothing is chosen.
    QTest::mouseDClick(f.list()->viewport(), Qt::LeftButton, {}, QPoint(20, 300));
    EXPECT_FALSE(f.isVisible());
  });
  // The archive holds a complete customer, so empty fields here mean that none of the three
  // openings loaded it.
  EXPECT_EQ(text("txtCognome"), "");
  EXPECT_EQ(position(), "");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
