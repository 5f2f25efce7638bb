// The customer editor's commands that open other windows: each opens the right one, owned
// by the editor, with what the editor holds.
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "customers/customer_window.h"

namespace {

TEST_F(CustomerWindowTest, CodeButtonsOpenTheirChecksWithTheFieldText) {
  struct Case {
    const char* field;
    const char* value;
    const char* button;
    const char* window;
    const char* checkField;
  };
  const Case cases[] = {
      // Eleven digits in the tax-code field are a VAT number.
      {"txtCodFisc", " 00743110157 ", "btnCodFisc", "frmPartitaIva", "txtPartitaIva"},
      {"txtCodFisc", "RSSMRA80A01H501U", "btnCodFisc", "frmCodFisc", "txtCodFisc"},
      {"txtCodFisc", "", "btnCodFisc", "frmCodFisc", "txtCodFisc"},
      {"txtPartitaIva", "00743110157", "btnPartitaIva", "frmPartitaIva", "txtPartitaIva"},
      {"txtCarta", "4111111111111111", "btnCarta", "frmCarta", "txtNumero"},
      {"txtIban", "IT60X0542811101000000123456", "btnIban", "frmIban", "txtIban"},
  };
  for (const Case& c : cases) {
    desktop.modalWindows.clear();
    QString shown;
    desktop.onModal = [&](QDialog& d) {
      EXPECT_EQ(d.parentWidget(), w);
      if (auto* field = d.findChild<QLineEdit*>(c.checkField)) shown = field->text();
    };
    set(c.field, c.value);
    click(c.button);
    EXPECT_EQ(desktop.modalWindows, QStringList{c.window}) << c.button << " " << c.value;
    EXPECT_EQ(shown, QString(c.value).trimmed()) << c.button;
  }
  // The checks only report: the card is as it was.
  EXPECT_EQ(text("txtCodFisc"), "");
}

TEST_F(CustomerWindowTest, AttachmentsExportAndCardCommandsOpenTheirWindows) {
  set("lblFile01", "contratto.pdf");
  QString tag, file01;
  desktop.onModal = [&](QDialog& d) {
    if (d.objectName() != "frmAllegaCartella") return;
    tag = d.findChild<QLabel*>("lblMemory")->text();
    file01 = d.findChild<QLineEdit*>("txtFile01")->text();
  };
  click("cmdFile");
  click("cmdEsporta");
  EXPECT_EQ(desktop.modalWindows, (QStringList{"frmAllegaCartella", "frmExpClienti"}));
  EXPECT_EQ(tag, "clienti");
  EXPECT_EQ(file01, "contratto.pdf");

  fillCard("Rossi");
  click("cmdStampa");
  click("cmdAnteprima");
  EXPECT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.previewed.size(), 1);
  click("cmdPDF");
  EXPECT_TRUE(QFile::exists(folder.file("Cliente.pdf")));
}

// The room a line edit has for its text, inside its frame and margins.
int TextRoom(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  constexpr int kSideMargins = 2;  // a pixel each side, as QLineEdit paints
  return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
         kSideMargins;
}

TEST_F(CustomerWindowTest, CodesOfFixedLengthShowWholeInTheirFields) {
  // Each at its longest, in its widest characters.
  const struct {
    const char* field;
    QString value;
  } cases[] = {
      {"txtSesso", "W"},
      {"txtProvRes", "WW"},
      {"txtCapRes", "00000"},
      {"txtDataNasc", "00/00/0000"},
      {"txtProvNasc", "WW"},
      {"txtCodFisc", QString(16, 'W')},
      {"txtCarta", QString(19, '0')},
      {"txtPartitaIva", QString(11, '0')},
      {"txtIban", QString(27, 'W')},
      {"txtDataRil", "00/00/0000"},
      {"txtDataSca", "00/00/0000"},
      {"txtCodiceDest", QString(7, 'W')},
  };
  for (const auto& c : cases) {
    QWidget* field = part(c.field);
    auto* combo = qobject_cast<QComboBox*>(field);
    QLineEdit* e = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    ASSERT_NE(e, nullptr) << c.field;
    EXPECT_EQ(e->font().pixelSize(), 12) << c.field;
    EXPECT_LE(e->fontMetrics().horizontalAdvance(c.value), TextRoom(e)) << c.field;
  }
}

}  // namespace
