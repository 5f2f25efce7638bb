// Tab walks each window as its design orders it, round from the first component back to it;
// what is hidden or disabled is passed by.
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <functional>
#include <vector>

#include "support/window_names.h"
#include "support/window_set_fixture.h"

namespace {

// How much of the window the design orders.
enum class Ordered {
  Everything,  // every component that takes the focus
  These,       // the components listed; where the others stand is left open
};

// What Tab meets besides the Enter ring: `component` right after `after`.
struct Besides {
  const char* after;
  const char* component;
};

struct TabDesign {
  const char* window;
  Ordered ordered;
  // From the first component on; where the design gives the Enter ring as the Tab order, the
  // ring's first field, the ring being taken from the window.
  QStringList cycle;
  bool enterRing = false;
  std::vector<Besides> besidesRing = {};
  // Brings the window to the state the cycle is for; nullptr: as it shows.
  std::function<void(QWidget&)> prepare = nullptr;
};

void Click(QWidget& window, const char* name) {
  auto* target = window.findChild<QWidget*>(QString::fromUtf8(name));
  ASSERT_NE(target, nullptr) << name;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
  QApplication::processEvents();
}

// The year step of a yearly window, passed with the year typed in.
void OpenYear(QWidget& window) {
  auto* year = window.findChild<QLineEdit*>(QStringLiteral("txtAnno"));
  ASSERT_NE(year, nullptr);
  year->setText(QStringLiteral("2026"));
  Click(window, "btnApri");
}

// The rows of a document's row page: row after row, quantity, code, description, price,
// discount and exempt box.
QStringList PageRows(int page) {
  QStringList rows;
  for (int row = 5 * page - 4; row <= 5 * page; ++row)
    for (const char* field :
         {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "chkEs"})
      rows << QString::fromUtf8(field) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
  return rows;
}

const QStringList kQuoteHeader = {
    "txtDitta",          "txtViaDitta",     "txtCapDitta",     "txtCittaDitta",  "txtProvDitta",
    "txtIvaDitta",       "txtCodFiscDitta", "txtLibero01",     "txtLibero02",    "txtCliente",
    "txtViaCliente",     "txtCapCliente",   "txtCittaCliente", "txtProvCliente", "txtIvaCliente",
    "txtCodFiscCliente", "txtRiferimenti",  "cmdDatiComputer", "txtNumFatt",     "txtData",
    "txtPagamento",      "txtBanca",        "txtIban"};
const QStringList kQuoteFoot = {"txtPercIva", "cmdCalcola", "txtNote", "chkSaldata"};

const std::vector<TabDesign>& Designs() {
  static const std::vector<TabDesign> designs = {
      // The editors whose Tab order is their Enter ring, with their check boxes.
      {"frmClienti",
       Ordered::Everything,
       {"txtCognome"},
       true,
       {{"txtQuestioni", "chkRicontatta"}}},
      {"frmFlotta", Ordered::Everything, {"txtVeicolo"}, true, {{"txtNote", "chkDisponibile"}}},
      {"frmMulte", Ordered::Everything, {"txtDitta"}, true, {{"txtFirma", "chkSospeso"}}},
      {"frmTariffario", Ordered::Everything, {"txtTariffa"}, true},
      // Contracts: the fields in the order of their table; the buttons beside them are not
      // placed.
      {"frmContrattiNSC",
       Ordered::These,
       {"txtDitta",         "txtNumContratto", "txtData",      "txtLuogo",         "txtCliente",
        "txtSesso",         "txtIndirizzoRes", "txtComuneRes", "txtProvRes",       "txtCapRes",
        "txtCodFisc",       "txtRecapito",     "txtDataNasc",  "txtComuneNasc",    "txtProvNasc",
        "txtTipoPat",       "txtNumPat",       "txtEnteRil",   "txtDataRil",       "txtDataSca",
        "chkDaSaldare",     "txtConducente",   "txtVeicolo",   "txtMarca",         "txtColore",
        "txtAlimentazione", "txtTarga",        "txtPosti",     "txtImpianti",      "txtTariffa",
        "txtConteggio",     "txtEccedenza",    "txtImporto",   "txtTotale",        "txtDataInizio",
        "txtOraInizio",     "txtSedeRit",      "txtDataFine",  "txtOraFine",       "txtSedeRic",
        "txtTotGiorni",     "txtLivello",      "txtKmParte",   "txtKmRientro",     "txtCauzione",
        "txtDifetti",       "txtPagamento",    "txtForo",      "txtAssicurazioni", "txtPrivacy",
        "txtNote"},
       false,
       {},
       OpenYear},
      // The criteria 0 to 9 in their ring, "Chiudi" 31 and "Cerca" 32.
      {"frmTrovaContrattiNSC",
       Ordered::Everything,
       {"txtNumContratto"},
       true,
       {{"txtNote", "btnAnnulla"}, {"btnAnnulla", "btnCerca"}}},
      // The finders whose designs order the criteria alone, in their ring.
      {"frmTrovaMagazzino", Ordered::These, {"txtCodice"}, true},
      {"frmImpContrattiNSC", Ordered::These, {"txtNumContratto"}, true, {}, OpenYear},
      {"frmTrovaMulte", Ordered::These, {"txtNumVerb"}, true},
      {"frmTrovaScadenzario", Ordered::These, {"txtData"}, true},
      // Tab orders 0, 1, 2, 9 and 11.
      {"frmDaSaldare",
       Ordered::Everything,
       {"txtTrova", "lstRecords", "btnStampa", "btnTrova", "btnChiudi"}},
      // Tab orders 0 to 3 and 12.
      {"frmStampaLav",
       Ordered::Everything,
       {"btnAnteprima", "btnStampa", "btnCondizioni", "btnSchedaVerifica", "btnAnnulla"}},
      {"frmStampaContrattoNSC", Ordered::Everything, {"btnAnnulla", "btnStampa"}},
      // The panel's edits 0 to 10, then the buttons under the panel.
      {"frmPrivacy",
       Ordered::Everything,
       {"txtNumContratto", "txtData", "txtDitta", "txtCliente", "txtCodFisc", "txtDataNasc",
        "txtComuneNasc", "txtProvNasc", "txtPrivacy", "txtLuogoFirma", "txtDataFirma", "btnChiudi",
        "btnStampa"}},
      // The year first, "Apri" second; the list is not placed.
      {"frmMenuCamere", Ordered::These, {"txtAnnoFatture", "btnApriFatture"}},
      {"frmPlanning", Ordered::Everything, {"txtVeicolo", "txtMarca", "txtModello", "txtTarga"}},
      {"frmGiorno", Ordered::Everything, {"txtPrenotazione", "btnChiudi", "btnAnnulla"}},
      {"frmStampaPlanning", Ordered::Everything, {"btnAnnulla", "btnStampa"}},
      {"frmAnteprimaPlanning", Ordered::Everything, {"btnAnnulla", "btnStampa"}},
      {"frmGiacenza",
       Ordered::Everything,
       {"txtGiacenza", "txtAggiunta", "btnTotale", "txtTotale", "btnAggiorna", "btnChiudi"}},
      // Maintenance: the card's entry components.
      {"frmScadenzario",
       Ordered::Everything,
       {"txtGiorno",     "txtMese",      "txtOreApp",        "txtMinutiApp", "txtAvviso",
        "txtConducente", "txtCodFisc",   "txtRecapito",      "txtVeicolo",   "txtMarca",
        "txtModello",    "txtColore",    "txtAlimentazione", "txtTarga",     "txtManutenzione",
        "txtDettagli",   "txtOfficina",  "txtCosto",         "txtContatto",  "chkDaConfermare",
        "txtNote",       "chkEffettuata"},
       false,
       {},
       OpenYear},
      // Quotes: the header, row page 1 before the VAT rate when it is the one shown, any other
      // page last.
      {"frmPreventivi", Ordered::Everything, kQuoteHeader + PageRows(1) + kQuoteFoot},
      {"frmPreventivi",
       Ordered::Everything,
       kQuoteHeader + kQuoteFoot + PageRows(2),
       false,
       {},
       [](QWidget& w) { Click(w, "imgAvanti_A"); }},
      {"frmMenuPreventivi", Ordered::These, {"txtAnnoPreventivi", "btnApriPreventivi"}},
      {"frmDatiVeicolo",
       Ordered::Everything,
       {"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione",
        "txtTarga", "btnAnnulla", "btnApplica"}},
      // The seven fields; the buttons are not placed.
      {"frmDatiTrasporto",
       Ordered::These,
       {"txtVettore", "txtDestinazione", "txtCausale", "txtAspetto", "txtOraPartenza",
        "txtOraConsegna", "txtPorto"}},
  };
  return designs;
}

QString NameOf(const QWidget* w) {
  if (!w) return QStringLiteral("(no focus)");
  return w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className())
                                   : w->objectName();
}

// The components `key` gives the focus to, from `first` until the focus comes back to it; a
// component where the key leaves the focus ends the walk.
QStringList Round(QWidget* first, Qt::Key key) {
  first->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  QWidget* at = QApplication::focusWidget();
  if (at != first) return {QStringLiteral("(the focus is at %1)").arg(NameOf(at))};
  QStringList met{NameOf(at)};
  for (int step = 0; step < 200; ++step) {
    QTest::keyClick(at, key);
    QWidget* next = QApplication::focusWidget();
    if (next == first) return met;
    met << NameOf(next);
    if (!next || next == at) return met << QStringLiteral("(the focus stays)");
    at = next;
  }
  return met << QStringLiteral("(never back)");
}

using TabOrderTest = WindowSetTest;

TEST_F(TabOrderTest, TabWalksEveryWindowInItsDesignedOrder) {
  QStringList met;
  ForEveryWindow([&](QWidget* w) {
    for (const TabDesign& design : Designs()) {
      if (w->objectName() != QString::fromUtf8(design.window)) continue;
      SCOPED_TRACE(design.window);
      met << design.window;
      w->show();
      QApplication::setActiveWindow(w);
      QApplication::processEvents();
      if (design.prepare) design.prepare(*w);
      auto* first = w->findChild<QWidget*>(design.cycle.front());
      ASSERT_NE(first, nullptr) << design.cycle.front().toStdString();
      QStringList designed = design.enterRing ? Round(first, Qt::Key_Return) : design.cycle;
      for (const Besides& b : design.besidesRing)
        designed.insert(designed.indexOf(QString::fromUtf8(b.after)) + 1,
                        QString::fromUtf8(b.component));
      QStringList walked = Round(first, Qt::Key_Tab);
      // A walk that stops short keeps its note: "(...)".
      if (design.ordered == Ordered::These)
        walked.removeIf([&](const QString& name) {
          return !designed.contains(name) && !name.startsWith(QLatin1Char('('));
        });
      EXPECT_EQ(walked.join(' ').toStdString(), designed.join(' ').toStdString());
      w->hide();
      QApplication::processEvents();
    }
  });
  for (const TabDesign& design : Designs())
    EXPECT_TRUE(met.contains(design.window)) << design.window << " never met";
}

}  // namespace
