// The rate editor's commands: the five required fields in their order, navigation and saving
// with their positions and notices, duplicate, the clear routine, the amount and IBAN rules,
// and the windows its commands open.
#include <QDir>
#include <QFile>

#include "rate_window.h"
#include "rates_warehouse/frm_listino.h"
#include "rates_warehouse/frm_trova_tariffa.h"

namespace {

const QString kAppendNotice = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kOverwriteNotice =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

class RateEditorTest : public RateWindowTest {
 protected:
  // Three stored rates, the card then blank.
  void threeRates() {
    for (const char* code : {"T01", "T02", "T03"}) saveNew(code);
    click("cmdNuovo");
    // Each save leaves an append notice; dropping them lets a test assert that its own commands
    // showed no message.
    desktop.messages.clear();
  }
};

// One refused save: the five field values in the order they are checked, then the expected message
// and the field that must get the focus.
struct Required {
  const char* rate;
  const char* description;
  const char* code;
  const char* list;
  const char* listDescription;
  const char* message;
  const char* focus;
};

TEST_F(RateEditorTest, SaveChecksTheFiveRequiredFieldsInTheirOrder) {
  // In each case the fields before the tested one are filled, and the tested one is empty or only
  // white space, which counts as missing. The first case leaves all five blank and still expects
  // the message about the rate type, the first field checked.
  const Required cases[] = {
      {" ", "", "", "", "",
       "Attenzione: per salvare la scheda è necessario indicare il tipo di tariffa.", "txtTariffa"},
      {"Oraria", "\t", "", "", "",
       "Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa.",
       "txtDescrizione"},
      {"Oraria", "Auto", "", "Estate", "Auto",
       "Attenzione: per salvare la scheda è necessario indicare il codice della tariffa.",
       "txtCodice"},
      {"Oraria", "Auto", "T1", " ", "",
       "Attenzione: per salvare la scheda è necessario indicare il nome del listino di "
       "appartenenza della tariffa.",
       "txtListino"},
      {"Oraria", "Auto", "T1", "Estate", "",
       "Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa da "
       "riportare in listino.",
       "txtDescList"},
  };
  for (const Required& c : cases) {
    SCOPED_TRACE(c.focus);
    desktop.messages.clear();
    set("txtTariffa", c.rate);
    set("txtDescrizione", c.description);
    set("txtCodice", c.code);
    set("txtListino", c.list);
    set("txtDescList", c.listDescription);
    // Moves the focus away from the five fields, so it can only be on c.focus afterwards because
    // the refused save put it there.
    edit("txtNote")->setFocus();
    click("cmdSalva");
    expectSaveRefused(QString::fromUtf8(c.message), c.focus);
  }
}

TEST_F(RateEditorTest, SavingAppendsAtTheEndThenOverwritesTheSameRecord) {
  for (const char* code : {"T01", "T02", "T03", "T04"}) saveNew(code);
  desktop.messages.clear();
  // Positions shown to the user count from 1, while record() counts from 0: the fifth card is
  // position 5 and record(4).
  EXPECT_EQ(saveNew("T05"), "5");
  set("txtNote", "Seconda versione");
  click("cmdSalva");
  EXPECT_EQ(position(), "5");
  EXPECT_EQ(archive().size(), 5 * kRecordSize);
  // A text is stored as a length byte followed by its characters: 0x10 is 16, the length of
  // "Seconda versione", so the slice is 1 + 16 = 17 bytes. The size check above shows that the
  // second save reused the record.
  EXPECT_EQ(record(4).mid(1677, 17), QByteArray("\x10Seconda versione"));
  EXPECT_EQ(messageTexts(), (QStringList{kAppendNotice, kOverwriteNotice}));
  for (const RecordedMessage& m : desktop.messages) EXPECT_EQ(m.kind, BoxKind::Info);
}

TEST_F(RateEditorTest, ArrowsFromABlankCardAndAtBothEnds) {
  threeRates();
  struct Step {
    const char* command;
    const char* from;  // "": a blank card
    const char* shown;
  };
  // From a blank card both cmdAvanti and cmdIndietro go to the first record. At the first or last
  // record the arrow pointing outwards stays put without a message.
  const Step steps[] = {
      {"cmdAvanti", "", "1"},  {"cmdIndietro", "", "1"},  {"cmdUltimo", "", "3"},
      {"cmdPrimo", "", "1"},   {"cmdIndietro", "1", "1"}, {"cmdAvanti", "3", "3"},
      {"cmdAvanti", "1", "2"}, {"cmdIndietro", "3", "2"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.command) + " from '" + s.from + "'");
    click("cmdNuovo");
    if (*s.from) {
      // Walks to the start position from the first record. The value of from must name a stored
      // position, here 1 to 3, or the loop would never end.
      click("cmdPrimo");
      while (position() != s.from) click("cmdAvanti");
    }
    click(s.command);
    EXPECT_EQ(position(), s.shown);
    EXPECT_EQ(text("txtCodice"), QStringLiteral("T0") + s.shown);
  }
  EXPECT_TRUE(desktop.messages.isEmpty()) << messageTexts().join(" | ").toStdString();
  EXPECT_EQ(archive().size(), 3 * kRecordSize);
}

TEST_F(RateEditorTest, EveryArrowOnAnEmptyArchiveCreatesItAndSaysSo) {
  for (const char* command : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    SCOPED_TRACE(command);
    expectEmptyArchiveArrow(command, "txtCodice");
  }
}

TEST_F(RateEditorTest, AnArchiveThatCannotBeOpenedShowsTheErrorBox) {
  // A directory with the archive's name makes it impossible to open as a file, whatever the user's
  // permissions.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Tariffario.pro"));
  // cmdSalva comes twice because the position picks the way it saves: blank appends a new record,
  // 4 would overwrite the fourth.
  const std::pair<const char*, const char*> commands[] = {
      {"cmdPrimo", ""}, {"cmdUltimo", ""}, {"cmdSalva", ""}, {"cmdSalva", "4"}};
  for (const auto& [command, before] : commands) {
    SCOPED_TRACE(command);
    desktop.messages.clear();
    fillCard("T01");
    label("lblPosizione")->setText(before);
    click(command);
    expectOnlyMessage(BoxKind::Error, ArchiveAccessError);
    EXPECT_EQ(position(), before);
    EXPECT_EQ(text("txtCodice"), "T01");
  }
}

TEST_F(RateEditorTest, DuplicateWarnsOnANewCardAndOtherwiseMakesANewCopy) {
  click("cmdDuplica");
  expectOnlyMessage(
      BoxKind::Warning,
      QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                     "dopo che questa è stata inserita in archivio."));
  EXPECT_FALSE(QFile::exists(archivePath()));

  for (const char* code : {"T01", "T02", "T03", "T04", "T05"}) saveNew(code);
  click("cmdPrimo");
  click("cmdAvanti");
  set("lblFile01", "listino.pdf");
  set("lblDesc01", "Listino");
  click("cmdSalva");
  // Taken after the attachment was saved, so the later comparison also proves that the original
  // keeps it.
  const QByteArray second = record(1);
  desktop.messages.clear();

  click("cmdDuplica");
  expectOnlyMessage(
      BoxKind::Info,
      QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                     "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda "
                     "in archivio."));
  // The blank position is what turns the card into a new one: the next Salva appends it as the
  // sixth record and leaves the second as it was. The attachments are cleared, while the code
  // stays for the user to change.
  EXPECT_EQ(position(), "");
  for (const char* attachment : kAttachmentLabels) EXPECT_EQ(text(attachment), "") << attachment;
  EXPECT_EQ(text("txtCodice"), "T02");
  EXPECT_EQ(focusedName(), "txtTariffa");

  set("txtCodice", "T02-inverno");
  click("cmdSalva");
  EXPECT_EQ(position(), "6");
  EXPECT_EQ(record(1), second);
  EXPECT_EQ(record(5).mid(107, 12), QByteArray("\x0BT02-inverno"));
  EXPECT_EQ(record(5).mid(2712, 1), QByteArray(1, '\0'));  // no attachment in the copy
}

TEST_F(RateEditorTest, ANewCardAndEveryShowStartBlankWithZeroAmounts) {
  fillCard("T01");
  set("txtImporto", "12,00");
  set("lblFile02", "foto.jpg");
  combo("txtClasse")->setCurrentIndex(2);
  label("lblPosizione")->setText("7");
  // The first round clears through cmdNuovo, the second by closing and showing the window; both
  // must reach the same blank state. The card is filled again at the end of a round so that the
  // next has something to clear.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "Nuovo" : "closed and shown again");
    if (round == 0) {
      click("cmdNuovo");
    } else {
      editorWindow->close();
      EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
      // Closing the editor brought up frmAvvio; it is hidden before the editor is shown again.
      window("frmAvvio")->hide();
      editorWindow->show();
      QApplication::processEvents();
    }
    EXPECT_EQ(text("txtImporto"), "0,00");
    EXPECT_EQ(text("txtPrezzoList"), "0,00");
    EXPECT_EQ(text("txtCodice"), "");
    EXPECT_EQ(text("lblFile02"), "");
    EXPECT_EQ(position(), "");
    EXPECT_EQ(combo("txtClasse")->currentIndex(), -1);
    EXPECT_EQ(focusedName(), "txtTariffa");
    fillCard("T01");
    label("lblPosizione")->setText("7");
    combo("txtClasse")->setCurrentIndex(2);
  }
  EXPECT_TRUE(desktop.messages.isEmpty());
}

struct AmountExit {
  QString typed;
  QString left;
};

TEST_F(RateEditorTest, LeavingAnAmountNormalisesItToFourDecimals) {
  // The result has at least two and at most four decimals, rounded: 45,5 is padded to 45,50,
  // 3,14159 becomes 3,1416 and 0,00005 goes up to 0,0001. Empty input, a lone comma or a second
  // comma, as in 1,2,3, gives 0,00.
  const AmountExit cases[] = {
      {"", "0,00"},      {"45", "45,00"},       {"45,5", "45,50"}, {"3,14159", "3,1416"},
      {",5", "0,50"},    {"12,", "12,00"},      {"7", "7,00"},     {",", "0,00"},
      {"1,2,3", "0,00"}, {"0,00005", "0,0001"},
  };
  // Each amount is paired with the field Enter moves to, since it is leaving the field that
  // triggers the rewrite; the typed text stays as it is until then.
  const std::pair<const char*, const char*> fields[] = {{"txtImporto", "txtConteggio"},
                                                        {"txtPrezzoList", "txtDescList"}};
  for (const auto& [field, next] : fields) {
    for (const AmountExit& c : cases) {
      SCOPED_TRACE(std::string(field) + " <- '" + c.typed.toStdString() + "'");
      focusEmpty(field);
      type(c.typed);
      EXPECT_EQ(text(field), c.typed);
      press(Qt::Key_Return);
      EXPECT_EQ(focusedName(), next);
      EXPECT_EQ(text(field), c.left);
    }
  }
}

TEST_F(RateEditorTest, AmountsTakeDigitsAndCommasOnlyAndSaveNormalisesTheFocusedOne) {
  focusEmpty("txtImporto");
  // The letter, the point, the space and the euro sign are dropped, leaving 1, 5, comma, 2.
  type("a1.5 ,€2");
  EXPECT_EQ(text("txtImporto"), "15,2");
  fillCard("T01");
  // txtImporto has lost the focus by now, so its 15,2 is stored padded as 15,20. No Enter is
  // pressed in txtPrezzoList, so the save has to round that one.
  focusEmpty("txtPrezzoList");
  type("3,14159");
  click("cmdSalva");
  EXPECT_EQ(text("txtPrezzoList"), "3,1416");
  // The literal is split because 3 is a hex digit and would otherwise be read as part of the \x06
  // escape.
  EXPECT_EQ(record(0).mid(1378, 7), QByteArray("\x06"
                                               "3,1416"));
  EXPECT_EQ(record(0).mid(128, 6), QByteArray("\x05"
                                              "15,20"));
}

TEST_F(RateEditorTest, TheIbanIsUpperCasedAndTrimmedWhileTyped) {
  focusEmpty("txtIban");
  // The space inside goes too: it is the last character when it is typed, so trimming at each
  // keystroke removes it before the x arrives.
  type(" it60 x");
  EXPECT_EQ(text("txtIban"), "IT60X");
  // Upper-casing leaves the accented letter alone.
  type("à");
  EXPECT_EQ(text("txtIban"), QStringLiteral("IT60Xà"));
}

TEST_F(RateEditorTest, TheFourCombosOfferTheirListsAndKeepAnyTypedText) {
  const std::pair<const char*, QStringList> lists[] = {
      {"txtTariffa",
       {"Oraria", "Giornaliera", "Weekend", "Settimanale", "Mensile", "Chilometrica"}},
      {"txtVeicolo",
       {"Autobus", "Autocarro", "Autovettura", "Camper", "Ciclomotore", "Furgoncino", "Furgone",
        "Imbarcazione", "Mezzo agricolo", "Motocarro", "Motociclo", "Motoscafo", "Natante",
        "Rimorchio", "Roulotte", "Scooter", "Trattore", "Veicolo edile", "Yacht"}},
      {"txtClasse",
       {"Compatta", "Economica", "Grande", "Intermedia", "Lusso", "Mini", "Premium", "Speciale"}},
      {"txtAlimentazione",
       {"Benzina", "Diesel", QStringLiteral("Elettricità"), "GPL", "Ibrida", "Metano"}},
  };
  for (const auto& [name, items] : lists) {
    QStringList shown;
    for (int i = 0; i < combo(name)->count(); ++i) shown << combo(name)->itemText(i);
    EXPECT_EQ(shown, items) << name;
    focusEmpty(name);
    // The text is in none of the lists, so it shows that the combos can be typed in and do not
    // force a choice.
    type("Fuori lista");
    EXPECT_EQ(text(name), "Fuori lista") << name;
  }
}

TEST_F(RateEditorTest, EnterWalksTheRingOfTwentyFiveFields) {
  const char* const ring[] = {
      "txtTariffa",   "txtDescrizione", "txtCodice",    "txtImporto",       "txtConteggio",
      "txtEccedenza", "txtVeicolo",     "txtClasse",    "txtAlimentazione", "txtPosti",
      "txtRitiro",    "txtRiconsegna",  "txtListino",   "txtPrezzoList",    "txtDescList",
      "txtPagamento", "txtBanca",       "txtCauzione",  "txtIban",          "txtIntestatario",
      "txtNote",      "txtPatente",     "txtDocumenti", "txtAssicurazioni", "txtRequisiti",
  };
  part(ring[0])->setFocus();
  // Runs to 25 inclusive, and the modulo makes the last Enter, pressed in txtRequisiti, expect
  // txtTariffa again.
  for (std::size_t i = 1; i <= std::size(ring); ++i) {
    press(Qt::Key_Return);
    EXPECT_EQ(focusedName(), ring[i % std::size(ring)]) << "after " << ring[i - 1];
    // The part that must be visible for the focused field has its name with eff in place of txt:
    // effCodice belongs to txtCodice.
    EXPECT_TRUE(part(QStringLiteral("eff") + QString::fromUtf8(ring[i % std::size(ring)]).mid(3))
                    ->isVisible());
  }
}

TEST_F(RateEditorTest, PriceListAndFinderOpenWithTheirInput) {
  set("txtListino", "  Estate 2024 ");
  QString listName;
  whileOpen<TfrmListino>(
      [&] { click("cmdListino"); },
      [&](TfrmListino& l) { listName = l.findChild<QLineEdit*>("txtTipologia")->text(); });
  // The list name is trimmed on its way into the list window.
  EXPECT_EQ(listName, "Estate 2024");

  QString tag;
  whileOpen<TfrmTrovaTariffa>([&] { click("cmdTrova"); },
                              [&](TfrmTrovaTariffa& f) { tag = f.lblMemory()->text(); });
  EXPECT_EQ(tag, "tariffario");
  EXPECT_EQ(desktop.modalWindows, (QStringList{"frmListino", "frmTrovaTariffa"}));
}

TEST_F(RateEditorTest, CommandHintsGoToTheStatusStrip) {
  EXPECT_EQ(text("panInfo"), "Pronto per stampare una nuova scheda...");
  const std::pair<const char*, const char*> hints[] = {
      {"cmdListino", "Visualizza il listino delle tariffe."},
      {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
      {"btnIban", "Controlla l'IBAN."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
  };
  for (const auto& [command, hint] : hints) {
    hover(part(command));
    EXPECT_EQ(text("panInfo"), QString::fromUtf8(hint)) << command;
  }
  // The bar, the backdrops of its groups and the sections.
  for (const char* background : {"panControlli", "shpNuovo", "shpStampa", "shpAnteprima",
                                 "shpRecord", "shpRiepiloghi", "shpEsci", "shpSezione03"}) {
    // Puts a hint in the strip first, so that an empty strip proves the background cleared it.
    hover(part("cmdListino"));
    // Its own edge: its commands cover the rest of a backdrop.
    QTest::mouseMove(part(background), QPoint(1, part(background)->height() / 2));
    EXPECT_EQ(text("panInfo"), "") << background;
  }
}

}  // namespace
