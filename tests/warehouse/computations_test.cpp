// The article's computations: "Calcola", "Scorpora" and "Calcola valore" with their failures,
// the stock dialog behind "+" and "-", and the extra-data dialog.
#include <QPushButton>

#include "rates_warehouse/article_amounts.h"
#include "rates_warehouse/frm_dati_pneumatici.h"
#include "rates_warehouse/frm_giacenza.h"
#include "support/result_list_driver.h"
#include "warehouse_window.h"

namespace {

// Each pair runs through all three functions: b is a percentage for the two VAT results and a
// quantity for the stock value. With 10,00 and 22,00 this gives 10 x 1,22 = 12,20, 10 / 1,22 =
// 8,20 and 10 x 22 = 220,00.
TEST(ArticleAmounts, ComputedInExtendedPrecisionAndWrittenWithTwoDecimals) {
  const struct {
    const char* a;
    const char* b;
    // A nullptr in this or the next two fields means that the function must return no text at all.
    // An empty b counts as a zero rate for both VAT results but yields no stock value, and "1.5"
    // is refused because the decimal sign is the comma.
    const char* withVat;
    const char* withoutVat;
    const char* value;
  } cases[] = {
      // price or price with VAT / rate or stock
      {"10,00", "22,00", "12,20", "8,20", "220,00"},
      {"19,99", "22", "24,39", "16,39", "439,78"},
      // The sum 1,525 lies just below its decimal: 1,52, not 1,53.
      {"1,25", "22,00", "1,52", "1,02", "27,50"},
      {"5", "", "5,00", "5,00", nullptr},
      {"12,20", "22", "14,88", "10,00", "268,40"},
      {"100,00", "22", "122,00", "81,97", "2200,00"},
      {"1,00", "10", "1,10", "0,91", "10,00"},
      {"2,50", "4", "2,60", "2,40", "10,00"},
      {"1,2345", "3", "1,27", "1,20", "3,70"},
      {"1,2345", "-3", "1,20", "1,27", "-3,70"},
      {"1,00", "-3", "0,97", "1,03", "-3,00"},
      {"abc", "22", nullptr, nullptr, nullptr},
      {"10", "1.5", nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    const QString a = QString::fromUtf8(c.a);
    const QString b = QString::fromUtf8(c.b);
    const auto expect = [](const std::optional<QString>& got, const char* wanted) {
      if (wanted)
        EXPECT_EQ(got.value_or("<none>"), QString::fromUtf8(wanted));
      else
        EXPECT_FALSE(got.has_value()) << got->toStdString();
    };
    expect(PriceWithVatText(a, b), c.withVat);
    expect(PriceWithoutVatText(a, b), c.withoutVat);
    expect(StockValueText(a, b), c.value);
  }
}

// The flag chooses between adding and subtracting. Decimals stay as they are, so 7,5 plus 0 is
// "7,5", and a total may fall below zero: 2 - 5 = -3.
TEST(ArticleAmounts, TheStockTotalIsNotRounded) {
  EXPECT_EQ(StockTotalText("5", "3", true), "8");
  EXPECT_EQ(StockTotalText("2", "5", false), "-3");
  EXPECT_EQ(StockTotalText("7,5", "0", true), "7,5");
  EXPECT_FALSE(StockTotalText("x", "1", true).has_value());
}

class ComputationsTest : public WarehouseWindowTest {};

// Each button reads its inputs as they stand in the card and writes its own result: 10,00 plus 22
// % is 12,20, and 100,00 / 1,22 is 81,97.
TEST_F(ComputationsTest, TheButtonsWriteTheirFieldAndLeaveTheOthers) {
  set("txtPrezzo", "10,00");
  set("txtPercIva", "22,00");
  click("btnCalcola");
  EXPECT_EQ(text("txtPrezzo_con_Iva"), "12,20");
  EXPECT_EQ(text("txtPrezzo"), "10,00");

  set("txtPrezzo_con_Iva", "100,00");
  click("btnScorpora");
  EXPECT_EQ(text("txtPrezzo"), "81,97");
  EXPECT_EQ(text("txtPrezzo_con_Iva"), "100,00");

  set("txtPrezzo_con_Iva", "");
  // An empty price with VAT counts as zero and is itself rewritten as "0,00", so here the button
  // touches its input too.
  click("btnScorpora");
  EXPECT_EQ(text("txtPrezzo"), "0,00");
  EXPECT_EQ(text("txtPrezzo_con_Iva"), "0,00");

  set("txtCosto", "1,2345");
  set("txtGiacenza", "-3");
  // 1,2345 x -3 = -3,7035, written as "-3,70"; a negative stock gives a negative value without a
  // message.
  click("btnValore");
  EXPECT_EQ(text("txtValore"), "-3,70");
  EXPECT_TRUE(desktop.messages.isEmpty());
}

// Two commas make "2,2,2" no number. Both VAT buttons then warn and reset the same three fields,
// the valid ones included, while "Calcola valore" resets its own three in silence.
TEST_F(ComputationsTest, AFieldThatIsNotANumberResetsTheFieldsOfItsComputation) {
  const struct {
    const char* button;
    const char* message;
  } cases[] = {
      {"btnCalcola",
       "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA "
       "prima di premere il pulsante Calcola."},
      {"btnScorpora",
       "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e "
       "l'aliquota IVA prima di premere il pulsante Scorpora."},
  };
  for (const auto& c : cases) {
    desktop.messages.clear();
    set("txtPrezzo", "10,00");
    set("txtPrezzo_con_Iva", "12,20");
    set("txtPercIva", "2,2,2");
    // Focus starts on a field outside the computation, so the focus checked at the end can only
    // come from the button's own handling.
    edit("txtCodice")->setFocus();
    click(c.button);
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
    EXPECT_EQ(desktop.messages[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(text("txtPrezzo"), "0,00");
    // The rate goes back to empty while the two amounts go back to "0,00".
    EXPECT_EQ(text("txtPercIva"), "");
    EXPECT_EQ(text("txtPrezzo_con_Iva"), "0,00");
    EXPECT_EQ(focusedName(), "txtPrezzo_con_Iva");
  }

  desktop.messages.clear();
  set("txtCosto", "2,50");
  set("txtGiacenza", "1,2,3");
  set("txtValore", "7,00");
  edit("txtCodice")->setFocus();
  click("btnValore");
  // Unlike the two VAT buttons, this one shows no message when the stock is no number; the cost,
  // the stock and the value are reset all the same.
  EXPECT_TRUE(desktop.messages.isEmpty());
  EXPECT_EQ(text("txtCosto"), "0,00");
  EXPECT_EQ(text("txtGiacenza"), "0");
  EXPECT_EQ(text("txtValore"), "0,00");
}

class StockDialogTest : public WarehouseWindowTest {
 protected:
  // Opens the dialog with `button` on the editor's stock; `act` runs while it is shown.
  void openWith(const char* button, const QString& stock,
                const std::function<void(TfrmGiacenza&)>& act) {
    set("txtGiacenza", stock);
    // The act has to be installed before the click, because the click does not return until the
    // modal dialog has closed.
    WhileShown<TfrmGiacenza>(desktop, act);
    click(button);
    // Without this the act would stay in place and run for the next modal dialog too.
    desktop.onModal = nullptr;
  }
};

// Three ways out of the dialog: "Chiudi" leaves the editor's stock alone even after a total was
// shown, "Aggiorna" computes and writes the total, and a quantity that is no number ends as a
// stock of 0.
TEST_F(StockDialogTest, AddAndSubtractWriteTheFreshTotalIntoTheEditor) {
  openWith("btnAggiungi", "5", [](TfrmGiacenza& d) {
    SaveLook(&d, "giacenza");
    // Only the two quantities have titles; the crimson total stands without one.
    QStringList titles;
    for (const QLabel* label : d.findChildren<QLabel*>())
      if (label->isVisible() && !label->text().isEmpty()) titles << label->objectName();
    EXPECT_EQ(titles, (QStringList{"lblGiacenza", "lblAggiunta"}));
    EXPECT_EQ(d.lblAggiunta->text(), "Quantità da aggiungere:");
    EXPECT_EQ(d.txtGiacenza->text(), "5");
    // Before anything is added the total equals the stock, and the quantity starts at 0.
    EXPECT_EQ(d.txtTotale->text(), "5");
    EXPECT_EQ(d.txtAggiunta->text(), "0");
    d.txtAggiunta->setText("3");
    Press(d, "btnTotale");
    EXPECT_EQ(d.txtTotale->text(), "8");
    Press(d, "btnChiudi");
  });
  // The dialog showed 8, but it was closed and not applied, so the editor still has 5.
  EXPECT_EQ(text("txtGiacenza"), "5");

  // Without "Calcola totale" the total is computed afresh by the apply.
  openWith("btnSottrai", " 2 ", [](TfrmGiacenza& d) {
    EXPECT_EQ(d.lblAggiunta->text(), "Quantità da sottrarre:");
    d.txtAggiunta->setText("5");
    Press(d, "btnAggiorna");
  });
  // The stock " 2 " is read without its blanks, and 2 - 5 = -3 is written back with its sign.
  EXPECT_EQ(text("txtGiacenza"), "-3");

  // An empty stock opens as 0, and the "x" must leave neither itself nor an empty field in the
  // editor.
  openWith("btnAggiungi", "", [](TfrmGiacenza& d) {
    EXPECT_EQ(d.txtGiacenza->text(), "0");
    d.txtAggiunta->setText("x");
    Press(d, "btnAggiorna");
  });
  EXPECT_EQ(text("txtGiacenza"), "0");
}

TEST_F(StockDialogTest, QuantityFieldsTakeDigitsUpToSixteenAndLeaveWholeNumbers) {
  openWith("btnAggiungi", "-3", [](TfrmGiacenza& d) {
    d.txtGiacenza->setFocus();
    // setText bypasses the key filter, so the leading zeros get in and the rule that runs on
    // leaving the field has something to remove: "007" becomes "7".
    d.txtGiacenza->setText("007");
    QTest::keyClick(d.txtGiacenza, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.txtAggiunta);
    EXPECT_EQ(d.txtGiacenza->text(), "7");

    d.txtAggiunta->setText("");
    // Real key presses go through the filter, which drops the letter and the comma and leaves
    // "12".
    QTest::keyClicks(d.txtAggiunta, "1a2,");
    EXPECT_EQ(d.txtAggiunta->text(), "12");
    d.txtAggiunta->setText(QString(16, u'9'));
    // The field already has its sixteen digits, and one more key starts it afresh with that digit;
    // the other quantity keeps its 7.
    QTest::keyClick(d.txtAggiunta, Qt::Key_4);
    EXPECT_EQ(d.txtAggiunta->text(), "4");
    EXPECT_EQ(d.txtGiacenza->text(), "7");
    d.txtAggiunta->setText("");
    QTest::keyClick(d.txtAggiunta, Qt::Key_Return);
    EXPECT_EQ(d.txtAggiunta->text(), "0");

    // Tab walks the dialog as it reads, the result included, "Applica e chiudi" before "Annulla".
    d.txtGiacenza->setFocus();
    for (const char* next : {"txtAggiunta", "btnTotale", "txtTotale", "btnAggiorna", "btnChiudi"}) {
      // The key goes to whichever widget has the focus, so each step continues from where the last
      // Tab landed, starting at txtGiacenza.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      // An ASSERT inside the lambda returns from the lambda only, so the rest of the act is
      // skipped but the test itself goes on.
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    }
    Press(d, "btnChiudi");
  });
}

// The dialog is opened twice on the same card, first cancelled and then applied, so the second
// opening also starts from the untouched texts.
TEST_F(StockDialogTest, TheExtraDataDialogFillsTheFourHiddenLabelsOnlyWhenApplied) {
  const char* const labels[] = {"memConsumo", "memAderenza", "memRumore", "memOnde"};
  // Every label gets a different text, so a field filled from the wrong label would show up.
  for (const char* l : labels) set(l, QStringLiteral("prima ") + l);

  WhileShown<TfrmDatiPneumatici>(desktop, [](TfrmDatiPneumatici& d) {
    SaveLook(&d, "dati_pneumatici");
    EXPECT_EQ(d.txtConsumo->text(), "prima memConsumo");
    EXPECT_EQ(d.txtOnde->text(), "prima memOnde");
    d.txtConsumo->setText("altro");
    Press(d, "btnAnnulla");
  });
  click("btnPneumatici");
  EXPECT_EQ(text("memConsumo"), "prima memConsumo");

  WhileShown<TfrmDatiPneumatici>(desktop, [](TfrmDatiPneumatici& d) {
    d.txtConsumo->setText("  12 cm ");
    d.txtAderenza->clear();
    d.txtRumore->clear();
    d.txtOnde->setText("12/2027");
    Press(d, "btnApplica");
  });
  click("btnPneumatici");
  // Applied texts are trimmed, "  12 cm " to "12 cm", and a cleared field empties its label
  // instead of keeping the old text.
  EXPECT_EQ(text("memConsumo"), "12 cm");
  EXPECT_EQ(text("memAderenza"), "");
  EXPECT_EQ(text("memRumore"), "");
  EXPECT_EQ(text("memOnde"), "12/2027");
  // Applying changes only the card in the editor; the archive is not even created by it.
  EXPECT_FALSE(QFile::exists(archivePath()));
}

}  // namespace
