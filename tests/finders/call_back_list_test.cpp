// The call-back list: exactly the customers flagged "Sì", with their pending issues; a double
// click loads the chosen one into the customer editor.
#include <QFontMetrics>
#include <QListView>

#include "finder_window.h"

namespace {

// Opens the call-back list by clicking the customer editor's own command, over an archive the test
// has written beforehand, and checks both the lines shown and what the editor holds afterwards.
// The action has to be registered before the click, because the list runs modally inside it and
// the action drives it there. Checks on the list's components therefore sit in the action, while
// those on the loaded customer, the printouts and the messages follow once runList has returned.
class CallBackListTest : public FinderTest {
 protected:
  // Opens the list from the customer editor; `act` drives it while it is shown.
  void runList(const std::function<void(TfrmRicontatta&)>& act) {
    whileShown<TfrmRicontatta>(act);
    click("cmdRicontatta");
    // Without this, the action would also be run on a later modal window, after the locals it
    // captured by reference may be gone.
    desktop.onModal = nullptr;
  }
};

TEST_F(CallBackListTest, ListsExactlyTheFlaggedCustomersWithTheirPendingIssues) {
  // Of the six flags only the two spelled exactly "Sì" count: "No", no flag, "Si" without the
  // accent and "SÌ" in capitals are all left out.
  AppendRecords(
      archivePath(),
      {
          CustomerRecord({{"Cognome", "Verdi"},
                          {"Nome", "Ugo"},
                          {"Ricontatta", "Sì"},
                          {"Questioni", "Fattura da saldare"},
                          {"Note", "non mostrata"}}),
          CustomerRecord({{"Cognome", "Neri"}, {"Ricontatta", "No"}, {"Questioni", "x"}}),
          CustomerRecord({{"Cognome", "Gialli"}, {"Questioni", "x"}}),
          CustomerRecord({{"Cognome", "Rosa"}, {"Ricontatta", "Si"}, {"Questioni", "x"}}),
          CustomerRecord({{"Cognome", "Blu"}, {"Ricontatta", "SÌ"}, {"Questioni", "x"}}),
          CustomerRecord(
              {{"Cognome", "Bianchi"}, {"Nome", "Ada"}, {"Ricontatta", "Sì"}, {"TipoPat", "B"}}),
      });
  runList([&](TfrmRicontatta& r) {
    EXPECT_EQ(r.parentWidget(), w);
    EXPECT_EQ(r.objectName(), "frmRicontatta");
    EXPECT_EQ(r.windowTitle(), " Riepilogo clienti da ricontattare");
    EXPECT_TRUE(Part(r, "panContainer")->isVisible());
    EXPECT_EQ(r.findChild<QWidget*>("panAvvio"), nullptr);
    EXPECT_EQ(r.findChild<QWidget*>("lblTrovate"), nullptr);
    // Bianchi is stored last yet comes first, so the list is sorted and does not follow the file.
    const QStringList lines = Lines(r);
    ASSERT_EQ(lines.size(), 2);
    // No pending issues: the line ends with the two blanks after the licence type.
    EXPECT_EQ(lines[0], QStringLiteral("Bianchi Ada").leftJustified(30) + "  Tel. " +
                            QString(16, ' ') + "  C.F. " + QString(16, ' ') + "  Patente: B" +
                            QString(9, ' ') + "  ");
    EXPECT_TRUE(lines[1].startsWith("Verdi Ugo  "));
    // The line stops at the pending issues; the note "non mostrata" stored with this customer does
    // not follow them.
    EXPECT_TRUE(lines[1].endsWith("  Fattura da saldare"));
    // The fixed columns take 30 + 7 + 16 + 7 + 16 + 11 + 10 + 2 = 99 characters, labels and blanks
    // included, and "Fattura da saldare" adds 18.
    EXPECT_EQ(lines[1].size(), 99 + 18);
    EXPECT_EQ(QApplication::focusWidget(), r.txtTrova());
    EXPECT_EQ(SelectedLine(r.list()), -1);

    r.txtTrova()->setText("FATTURA");
    Press(r, "btnTrova");
    // The text matches in spite of its capitals, and inside the line, not just at its start.
    EXPECT_EQ(SelectedLine(r.list()), 1);
    Press(r, "btnStampa");
  });
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtTitolo"),
            QStringList{"Riepilogo clienti da ricontattare"});
  // Both lines are printed although one is selected: the selection does not narrow the printout.
  EXPECT_EQ(desktop.printed[0].lines("txtRiepilogo").size(), 2);
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(CallBackListTest, ADoubleClickLoadsTheChosenCustomerWithItsPosition) {
  AppendRecords(
      archivePath(),
      {
          CustomerRecord({{"Cognome", "Verdi"}, {"Ricontatta", "Sì"}}),
          CustomerRecord({{"Cognome", "Rossi"},
                          {"Nome", "Mario"},
                          {"Ditta", "Segnalato"},
                          {"Ricontatta", "Sì"},
                          {"File01", "patente.pdf"}}),
          // The same line, not flagged, later in the file: still the chosen one is loaded.
          CustomerRecord({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Ditta", "Non segnalato"}}),
      });
  // Cleared first, so that the tick checked at the end can come from the loaded record alone.
  chkRicontatta()->setChecked(false);
  runList([&](TfrmRicontatta& r) {
    ASSERT_EQ(Lines(r).size(), 2);
    ASSERT_TRUE(Lines(r)[0].startsWith("Rossi Mario"));
    DoubleClick(r, 0);
    EXPECT_FALSE(r.isVisible());
  });
  EXPECT_EQ(text("txtCognome"), "Rossi");
  // The name is the same in two records, so the firm tells which of them was loaded.
  EXPECT_EQ(text("txtDitta"), "Segnalato");
  EXPECT_EQ(text("lblFile01"), "patente.pdf");
  EXPECT_TRUE(chkRicontatta()->isChecked());
  // Positions count from 1: Rossi is the second record in the file, though the first line in the
  // list.
  EXPECT_EQ(position(), "2");
}

TEST_F(CallBackListTest, NoFlaggedCustomerGivesAnEmptyList) {
  AppendRecords(archivePath(), {CustomerRecord({{"Cognome", "Verdi"}, {"Ricontatta", "No"}})});
  runList([&](TfrmRicontatta& r) {
    EXPECT_TRUE(Lines(r).isEmpty());
    Press(r, "btnTrova");
    // A double click on the empty list only closes it.
    QTest::mouseDClick(r.list()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(r.isVisible());
  });
  // The one message comes from the find button; neither the empty list nor the double click adds
  // another.
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Plain);
  EXPECT_EQ(desktop.messages[0].text,
            "Ricerca non applicabile: la lista non contiene nessuna voce.");
  EXPECT_EQ(text("txtCognome"), "");
  EXPECT_EQ(position(), "");
}

TEST_F(CallBackListTest, AMissingArchiveIsCreatedAndListsNothingWithoutAMessage) {
  runList([&](TfrmRicontatta& r) {
    EXPECT_TRUE(Lines(r).isEmpty());
    Press(r, "btnChiudi");
    EXPECT_FALSE(r.isVisible());
  });
  // The test wrote no archive, so the file can only have come from opening the list.
  EXPECT_TRUE(QFile::exists(archivePath()));
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(CallBackListTest, ThePendingIssuesShowBesideTheFixedColumns) {
  // The fixed columns full, in wide letters: the pending issues, the reason for the list,
  // still start well inside the list's view.
  AppendRecords(archivePath(), {CustomerRecord({{"Cognome", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
                                                {"Recapito", "WWWWWWWWWWWWWWWW"},
                                                {"CodFisc", "WWWWWWWWWWWWWWWW"},
                                                {"TipoPat", "WWWWWWWWWW"},
                                                {"Ricontatta", "Sì"},
                                                {"Questioni", "Fattura da saldare"}})});
  runList([&](TfrmRicontatta& r) {
    const QModelIndex line = r.list()->model()->index(0, 0);
    ASSERT_TRUE(line.isValid());
    // Measured in the font the line itself supplies, which may differ from the view's own.
    const QFontMetrics metrics(line.data(Qt::FontRole).value<QFont>());
    const QString text = line.data().toString();
    // The first 99 characters are the fixed columns, so this is the pixel at which the issues
    // begin. Adding their own width gives the end, which must fit in the view without scrolling.
    const int issuesStart = metrics.horizontalAdvance(text.left(99));
    EXPECT_LE(issuesStart + metrics.horizontalAdvance("Fattura da saldare"),
              r.list()->viewport()->width())
        << issuesStart << " of " << r.list()->viewport()->width();
  });
}

}  // namespace
