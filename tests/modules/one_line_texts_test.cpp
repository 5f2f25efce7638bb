// Texts drawn for one line stay on one line with the fonts that stand in for the designed ones
// (Verdana: DejaVu Sans; Tahoma: its condensed cut): every label of every window that does not
// wrap its words shows its whole text, and the lines the designs draw as one line, which their
// labels would wrap, take one line; every tax-code field shows a whole code.
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>

#include "support/window_names.h"
#include "support/window_set_fixture.h"

namespace {

using OneLineTextsTest = WindowSetTest;

// The widest line of the label's text, as drawn.
int TextWidth(const QLabel* label) {
  int widest = 0;
  for (const QString& line : label->text().split(QLatin1Char('\n')))
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
  return widest;
}

bool IsPlainText(const QLabel* label) {
  return !label->text().isEmpty() && label->pixmap().isNull() &&
         !Qt::mightBeRichText(label->text());
}

TEST_F(OneLineTextsTest, EveryLabelThatDoesNotWrapShowsItsWholeText) {
  QStringList cut;
  int checked = 0;
  ForEveryWindow([&](QWidget* window) {
    window->show();
    QApplication::processEvents();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      // Hidden holders of values, pictures and texts that wrap are not lines.
      if (label->isHidden() || label->wordWrap() || !IsPlainText(label)) continue;
      ++checked;
      if (TextWidth(label) > label->contentsRect().width())
        cut << window->objectName() + QLatin1Char('.') + label->objectName() +
                   QStringLiteral(": ") + label->text();
    }
    window->hide();
  });
  EXPECT_GT(checked, 500);
  EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// The lines the designs draw as one line whose labels wrap their words where a text is longer.
struct OneLine {
  const char* window;
  const char* label;
};
const OneLine kOneLineTexts[] = {
    {"frmAliquoteIva", "icoNote"},
    {"frmAliquoteIva", "lblDecimali"},
    {"frmAliquoteIva", "lblEsenti"},
};

TEST_F(OneLineTextsTest, TheLinesDrawnForOneLineTakeOneLine) {
  QStringList wrapped;
  int met = 0;
  ForEveryWindow([&](QWidget* window) {
    for (const OneLine& line : kOneLineTexts) {
      if (window->objectName() != QLatin1String(line.window)) continue;
      auto* label = window->findChild<QLabel*>(QString::fromUtf8(line.label));
      ASSERT_NE(label, nullptr) << line.window << "." << line.label;
      ++met;
      if (TextWidth(label) > label->contentsRect().width())
        wrapped << window->objectName() + QLatin1Char('.') + label->objectName();
    }
  });
  EXPECT_EQ(met, int(std::size(kOneLineTexts)));
  EXPECT_TRUE(wrapped.isEmpty()) << wrapped.join(QLatin1Char('\n')).toStdString();
}

// The width a line edit gives its text: inside its frame and its text margins, less the two
// pixels it keeps clear at each end of the text.
int TextRoom(const QLineEdit* field) {
  QStyleOptionFrame option;
  option.initFrom(field);
  option.rect = field->contentsRect();
  option.lineWidth = field->hasFrame()
                         ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                         : 0;
  const QRect contents =
      field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
  return contents.marginsRemoved(field->textMargins()).width() - 2 * 2;
}

TEST_F(OneLineTextsTest, EveryTaxCodeFieldShowsAWholeCode) {
  // Sixteen characters, the widest letter wherever the code's shape has a letter.
  const QString code = QStringLiteral("MMMMMM00M00M000M");
  const QRegularExpression taxCodeField(QStringLiteral("^txtCod(ice)?Fisc"));
  QStringList narrow;
  QSet<QString> met;
  ForEveryWindow([&](QWidget* window) {
    for (const QLineEdit* field : window->findChildren<QLineEdit*>(taxCodeField)) {
      const QString name = window->objectName() + QLatin1Char('.') + field->objectName();
      met.insert(name);
      const int room = TextRoom(field), needed = field->fontMetrics().horizontalAdvance(code);
      if (room < needed) narrow << name + QStringLiteral(": %1 px for %2").arg(room).arg(needed);
    }
  });
  // Among them the document editors' issuer and customer, and the fine and maintenance
  // editors' customer, whose fields hold such a code.
  for (const char* field : {"frmPreventivi.txtCodFiscDitta", "frmPreventivi.txtCodFiscCliente",
                            "frmDDT.txtCodFiscDitta", "frmDDT.txtCodFiscCliente",
                            "frmMulte.txtCodFisc", "frmScadenzario.txtCodFisc"})
    EXPECT_TRUE(met.contains(QString::fromUtf8(field))) << field;
  EXPECT_TRUE(narrow.isEmpty()) << narrow.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
