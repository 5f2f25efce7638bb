// The transport documents' list line, the finder, the undelivered list and the transport-data
// dialog, opened from the editor.
#include <QComboBox>

#include "common/list_line.h"
#include "ddt_window.h"
#include "support/archive_records.h"
#include "support/result_list_driver.h"
#include "transport_docs/ddt_list_line.h"
#include "transport_docs/ddt_record.h"
#include "transport_docs/frm_dati_trasporto.h"
#include "transport_docs/frm_sospesi_ddt.h"
#include "transport_docs/frm_trova_ddt.h"

namespace {

// Builds a whole record with just the given fields filled in.
QByteArray Ddt(RecordFields fields) { return RecordOf(TDdtRecord, fields); }

TEST(DdtListLine, FixedColumnsThenTheWholeTotal) {
  const ListLine line(TDdtRecord, DdtListLine());
  const QByteArray r = Ddt({{"NumFatt", "12"},
                            {"Data", "05/03/2026"},
                            {"Cliente", " ROSSI MARIO "},
                            {"IvaCliente", "01234567890"},
                            {"Riferimenti", "Ordine 7"},
                            {"TotFattura", "1220,00"}});
  // The number and date share a column of 25 characters, and the customer and the reference have
  // 35 each. The customer's outer blanks are removed before padding, so the name starts at the
  // edge of its column.
  const QString expected =
      QStringLiteral("DDT n. ") + QStringLiteral("12 del 05/03/2026").leftJustified(25) + "  " +
      QStringLiteral("ROSSI MARIO").leftJustified(35) + "  P.I. " + "01234567890" + "  Rif. " +
      QStringLiteral("Ordine 7").leftJustified(35) + QStringLiteral("  Tot. \u20AC ") + "1220,00";
  EXPECT_EQ(line(r.constData()), expected);
  // The widths add up as 7 + 25 + 2 + 35 + 7 + 11 + 7 + 35 + 9 = 138, captions included.
  EXPECT_EQ(line(r.constData()).indexOf("1220,00"), 138) << "the total starts at character 139";

  // A long number pushes the date out; names, VAT numbers and references are cut; an empty
  // total leaves the final blank.
  const QByteArray longer = Ddt({{"NumFatt", "2026/DDT/0000123"},
                                 {"Data", "05/03/2026"},
                                 {"Cliente", QString(40, u'C').toUtf8().constData()},
                                 {"IvaCliente", "IT01234567890"},
                                 {"Riferimenti", QString(40, u'R').toUtf8().constData()}});
  const QString l = line(longer.constData());
  // The number takes 16 characters and " del " five, which leaves four of the date's ten: "05/0".
  EXPECT_EQ(l.mid(7, 25), "2026/DDT/0000123 del 05/0");
  EXPECT_EQ(l.mid(34, 35), QString(35, u'C'));
  // Thirteen characters are cut to the column's eleven. The columns after it keep their places,
  // which is why the fixed offsets 34, 76 and 94 can be used here.
  EXPECT_EQ(l.mid(76, 11), "IT012345678");
  EXPECT_EQ(l.mid(94, 35), QString(35, u'R'));
  EXPECT_TRUE(l.endsWith(QStringLiteral("  Tot. \u20AC ")));
}

class DdtListsTest : public DdtWindowTest {
 protected:
  // Five documents whose numbers are not in order: 10 is at position 2 and 3 at position 3. The
  // flags cover "No", "Sì", empty and a lower-case "no", which the undelivered list must tell
  // apart.
  void SetUp() override {
    DdtWindowTest::SetUp();
    AppendToArchive(archivePath(), kDdtRecordSize,
                    {Ddt({{"NumFatt", "2"},
                          {"Cliente", "Rossi Mario"},
                          {"Saldata", "No"},
                          {"TotFattura", "10,00"}}),
                     Ddt({{"NumFatt", "10"}, {"Cliente", "Verdi"}, {"Saldata", "Sì"}}),
                     Ddt({{"NumFatt", "3"},
                          {"Cliente", "ROSSI ADA"},
                          {"Saldata", "No"},
                          {"Vettore", "Corriere Uno"},
                          {"Quant", "4"},
                          {"Es", "Sì"},
                          {"TotFattura", "99,00"}}),
                     Ddt({{"NumFatt", "4"}, {"Cliente", "Bianchi"}, {"Saldata", ""}}),
                     Ddt({{"NumFatt", "5"}, {"Cliente", "Neri"}, {"Saldata", "no"}})});
  }
  template <class W>
  void whileShown(const std::function<void(W&)>& act) {
    WhileShown<W>(desktop, act);
  }
  // Reads the document numbers back from the list: skips the seven characters of "DDT n. ", takes
  // the number-and-date column and keeps its first word.
  static QStringList Numbers(ResultListWindow& w) {
    QStringList numbers;
    for (const QString& line : Lines(w)) numbers << line.mid(7, 25).section(' ', 0, 0);
    return numbers;
  }
};

TEST_F(DdtListsTest, FinderSearchesTheOpenYearAndLoadsTheChosenDocument) {
  // Turns to the second page of rows, so that the check below can tell whether loading a document
  // changes the page.
  click("imgAvanti_A");
  whileShown<TfrmTrovaDDT>([&](TfrmTrovaDDT& f) {
    EXPECT_EQ(f.lblMemory()->text(), "ddt");
    EXPECT_EQ(f.windowTitle(), " Trova Documenti di Trasporto in archivio");
    // The search ignores case: "rossi" finds both "Rossi Mario" and "ROSSI ADA".
    Search(f, {{"txtCliente", "rossi"}});
    EXPECT_EQ(Numbers(f), (QStringList{"2", "3"}));
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente elenco contiene 2 schede.");
    // Lines count from 0, so this opens the second one found, document 3, which is also record 3.
    DoubleClick(f, 1);
  });
  click("cmdTrova");
  // Takes the handler away once the dialog is closed, so that it does not act on a later one.
  desktop.onModal = nullptr;
  EXPECT_EQ(position(), "3");
  EXPECT_EQ(text("txtCliente"), "ROSSI ADA");
  EXPECT_EQ(text("memVettore"), "Corriere Uno");
  EXPECT_EQ(text("txtQuant01"), "4");
  EXPECT_TRUE(checkBox("chkEs01")->isChecked());
  EXPECT_FALSE(checkBox("chkSaldata")->isChecked());
  EXPECT_TRUE(part("grpPage02")->isVisible()) << "the page in view stays";

  // No criterion: every document, sorted by the line's text.
  whileShown<TfrmTrovaDDT>([&](TfrmTrovaDDT& f) {
    Search(f);
    // The lines are compared as text, so "10" comes before "2".
    EXPECT_EQ(Numbers(f), (QStringList{"10", "2", "3", "4", "5"}));
    EXPECT_EQ(Part<QLabel>(f, "lblTrovate")->text(), "Il presente elenco contiene 5 schede.");
    Press(f, "btnChiudi");
  });
  click("cmdTrova");
  desktop.onModal = nullptr;
  // Closing the finder without a choice leaves the document that was open.
  EXPECT_EQ(position(), "3");
}

TEST_F(DdtListsTest, UndeliveredListShowsTheFlagNoInArchiveOrder) {
  whileShown<TfrmSospesiDDT>([&](TfrmSospesiDDT& s) {
    EXPECT_EQ(s.windowTitle(), " Riepilogo carichi non consegnati");
    // The flag is compared exactly, unlike the customer's name in the finder.
    EXPECT_EQ(Numbers(s), (QStringList{"2", "3"})) << "an empty flag or \"no\" is left out";
    DoubleClick(s, 1);
  });
  click("cmdSospese");
  desktop.onModal = nullptr;
  EXPECT_EQ(position(), "3");
  EXPECT_EQ(text("txtCliente"), "ROSSI ADA");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

class TransportDialogTest : public DdtWindowTest {};

TEST_F(TransportDialogTest, ShowsTheLabelsTrimmedAndAppliesThemBackWithTheClockStamps) {
  set("memVettore", "  Corriere Uno ");
  set("memPorto", "Franco");
  WhileShown<TfrmDatiTrasporto>(desktop, [&](TfrmDatiTrasporto& d) {
    EXPECT_EQ(d.windowTitle(), " Dati trasporto");
    EXPECT_EQ(d.lblMemory()->text(), "ddt");
    EXPECT_EQ(Part<QLineEdit>(d, "txtVettore")->text(), "Corriere Uno");
    auto* porto = Part<QComboBox>(d, "txtPorto");
    EXPECT_EQ(porto->currentText(), "Franco");
    // "Franco" is neither of the two entries offered, yet the box shows it: the field accepts free
    // text, and a stored value outside the list is not lost.
    EXPECT_EQ(porto->currentIndex(), -1);
    EXPECT_EQ(porto->count(), 2);
    porto->setEditText(" Porto pagato ");
    Part<QLineEdit>(d, "txtCausale")->setText("  Vendita ");
    QTest::mouseClick(Part<QWidget>(d, "impOraPartenza"), Qt::LeftButton);
    Press(d, "btnApplica");
  });
  click("cmdDatiTrasporto");
  desktop.onModal = nullptr;
  EXPECT_EQ(text("memVettore"), "Corriere Uno");
  EXPECT_EQ(text("memCausale"), "Vendita");
  EXPECT_EQ(text("memPorto"), "Porto pagato");
  // The stamp joins the time and the date of the moment when its button was clicked. The delivery
  // time stays empty because its button was not used.
  EXPECT_EQ(text("memOraPartenza"), "Ore 09:05 del 05/03/2026");
  EXPECT_EQ(text("memOraConsegna"), "");

  // "Annulla" writes nothing, and a dialog not opened by the editor writes nothing either.
  WhileShown<TfrmDatiTrasporto>(desktop, [&](TfrmDatiTrasporto& d) {
    // The stamp is set in the dialog and then cancelled, so the editor's label must remain empty.
    QTest::mouseClick(Part<QWidget>(d, "impOraConsegna"), Qt::LeftButton);
    Press(d, "btnAnnulla");
  });
  click("cmdDatiTrasporto");
  desktop.onModal = nullptr;
  EXPECT_EQ(text("memOraConsegna"), "");
  {
    // The label says "preventivi" instead of "ddt", and by that the dialog knows that it was not
    // opened for this editor and leaves its labels alone. The inner block destroys the dialog
    // before the editor window that is its parent.
    TfrmDatiTrasporto stray(editorWindow);
    stray.lblMemory()->setText("preventivi");
    Part<QLineEdit>(stray, "txtVettore")->setText("Altro");
    stray.btnApplicaClick();
  }
  EXPECT_EQ(text("memVettore"), "Corriere Uno");
}

TEST_F(TransportDialogTest, EnterRingsThroughTheSevenFields) {
  WhileShown<TfrmDatiTrasporto>(desktop, [&](TfrmDatiTrasporto& d) {
    QStringList ring;
    // Each key goes to whichever field has the focus at that moment. The first Enter leads to the
    // destination, and the seventh is back at the carrier.
    for (int i = 0; i < 7; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      ring << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(ring, (QStringList{"txtDestinazione", "txtCausale", "txtAspetto", "txtOraPartenza",
                                 "txtOraConsegna", "txtPorto", "txtVettore"}));
    // Closes the dialog from within the handler, so that the click that opened it can return.
    Press(d, "btnAnnulla");
  });
  click("cmdDatiTrasporto");
  desktop.onModal = nullptr;
}

}  // namespace
