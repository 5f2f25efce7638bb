// The warehouse's VAT rates dialog and "Tessalia.ini": the fallbacks, rates that are no rate,
// the exit rule, two equal rates put back to the defaults, one rewrite of the file, and a file
// that cannot be written.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "common/ini_file.h"
#include "rates_warehouse/frm_aliquote_iva.h"
#include "support/files.h"
#include "support/result_list_driver.h"
#include "support/window_look.h"
#include "support/window_set_fixture.h"

namespace {

class VatRatesTest : public WindowSetTest {
 protected:
  QString path() const { return folder.file("Tessalia.ini"); }
  // A new IniFile for each call reads what is on the disk now, not what an earlier object may have
  // read. The keys count from 1.
  QString key(int n) const {
    return IniFile(path()).read("Aliquote IVA", QStringLiteral("Aliquota %1").arg(n));
  }
  // Opens the dialog as the sub-menu does; `act` runs while it is shown.
  void open(const std::function<void(TfrmAliquoteIva&)>& act) {
    // The owner has to outlive OpenVatRates, which returns only after the dialog has closed; the
    // act is installed before it for the same reason.
    QWidget owner;
    WhileShown<TfrmAliquoteIva>(desktop, act);
    OpenVatRates(&owner);
    desktop.onModal = nullptr;
  }
  static QStringList Shown(TfrmAliquoteIva& d) {
    return {d.txtIva01->text(), d.txtIva02->text(), d.txtIva03->text()};
  }
  // Types through real key presses so that the field's filter and length limit apply, then leaves
  // with Return, which runs the exit rule. setText would bypass the filter and the limit.
  static void Type(TfrmAliquoteIva& d, QLineEdit* field, const QString& typed) {
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    (void)d;
  }
};

// Cancelling must leave no file behind. Applying without any edit writes all three defaults,
// compared byte for byte with the key order and the CRLF line ends.
TEST_F(VatRatesTest, WithoutAFileTheDefaultsShowAndOnlyApplyCreatesIt) {
  open([](TfrmAliquoteIva& d) {
    if (qEnvironmentVariableIsSet("MOVIRA_LOOK_DIR"))
      d.grab().save(qEnvironmentVariable("MOVIRA_LOOK_DIR") + "/aliquote_iva.png");
    EXPECT_EQ(Shown(d), QStringList({"22,00", "10,00", "5,00"}));
    Press(d, "btnAnnulla");
  });
  EXPECT_FALSE(QFile::exists(path()));

  open([](TfrmAliquoteIva& d) { Press(d, "btnApplica"); });
  EXPECT_EQ(ReadFileBytes(path()),
            "[Aliquote IVA]\r\nAliquota 1=22,00\r\nAliquota 2=10,00\r\nAliquota 3=5,00\r\n");
}

TEST_F(VatRatesTest, ThePanelHoldsItsWhiteBodyBehindTheRowsAndTheNoteInOneLine) {
  open([](TfrmAliquoteIva& d) {
    auto* panel = d.findChild<QWidget*>(QStringLiteral("panContainer"));
    auto* body = panel->findChild<QWidget*>(QStringLiteral("shpCorpo"));
    ASSERT_TRUE(body);
    // The geometry is relative to the panel, so it equals the panel's rect only if the body starts
    // at 0,0 and fills it completely.
    EXPECT_EQ(body->geometry(), panel->rect());
    const QObjectList& stack = panel->children();
    for (const char* name : {"imgTitolo", "shpIva", "icoNote"}) {
      auto* part = panel->findChild<QWidget*>(QString::fromUtf8(name));
      ASSERT_TRUE(part) << name;
      // Qt paints later children over earlier ones, so each part must come after the body in the
      // list. A part that is not a direct child has index -1 and fails as well.
      EXPECT_GT(stack.indexOf(part), stack.indexOf(body)) << name;
    }
    // A point four pixels in from the top right corner, where the body itself must show through as
    // white.
    EXPECT_EQ(panel->grab().toImage().pixelColor(panel->width() - 4, 4), QColor(Qt::white));
    auto* note = panel->findChild<QLabel*>(QStringLiteral("icoNote"));
    // The text's width in the label's own font must not exceed the label, or the note would need a
    // second line.
    EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->width());
    EXPECT_TRUE(ShowsAllItsText(note));
    Press(d, "btnAnnulla");
  });
}

TEST_F(VatRatesTest, TheRatesShowNoHighlightRectangleAroundTheirBlueFrames) {
  open([](TfrmAliquoteIva& d) {
    // No frame whose name starts with "eff" may exist in this dialog, whatever it would look like.
    EXPECT_TRUE(d.findChildren<QFrame*>(QRegularExpression(QStringLiteral("^eff"))).isEmpty());
    for (QLineEdit* field : {d.txtIva01, d.txtIva02, d.txtIva03}) {
      field->setFocus();
      // Lets the focus change and its repaint happen before the picture is taken.
      QApplication::processEvents();
      ASSERT_TRUE(field->hasFocus());
      // Between the blue frame and the text: white, never a yellow ring; the band's light
      // orange around the frame.
      auto* frame = d.findChild<QWidget*>(QStringLiteral("shpIva") + field->objectName().mid(6));
      // The frame's name comes from the field's: "txtIva01" without its first six characters is
      // "01", which gives "shpIva01".
      ASSERT_TRUE(frame);
      // The parent is grabbed, not the frame, because frame->geometry() is in the parent's
      // coordinates and the points below are taken from it.
      const QImage band = frame->parentWidget()->grab().toImage();
      const QRect inside = frame->geometry().adjusted(3, 3, -3, -3);
      for (const QPoint& p : {inside.topLeft(), inside.bottomRight()})
        EXPECT_EQ(band.pixelColor(p), QColor(Qt::white)) << field->objectName().toStdString();
      // Three pixels outside the frame's corner, where a ring drawn around the frame would cover
      // the colour of the band.
      EXPECT_EQ(band.pixelColor(frame->geometry().topLeft() - QPoint(3, 3)),
                QColor(0xFC, 0xE4, 0xC4));
      EXPECT_FALSE(field->hasFrame());
    }
    Press(d, "btnAnnulla");
  });
}

// The section is written in lower case here and is still found. "0,00" and blanks give way to the
// defaults, while "7" is shown exactly as stored.
TEST_F(VatRatesTest, StoredZeroOrBlankShowsTheDefaultAndOtherTextsShowAsRead) {
  ASSERT_TRUE(WriteFileBytes(
      path(), "[aliquote iva]\r\nAliquota 1=0,00\r\nAliquota 2=  \r\nAliquota 3=7\r\n"));
  open([](TfrmAliquoteIva& d) {
    EXPECT_EQ(Shown(d), QStringList({"22,00", "10,00", "7"}));
    d.txtIva03->setFocus();
    // Return runs the exit rule even without an edit, so "7" becomes "7,00", and from the last
    // field the focus wraps round to the first.
    QTest::keyClick(d.txtIva03, Qt::Key_Return);
    EXPECT_EQ(d.txtIva03->text(), "7,00");
    EXPECT_EQ(QApplication::focusWidget(), d.txtIva01);
    Press(d, "btnAnnulla");
  });
}

// Each refused text falls back to the default of its own place: "22.00" in second place reads as
// 10,00, which shows that the point is not accepted as a decimal sign. 100 is still a rate and
// 100,01 is not, and a plain "0" is kept although "0,00" is replaced.
TEST_F(VatRatesTest, ARateThatIsNoNumberFromZeroTo100ReadsAsItsDefaultInDialogAndEditor) {
  const struct {
    const char* stored[3];
    QStringList read;
  } cases[] = {
      {{"1e308", "NaN", "-5"}, {"22,00", "10,00", "5,00"}},
      {{"250", "100,01", "inf"}, {"22,00", "10,00", "5,00"}},
      {{"-0,01", "22.00", "1E999"}, {"22,00", "10,00", "5,00"}},
      {{"0", "100", "4,5"}, {"0", "100", "4,5"}},  // the ends of the range are rates
  };
  auto* listed = component<QComboBox>("frmMagazzino", "txtPercIva");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored[0]);
    ASSERT_TRUE(IniFile(path()).write(
        "Aliquote IVA",
        {{"Aliquota 1", c.stored[0]}, {"Aliquota 2", c.stored[1]}, {"Aliquota 3", c.stored[2]}}));
    QStringList shown;
    open([&](TfrmAliquoteIva& d) {
      shown = Shown(d);
      Press(d, "btnAnnulla");
    });
    EXPECT_EQ(shown, c.read);
    // The editor fills its list when it is shown, so it has to be hidden and shown again for each
    // case to pick up the new file.
    window("frmMagazzino")->hide();
    window("frmMagazzino")->show();
    QStringList items;
    for (int i = 0; i < listed->count(); ++i) items << listed->itemText(i);
    EXPECT_EQ(items, c.read);
  }
}

// Letters are dropped while typing, so "a4b" leaves 4,00. A third decimal is rounded, 4,567 to
// 4,57, and an empty field or a lone comma counts as zero.
TEST_F(VatRatesTest, LeavingAFieldNormalisesItWithTwoDecimals) {
  open([](TfrmAliquoteIva& d) {
    const struct {
      const char* typed;
      const char* left;
    } cases[] = {{"4", "4,00"}, {"4,5", "4,50"}, {"4,567", "4,57"}, {",5", "0,50"},
                 {"", "0,00"},  {"a4b", "4,00"}, {",", "0,00"}};
    for (const auto& c : cases) {
      Type(d, d.txtIva02, QString::fromUtf8(c.typed));
      EXPECT_EQ(d.txtIva02->text(), c.left) << c.typed;
    }
    // Five characters can be typed; the rule may make the text longer.
    Type(d, d.txtIva01, "1000000");
    // Only "10000" gets in, and the exit rule adds the decimals, making eight characters. The rule
    // sets the format and does not apply the limit of 100 that holds when a stored rate is read.
    EXPECT_EQ(d.txtIva01->text(), "10000,00");
    Press(d, "btnAnnulla");
  });
}

// One equal pair is enough to replace all three rates: 22, 22 and 4 are written as 22, 10 and 5,
// so the distinct 4,00 is lost too. Two zeros count as a pair like any other.
TEST_F(VatRatesTest, TwoEqualRatesWriteTheDefaultsAndDifferentOnesAreWrittenAsTheyAre) {
  const struct {
    const char* rates[3];
    const char* written[3];
  } cases[] = {
      {{"22,00", "22,00", "4,00"}, {"22,00", "10,00", "5,00"}},
      {{"4,00", "10,00", "4,00"}, {"22,00", "10,00", "5,00"}},
      {{"0,00", "10,00", "0,00"}, {"22,00", "10,00", "5,00"}},
      {{"22,00", "10,00", "4,00"}, {"22,00", "10,00", "4,00"}},
  };
  for (const auto& c : cases) {
    open([&](TfrmAliquoteIva& d) {
      d.txtIva01->setText(c.rates[0]);
      d.txtIva02->setText(c.rates[1]);
      d.txtIva03->setText(c.rates[2]);
      Press(d, "btnApplica");
    });
    // Keys count from 1 and the array from 0, hence n - 1.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(key(n), c.written[n - 1]) << c.rates[0] << c.rates[1];
  }
}

// The new section goes after the existing lines, and the comment and the foreign section must
// survive byte for byte.
TEST_F(VatRatesTest, OtherLinesOfTheFileStayAndTheEditorListsTheNewRates) {
  ASSERT_TRUE(WriteFileBytes(path(), "; note\r\n[Altro]\r\nx=1\r\n"));
  open([](TfrmAliquoteIva& d) {
    d.txtIva03->setText("4,00");
    Press(d, "btnApplica");
  });
  EXPECT_EQ(ReadFileBytes(path()),
            "; note\r\n[Altro]\r\nx=1\r\n[Aliquote IVA]\r\nAliquota 1=22,00\r\n"
            "Aliquota 2=10,00\r\nAliquota 3=4,00\r\n");
  QWidget* editor = window("frmMagazzino");
  // Showing the editor is what makes it read the rates, so the list is checked only afterwards.
  editor->show();
  auto* rates = component<QComboBox>("frmMagazzino", "txtPercIva");
  EXPECT_EQ(rates->itemText(2), "4,00");
}

TEST_F(VatRatesTest, AFileThatCannotBeWrittenIsReportedAndTheDialogStays) {
  // A folder with the file's name makes every attempt to write the file fail, whatever rights the
  // account has.
  ASSERT_TRUE(QDir(folder.path()).mkdir("Tessalia.ini"));
  // Starts as true so that the test fails if the act never runs.
  bool closed = true;
  open([&](TfrmAliquoteIva& d) {
    Press(d, "btnApplica");
    // Read inside the act, right after the press, while the dialog would still be open.
    closed = !d.isVisible();
  });
  EXPECT_FALSE(closed);
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Error);
  EXPECT_EQ(desktop.messages[0].text,
            "Attenzione: non è stato possibile salvare le aliquote IVA nel file delle "
            "impostazioni.\r\n\r\nAccertarsi di possedere i privilegi di scrittura nella "
            "cartella di installazione del programma.");
}

}  // namespace
