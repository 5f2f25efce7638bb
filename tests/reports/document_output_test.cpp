// The shared fill of every printed document: a small table over a small window, its label and
// trim rules, a missing component or window, the logo box, and the endings' failure words.
#include "common/ui/document_output.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QLineEdit>

#include "common/report.h"
#include "common/report_documents.h"
#include "common/ui/firm_logo.h"
#include "common/ui/report_output.h"
#include "report_test_support.h"
#include "support/fake_desktop.h"
#include "support/files.h"
#include "support/print.h"

namespace {

// A window with three input fields, whose object name "frmPiccolo" is the one kSmall asks for. The
// tests never pass it to FillDocument: it is found by that name while it exists, so creating or
// leaving out a SmallEditor decides which path is tested.
class SmallEditor : public ModuleWindow {
 public:
  SmallEditor() : ModuleWindow(QStringLiteral("frmPiccolo"), QStringLiteral("Piccolo")) {
    for (const char* name : {"txtNumero", "txtData", "txtCodFisc"}) {
      // The window as parent makes the field reachable through findChild and deletes it together
      // with the window.
      auto* edit = new QLineEdit(this);
      edit->setObjectName(QString::fromUtf8(name));
    }
  }
  void set(const char* name, const QString& text) {
    // The name must be one of the three created above, since the result of findChild is used
    // without a check.
    findChild<QLineEdit*>(QString::fromUtf8(name))->setText(text);
  }
};

// Over the common card's template: its title, first rows, logo and footer.
const DocumentOutput kSmall{
    .templateFile = "scheda_informativa",
    .window = "frmPiccolo",
    .fills =
        {
            {"txtTitolo", {Fixed("Documento n. "), Named("txtNumero")}},
            {"txtCampo01", {Named("txtData"), Fixed("  -  "), Named("txtNumero")}},
            {"txtCampo02", {Fixed("C.F. "), Named("txtCodFisc")}, "txtCodFisc"},
            {"txtCampo03", {Fixed("Altro: "), Named("txtNessuno")}},
            {"txtCampo04", {}, nullptr, [](const QWidget* w) { return w->objectName(); }},
            PrintedAtFill(),
        },
    .logoBox = "imgLogo",
    .pdfFile = "Piccolo.pdf",
    .pdfInfo = kRecordCardPdfInfo,
    .printFailure = "Stampa non riuscita.",
};

// Gives a marker text for a box the report does not have, so that a missing box is not mistaken
// for an empty one.
QString Box(Report& report, const char* name) {
  ReportObject* o = report.findObject(QString::fromUtf8(name));
  return o ? o->text() : QStringLiteral("<nessuno>");
}

class DocumentOutputTest : public ::testing::Test {
 protected:
  FakeDesktop desktop;
  TempProgramFolder folder;
  // Holds the time still, so the printed moment can be compared with kTimestamp.
  FixedClock clock;
};

TEST_F(DocumentOutputTest, LabelsStayAndComponentsAreTrimmed) {
  SmallEditor editor;
  // Blanks around a component's value go, while those inside a fixed label stay: " 01/02/2024 "
  // and "  12 " give "01/02/2024  -  12".
  const struct {
    const char* numero;
    const char* data;
    const char* codFisc;
    const char* title;
    const char* row1;
    const char* row2;
  } cases[] = {
      {"  12 ", " 01/02/2024 ", " rss ", "Documento n. 12", "01/02/2024  -  12", "C.F. rss"},
      // An empty value keeps the labels around it; the rule on the fiscal code drops its label.
      {"", "", "   ", "Documento n. ", "  -  ", ""},
  };
  for (const auto& c : cases) {
    editor.set("txtNumero", QString::fromUtf8(c.numero));
    editor.set("txtData", QString::fromUtf8(c.data));
    editor.set("txtCodFisc", QString::fromUtf8(c.codFisc));
    // Each case fills a new report, so a text from the case before cannot make this one pass.
    Report report = FillDocument(kSmall);
    ASSERT_TRUE(report.isValid());
    EXPECT_EQ(Box(report, "txtTitolo"), QString::fromUtf8(c.title));
    EXPECT_EQ(Box(report, "txtCampo01"), QString::fromUtf8(c.row1));
    EXPECT_EQ(Box(report, "txtCampo02"), QString::fromUtf8(c.row2));
    // The window has no txtNessuno; its part counts as empty and the label is still printed.
    EXPECT_EQ(Box(report, "txtCampo03"), QStringLiteral("Altro: ")) << "a missing component";
    EXPECT_EQ(Box(report, "txtCampo04"), QStringLiteral("frmPiccolo")) << "a computed value";
    EXPECT_EQ(Box(report, "txtCalce"), kTimestamp);
    EXPECT_EQ(Box(report, "txtCampo05"), QStringLiteral("Campo 5")) << "not in the table";
  }
}

TEST_F(DocumentOutputTest, WithoutItsWindowTheTemplateStaysOrIsFilledEmpty) {
  // No editor exists here, and kSmall leaves needsWindow at its default, so the boxes keep the
  // template's own texts.
  Report untouched = FillDocument(kSmall);
  EXPECT_EQ(Box(untouched, "txtTitolo"), QStringLiteral("Titolo Scheda"));

  DocumentOutput card = kSmall;
  card.needsWindow = false;
  // Index 4 counts from zero and means the txtCampo04 row; reordering the fills of kSmall requires
  // changing it.
  card.fills.erase(card.fills.begin() + 4);  // the computed value reads its window
  Report empty = FillDocument(card);
  EXPECT_EQ(Box(empty, "txtTitolo"), QStringLiteral("Documento n. "));
  // With no window the fiscal code counts as empty, so its rule drops the "C.F. " label, while the
  // title above keeps its own.
  EXPECT_EQ(Box(empty, "txtCampo02"), QString());
  EXPECT_EQ(Box(empty, "txtCalce"), kTimestamp);
}

TEST_F(DocumentOutputTest, TheLogoBoxShowsTheWindowsLogoOrKeepsTheTemplates) {
  SmallEditor editor;
  const QImage builtIn = DefaultFirmLogo();
  ASSERT_FALSE(builtIn.isNull());
  Report missing = FillDocument(kSmall, {.logo = LoadFirmLogo()});
  EXPECT_EQ(missing.findObject(QStringLiteral("imgLogo"))->picture, builtIn) << "no Logo.bmp";

  QImage firm(8, 6, QImage::Format_RGB32);
  firm.fill(Qt::red);
  ASSERT_TRUE(firm.save(folder.file("Logo.bmp"), "BMP"));
  Report present = FillDocument(kSmall, {.logo = LoadFirmLogo()});
  // The picture read back may have another pixel format than the one drawn, so it is converted
  // first and the comparison is about the pixels.
  EXPECT_EQ(present.findObject(QStringLiteral("imgLogo"))->picture.convertToFormat(firm.format()),
            firm);

  DocumentOutput own = kSmall;
  // Without a logo box the logo passed in is ignored. Logo.bmp is still in the folder, so the red
  // picture would show if it were used.
  own.logoBox = nullptr;
  const QImage templates = LoadReport(QStringLiteral("scheda_informativa"))
                               .findObject(QStringLiteral("imgLogo"))
                               ->picture;
  Report kept = FillDocument(own, {.logo = LoadFirmLogo()});
  EXPECT_EQ(kept.findObject(QStringLiteral("imgLogo"))->picture, templates);
}

TEST_F(DocumentOutputTest, EachEndingTellsItsFailureInItsOwnWords) {
  SmallEditor editor;
  editor.set("txtNumero", QStringLiteral("7"));
  // Stays set for the rest of the test, yet the PDF and the preview below still succeed, as
  // neither goes through the printer.
  desktop.printFailure = QStringLiteral("carta esaurita");
  EXPECT_FALSE(OutputDocument(kSmall, OutputEnding::Print));
  DocumentOutput plain = kSmall;
  // Without words of its own the document falls back on the general message, which includes the
  // printer's reason and is shown as an error, not a warning.
  plain.printFailure = nullptr;
  EXPECT_FALSE(OutputDocument(plain, OutputEnding::Print));
  ASSERT_EQ(desktop.messages.size(), 2);
  EXPECT_EQ(desktop.messages[0].kind, BoxKind::Warning);
  EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Stampa non riuscita."));
  EXPECT_EQ(desktop.messages[1].kind, BoxKind::Error);
  EXPECT_EQ(desktop.messages[1].text, PrintFailureMessage(QStringLiteral("carta esaurita")));

  desktop.messages.clear();
  desktop.answers = {BoxAnswer::No};
  // Starts as true, so finding false afterwards proves that OutputDocument set it. The return
  // value tells whether the PDF was made, and stays true when the user declines to open it.
  bool opened = true;
  EXPECT_TRUE(OutputDocument(kSmall, OutputEnding::Pdf, {}, &opened));
  EXPECT_FALSE(opened);
  EXPECT_TRUE(QFileInfo::exists(folder.file("Piccolo.pdf")));
  ASSERT_EQ(desktop.messages.size(), 1);
  EXPECT_EQ(desktop.messages[0].text, kCardPdfDoneQuestion);

  EXPECT_TRUE(OutputDocument(kSmall, OutputEnding::Preview));
  ASSERT_EQ(desktop.previewed.size(), 1);
  EXPECT_EQ(desktop.previewed[0].lines(QStringLiteral("txtTitolo")),
            QStringList{QStringLiteral("Documento n. 7")});
}

}  // namespace
