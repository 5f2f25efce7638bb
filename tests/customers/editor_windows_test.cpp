// The customer editor's commands that open other windows: each opens the right one, owned
// by the editor, with what the editor holds.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cstdlib>

#include "common/ui/field_style.h"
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

TEST_F(CustomerWindowTest, AFieldIsFramedAllRoundOnItsFill) {
  // The frame in the outline colour, the highlight while the field has the focus; the inside
  // in the field's own colour.
  auto* field = w->findChild<QLineEdit*>(QStringLiteral("txtNome"));
  ASSERT_TRUE(field);
  const QPalette& palette = field->palette();
  const auto check = [&](const QColor& frame) {
    const QImage image = field->grab().toImage();
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (const QPoint& at : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                             QPoint(right, bottom), QPoint(right / 2, bottom)})
      EXPECT_EQ(image.pixel(at), frame.rgb()) << at.x() << "," << at.y();
    EXPECT_EQ(image.pixel(right - 3, bottom / 2), palette.base().color().rgb());
  };
  check(FieldOutlineColour(palette));
  field->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(field->hasFocus());
  check(palette.highlight().color());
}

TEST_F(CustomerWindowTest, AFieldPaintsEveryPixelOfItsOwn) {
  // What lies behind a field is not painted first: a pixel the field left would show what was
  // there before.
  int fields = 0;
  for (QLineEdit* field : w->findChildren<QLineEdit*>()) {
    if (!field->isVisible()) continue;
    ASSERT_TRUE(field->testAttribute(Qt::WA_OpaquePaintEvent)) << qPrintable(field->objectName());
    for (const bool focused : {false, true}) {
      if (focused) field->setFocus();
      QImage image(field->size(), QImage::Format_ARGB32);
      image.fill(Qt::magenta);
      field->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
      int left = 0;
      for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col)
          left += image.pixelColor(col, row) == QColor(Qt::magenta);
      EXPECT_EQ(left, 0) << qPrintable(field->objectName()) << (focused ? " focused" : "");
    }
    ++fields;
  }
  EXPECT_GT(fields, 20);
}

// The largest difference of one colour channel between two images of one size.
int LargestDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  int largest = x.size() == y.size() ? 0 : 255;
  for (int row = 0; row < x.height() && largest < 255; ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return largest;
}

TEST_F(CustomerWindowTest, AShapeRepaintedInPartLooksAsWhenPaintedWhole) {
  // A field or a text that changes repaints only its own place of the shape behind it; the
  // border, the corners and a gradient must come out as when the shape is painted whole.
  int compared = 0;
  for (QFrame* shape : w->findChildren<QFrame*>()) {
    const QString name = shape->objectName();
    if (!name.startsWith(QLatin1String("shp")) && name != QLatin1String("panControlli")) continue;
    const QImage whole = shape->grab().toImage();
    const int width = shape->width(), height = shape->height();
    // The middle, a piece of the top and of the left border, and the places behind the
    // shape's fields and texts: as painted whole.
    QList<QRect> places = {QRect(width / 2 - 4, height / 2 - 4, 8, 8),
                           QRect(width / 2 - 10, 0, 20, 4), QRect(0, height / 2 - 3, 4, 6)};
    for (QWidget* part : shape->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (part->isVisible())
        places.push_back(
            QRect(part->mapTo(shape, QPoint(0, 0)), part->size()).adjusted(-1, -1, 1, 1) &
            shape->rect());
    for (const QRect& place : places) {
      EXPECT_EQ(shape->grab(place).toImage(), whole.copy(place))
          << qPrintable(name) << " " << place.x() << "," << place.y();
      ++compared;
    }
    // The rounded corner, and just inside it: where the smoothing meets the clip it may come
    // out a shade apart, never in another colour.
    for (const QRect& corner : {QRect(0, 0, 12, 12), QRect(2, 2, 4, 4)})
      EXPECT_LE(LargestDifference(shape->grab(corner).toImage(), whole.copy(corner)), 2)
          << qPrintable(name);
  }
  EXPECT_GT(compared, 40);
}

}  // namespace
