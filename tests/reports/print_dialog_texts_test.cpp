// Qt's print dialog speaks Italian also where Qt's Italian catalogue has no text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>

#include "support/print.h"

namespace {

TEST(PrintDialogTexts, TheOptionsTheCatalogueLacksAreItalian) {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  const auto button = [&](const char* name) {
    auto* b = dialog.findChild<QAbstractButton*>(QString::fromUtf8(name));
    return b ? b->text() : QStringLiteral("<manca %1>").arg(QString::fromUtf8(name));
  };
  EXPECT_EQ(button("pagesRadioButton"), QStringLiteral("Pagine"));
  EXPECT_EQ(button("noDuplex"), QStringLiteral("Disattivata"));
  EXPECT_EQ(button("duplexLong"), QStringLiteral("Rilegatura sul lato lungo"));
  EXPECT_EQ(button("duplexShort"), QStringLiteral("Rilegatura sul lato corto"));
  auto* duplex = dialog.findChild<QGroupBox*>(QStringLiteral("duplex"));
  ASSERT_NE(duplex, nullptr);
  EXPECT_EQ(duplex->title(), QStringLiteral("Stampa fronte/retro"));
  auto* pages = dialog.findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
  ASSERT_NE(pages, nullptr);
  EXPECT_TRUE(
      pages->toolTip().startsWith(QStringLiteral("Pagine o intervalli separati da virgole")))
      << pages->toolTip().toStdString();
  // The texts the catalogue has stay the catalogue's.
  EXPECT_EQ(button("printRange"), QStringLiteral("Pagine da"));
  EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("colorMode"))->title(),
            QStringLiteral("Modalità colore"));

  // Texts of the dialog's message boxes and of the printer's properties.
  const struct {
    const char* context;
    const char* source;
    const char* italian;
  } texts[] = {
      {"QPrintDialog", "Invalid Pages Definition", "Pagine non valide"},
      {"QPrintPropertiesWidget", "Advanced", "Avanzate"},
      {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Conflitto nelle opzioni avanzate"},
      {"QPrintDialog", "Print to File (PDF)", "Stampa su file (PDF)"},
      // The same English words elsewhere are left to their own catalogue.
      {"QPrintSettingsOutputX", "Pages", "Pages"},
  };
  for (const auto& t : texts)
    EXPECT_EQ(QCoreApplication::translate(t.context, t.source), QString::fromUtf8(t.italian))
        << t.source;
}

}  // namespace
