// The quotes' list line, the finder and the pending list, opened from the quote editor.
#include "common/list_line.h"
#include "quote_window.h"
#include "quotes/frm_dati_veicolo.h"
#include "quotes/frm_sospesi.h"
#include "quotes/frm_trova_preventivi.h"
#include "quotes/quote_list_line.h"
#include "quotes/quote_record.h"
#include "support/archive_records.h"
#include "support/result_list_driver.h"

namespace {

// Checks the fixed-column text that stands for a quote in a list, then the windows built on such
// lines, and last the vehicle dialog. The list tests store four quotes, open the finder or the
// pending list from the editor, read the quote numbers back out of the lines and double-click one,
// after which the editor must show that record. The vehicle tests pass texts from the editor's
// labels to the dialog and back. Each window is driven by a callback set before the click that
// opens it.
QByteArray Quote(RecordFields fields) { return RecordOf(TPreventivoRecord, fields); }

TEST(QuoteListLine, ColumnsOfTheDesignedExample) {
  const ListLine line(TPreventivoRecord, QuoteListLine());
  const QByteArray r = Quote({{"NumFatt", "12"},
                              {"Data", "05/03/2026"},
                              {"Cliente", "ROSSI MARIO"},
                              {"IvaCliente", "01234567890"},
                              {"Riferimenti", "Sig. Bianchi"},
                              {"TotFattura", "1220,00"}});
  const QString expected =
      QStringLiteral("Prev. n. ") + QStringLiteral("12 del 05/03/2026").leftJustified(25) + "  " +
      QStringLiteral("ROSSI MARIO").leftJustified(35) + "  P.I. " + "01234567890" + "  Rif. " +
      QStringLiteral("Sig. Bianchi").leftJustified(35) + QStringLiteral("  Tot. \u20AC ") +
      "1220,00";
  EXPECT_EQ(line(r.constData()), expected);
  // The fixed part takes 140 characters: number and date start at 9, the customer at 36, the VAT
  // number at 78, the reference at 96. The seven of "1220,00" make 147.
  EXPECT_EQ(line(r.constData()).size(), 147);

  // Long texts are cut at their column; the total never is.
  const QByteArray longer = Quote({{"NumFatt", "2026/PREV/000123"},
                                   {"Data", "05/03/2026"},
                                   {"Cliente", QString(40, u'C').toUtf8().constData()},
                                   {"IvaCliente", "IT01234567890"},
                                   {"TotFattura", "1234567,89"}});
  const QString l = line(longer.constData());
  // The number's 16 characters and the 5 of " del " leave 4 of the 25 for the date, hence "05/0".
  EXPECT_EQ(l.mid(9, 25), "2026/PREV/000123 del 05/0");
  EXPECT_EQ(l.mid(36, 35), QString(35, u'C'));
  EXPECT_EQ(l.mid(78, 11), "IT012345678");
  EXPECT_TRUE(l.endsWith(QStringLiteral("\u20AC 1234567,89")));
}

class QuoteListsTest : public QuoteWindowTest {
 protected:
  void SetUp() override {
    QuoteWindowTest::SetUp();
    // Archive order is 2, 10, 3, 4, so a quote's number and its position differ: quote 2 is at
    // position 1 and quote 10 at position 2. Quote 4 has no pending flag at all, which is a
    // different case from the "No" of quote 10.
    AppendToArchive(archivePath(), kQuoteRecordSize,
                    {Quote({{"NumFatt", "2"},
                            {"Cliente", "Rossi Mario"},
                            {"Saldata", "Sì"},
                            {"TotFattura", "10,00"}}),
                     Quote({{"NumFatt", "10"},
                            {"Cliente", "Verdi"},
                            {"Data", "01/02/2026"},
                            {"Saldata", "No"},
                            {"Desc", "Riga uno"}}),
                     Quote({{"NumFatt", "3"},
                            {"Cliente", "ROSSI ADA"},
                            {"Saldata", "Sì"},
                            {"Quant", "4"},
                            {"PercIva", "22"},
                            {"Es", "Sì"},
                            {"TotFattura", "99,00"}}),
                     Quote({{"NumFatt", "4"}, {"Cliente", "Bianchi"}})});
  }
  template <class W>
  void whileShown(const std::function<void(W&)>& act) {
    WhileShown<W>(desktop, act);
  }
  static QStringList Numbers(ResultListWindow& w) {
    QStringList numbers;
    // The number and date column starts after the 9 characters of "Prev. n. "; cutting at the
    // first blank drops the date, so "10 del 01/02/2026" gives "10".
    for (const QString& line : Lines(w)) numbers << line.mid(9, 25).section(' ', 0, 0);
    return numbers;
  }
};

TEST_F(QuoteListsTest, FinderSearchesTheOpenYearAndLoadsTheChosenQuote) {
  // Turns to the second page first, so that the check on the page in view can tell staying there
  // from a jump back to the first.
  click("imgAvanti_A");
  whileShown<TfrmTrovaPreventivi>([&](TfrmTrovaPreventivi& f) {
    EXPECT_EQ(f.lblMemory()->text(), "preventivi");
    EXPECT_EQ(f.windowTitle(), " Trova preventivi in archivio");
    Search(f, {{"txtCliente", "rossi"}});
    EXPECT_EQ(Numbers(f), (QStringList{"2", "3"}));
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente elenco contiene 2 schede.");
    // Row 1 is the second match, quote 3, which is also the third record of the archive.
    DoubleClick(f, 1);
  });
  click("cmdTrova");
  desktop.onModal = nullptr;
  EXPECT_EQ(position(), "3");
  EXPECT_EQ(text("txtCliente"), "ROSSI ADA");
  EXPECT_EQ(text("txtQuant01"), "4");
  EXPECT_TRUE(checkBox("chkEs01")->isChecked());
  EXPECT_TRUE(checkBox("chkSaldata")->isChecked());
  EXPECT_EQ(text("txtTotFattura"), "99,00");
  EXPECT_EQ(visiblePage(), 2) << "the page in view stays";

  // All criteria blank: every quote, sorted by the line's text (10 before 2).
  whileShown<TfrmTrovaPreventivi>([&](TfrmTrovaPreventivi& f) {
    Search(f);
    EXPECT_EQ(Numbers(f), (QStringList{"10", "2", "3", "4"}));
    Press(f, "btnChiudi");
  });
  click("cmdTrova");
  desktop.onModal = nullptr;
  // Closing the finder without a choice leaves the quote loaded before.
  EXPECT_EQ(position(), "3");
}

TEST_F(QuoteListsTest, PendingListShowsThePendingQuotesInArchiveOrder) {
  whileShown<TfrmSospesi>([&](TfrmSospesi& s) {
    EXPECT_EQ(s.windowTitle(), " Riepilogo preventivi in sospeso");
    // Quote 10, flagged "No", and quote 4, with an empty flag, are both left out.
    EXPECT_EQ(Numbers(s), (QStringList{"2", "3"}));
    DoubleClick(s, 0);
  });
  click("cmdSospese");
  desktop.onModal = nullptr;
  // The position counts records in the archive from 1, not lines in the list from 0.
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(text("txtCliente"), "Rossi Mario");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(QuoteListsTest, PendingListOfAYearWithoutFileIsEmptyAndCreatesIt) {
  set("lblFile", folder.file("2031.pre"));
  whileShown<TfrmSospesi>([&](TfrmSospesi& s) {
    EXPECT_TRUE(Lines(s).isEmpty());
    Press(s, "btnChiudi");
  });
  click("cmdSospese");
  desktop.onModal = nullptr;
  // Merely opening the list on a missing year creates its file, and without any message.
  EXPECT_TRUE(QFile::exists(folder.file("2031.pre")));
  EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace

namespace {

class VehicleDialogTest : public QuoteWindowTest {};

TEST_F(VehicleDialogTest, ShowsTheLabelsAndAppliesTheTrimmedTextsBack) {
  // Freshly shown: never the labels' design texts.
  WhileShown<TfrmDatiVeicolo>(desktop, [&](TfrmDatiVeicolo& d) {
    EXPECT_EQ(d.lblMemory()->text(), "preventivi");
    EXPECT_EQ(Part<QLineEdit>(d, "txtVeicolo")->text(), "");
    EXPECT_EQ(Part<QLineEdit>(d, "txtTarga")->text(), "");
    Press(d, "btnAnnulla");
  });
  click("cmdDatiComputer");

  set("memMarca", "  Fiat Ducato ");
  WhileShown<TfrmDatiVeicolo>(desktop, [&](TfrmDatiVeicolo& d) {
    // The label's outer blanks are already gone when the dialog shows its text.
    EXPECT_EQ(Part<QLineEdit>(d, "txtMarca")->text(), "Fiat Ducato");
    EXPECT_EQ(QApplication::focusWidget(), Part(d, "txtVeicolo"));
    Part<QLineEdit>(d, "txtVeicolo")->setText("  Furgone ");
    QLineEdit* plate = Part<QLineEdit>(d, "txtTarga");
    plate->setFocus();
    QTest::keyClicks(plate, " ab12cd ");
    // Typed letters turn to capitals at once, while the blanks stay until the text is applied.
    EXPECT_EQ(plate->text(), " AB12CD ");
    QTest::keyClicks(plate, QString(40, u'x'));
    // The field holds 8 characters already, so only 22 of the 40 typed ones fit; 30 is also what
    // the record keeps for the plate.
    EXPECT_EQ(plate->text().size(), 30);
    QTest::keyClick(plate, Qt::Key_Return);
    // Return in the plate field moves the focus back to the field that had it on opening and does
    // not close the dialog.
    EXPECT_EQ(QApplication::focusWidget(), Part(d, "txtVeicolo"));
    // Lower case set by code, followed by a key that adds no text: the label must still end up as
    // "AB12CD", so the capitals cannot depend on letters being typed.
    Part<QLineEdit>(d, "txtTarga")->setText(" ab12cd ");
    QTest::keyClick(plate, Qt::Key_End);
    Press(d, "btnApplica");
  });
  click("cmdDatiComputer");
  desktop.onModal = nullptr;
  EXPECT_EQ(text("memVeicolo"), "Furgone");
  EXPECT_EQ(text("memMarca"), "Fiat Ducato");
  EXPECT_EQ(text("memTarga"), "AB12CD");
  // Applying changes the editor's labels only; no record is written, so the archive is either
  // absent or empty.
  EXPECT_FALSE(QFile::exists(archivePath()) && !archive().isEmpty());

  // "Annulla" writes nothing back.
  WhileShown<TfrmDatiVeicolo>(desktop, [&](TfrmDatiVeicolo& d) {
    Part<QLineEdit>(d, "txtVeicolo")->setText("Auto");
    Press(d, "btnAnnulla");
  });
  click("cmdDatiComputer");
  desktop.onModal = nullptr;
  EXPECT_EQ(text("memVeicolo"), "Furgone");
}

}  // namespace
