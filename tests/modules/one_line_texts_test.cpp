// Texts drawn for one line stay on one line with the fonts that stand in for the designed ones
// (Verdana: DejaVu Sans; Tahoma: its condensed cut): every label of every window that does not
// wrap its words shows its whole text, and the lines the designs draw as one line, which their
// labels would wrap, take one line.
#include <QLabel>
#include <QRegularExpression>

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

}  // namespace
