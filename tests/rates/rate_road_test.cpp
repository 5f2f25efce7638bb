// The whole road of a rate card: from the main menu through the sub-menu into the editor, a
// card entered and saved, found again with the finder and printed, and back to the main menu.
#include <QLineEdit>

#include "common/ui/dialogs/help.h"
#include "rate_window.h"
#include "rates_warehouse/frm_trova_tariffa.h"
#include "support/window_set_fixture.h"

namespace {

// Clicks through the real windows by window and component name, as a user would, with the fake
// desktop recording modal windows, printouts and messages. The long test is one chain in which a
// step relies on the state left by the previous ones: the finder can only find the card because it
// was saved before, and the print shows what the finder loaded. set and shown work on the rate
// editor alone, while press reaches any window. The second test stays in the sub-menu and its
// links.
class RateRoadTest : public WindowSetTest {
 protected:
  void press(const QString& windowName, const QString& command) {
    QWidget* c = component<QWidget>(windowName, command);
    if (c) QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
  }
  void set(const QString& name, const QString& value) {
    // A null or other kind of component passes through both casts and nothing is set. For a combo
    // the edit text is replaced, so a value need not be among its items.
    QWidget* c = component<QWidget>("frmTariffario", name);
    if (auto* e = qobject_cast<QLineEdit*>(c))
      e->setText(value);
    else if (auto* cb = qobject_cast<QComboBox*>(c))
      cb->setEditText(value);
  }
  QString shown(const QString& name) {
    QWidget* c = component<QWidget>("frmTariffario", name);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* cb = qobject_cast<QComboBox*>(c)) return cb->currentText();
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    return {};
  }
};

TEST_F(RateRoadTest, MenuSubMenuEditorFinderAndBackToTheMainMenu) {
  window("frmAvvio")->show();
  press("frmAvvio", "imgTariffario");
  EXPECT_EQ(visibleWindows(), QStringList{"frmMenuTariffario"});
  press("frmMenuTariffario", "btnTariffario");
  ASSERT_EQ(visibleWindows(), QStringList{"frmTariffario"});
  QWidget* editor = window("frmTariffario");
  // Leaving any maximized state and fixing the size gives the same layout on each run. Pending
  // events are processed so that it is in place before press clicks the centres of components.
  editor->setWindowState(Qt::WindowNoState);
  editor->resize(1280, 800);
  QApplication::processEvents();

  const std::pair<const char*, const char*> card[] = {
      {"txtTariffa", "Giornaliera"}, {"txtDescrizione", "Noleggio auto"}, {"txtCodice", "T01"},
      {"txtListino", "Estate"},      {"txtDescList", "Auto al giorno"},   {"txtNote", "prima"}};
  for (const auto& [name, value] : card) set(name, QString::fromUtf8(value));
  press("frmTariffario", "cmdSalva");
  EXPECT_EQ(shown("lblPosizione"), "1");
  press("frmTariffario", "cmdNuovo");
  EXPECT_EQ(shown("txtCodice"), "");

  // The card was emptied just before, so the texts checked afterwards can only come from this
  // pick. A failed ASSERT leaves just the lambda, which skips the double click.
  WhileShown<TfrmTrovaTariffa>(desktop, [](TfrmTrovaTariffa& f) {
    Search(f, {{"txtCodice", "t01"}});
    ASSERT_EQ(Lines(f).size(), 1);
    DoubleClick(f, 0);
  });
  press("frmTariffario", "cmdTrova");
  desktop.onModal = nullptr;
  EXPECT_EQ(shown("lblPosizione"), "1");
  EXPECT_EQ(shown("txtNote"), "prima");
  // The card above sets no amount, so "0,00" is what an untouched amount shows after saving and
  // loading.
  EXPECT_EQ(shown("txtImporto"), "0,00");

  press("frmTariffario", "cmdStampa");
  ASSERT_EQ(desktop.printed.size(), 1);
  EXPECT_EQ(desktop.printed[0].lines("txtCampo01"), QStringList{"Giornaliera"});

  QString helpTitle;
  desktop.onModal = [&](QDialog& shown) {
    if (auto* heading = shown.findChild<QLabel*>("lblTitolo")) helpTitle = heading->text();
  };
  press("frmTariffario", "cmdGuida");
  desktop.onModal = nullptr;
  EXPECT_EQ(helpTitle, "Applicazione Tariffario Noleggi");
  EXPECT_EQ(HelpParagraphs(HelpTopics::Tariffario).size(), 6);
  EXPECT_EQ(HelpText(HelpTopics::Tariffario).size(), 2354);

  // The editor goes back to the main menu, not to the sub-menu.
  press("frmTariffario", "cmdEsci");
  EXPECT_EQ(visibleWindows(), QStringList{"frmAvvio"});
  EXPECT_EQ(desktop.modalWindows, (QStringList{"frmTrovaTariffa", "frmGuida"}));
  EXPECT_TRUE(desktop.messages.size() == 1 &&
              desktop.messages[0].text == "La scheda corrente è stata inserita in archivio.");
}

}  // namespace

namespace {

TEST_F(RateRoadTest, TheVatRateLinkOfTheSubMenuOpensTheVatRatesDialog) {
  window("frmAvvio")->show();
  press("frmAvvio", "imgTariffario");
  ASSERT_EQ(visibleWindows(), QStringList{"frmMenuTariffario"});
  for (const char* link : {"lnkWeb", "imgEmail"}) {
    SCOPED_TRACE(link);
    // The list grows with each modal window, so without clearing it the second link would be
    // compared with two entries.
    desktop.modalWindows.clear();
    press("frmMenuTariffario", link);
    EXPECT_EQ(desktop.modalWindows, QStringList{"frmAliquoteIva"});
    EXPECT_EQ(visibleWindows(), QStringList{"frmMenuTariffario"});
  }
}

}  // namespace
