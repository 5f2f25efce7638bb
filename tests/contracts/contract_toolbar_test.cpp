// The contract editor's toolbar (its order and place are checked with the other editors' bars):
// the form whole and every command within reach on a 1366 x 768 desk, each command with its own
// hint.
#include <QApplication>
#include <QFrame>
#include <QTest>

#include "contracts/contract_window.h"

namespace {

// The client area of the maximised editor on a 1366 x 768 desk, below the title bar.
constexpr QSize kDesk{1366, 749};

const char* const kToolbar[] = {
    "cmdNuovo",  "cmdImporta",   "cmdSalva",       "cmdTrova",    "cmdFile",      "cmdWord",
    "cmdStampa", "cmdDaSaldare", "cmdPrimo",       "cmdIndietro", "lblPosizione", "cmdAvanti",
    "cmdUltimo", "cmdEsporta",   "cmdNumerazione", "cmdGuida",    "cmdEsci",
};

class ContractToolbarTest : public ContractWindowTest {
 protected:
  void SetUp() override {
    ContractWindowTest::SetUp();
    editorWindow->resize(kDesk);
    QApplication::processEvents();
  }
  // Where a part stands in the window.
  QRect placeOf(const QWidget* p) const {
    return QRect(p->mapTo(editorWindow, QPoint(0, 0)), p->size());
  }
};

TEST_F(ContractToolbarTest, EverythingOnTheFormIsWithinTheWindowAndEveryCommandWithinReach) {
  const QRect window = editorWindow->rect();
  int seen = 0;
  for (QWidget* p : part("panContainer")->findChildren<QWidget*>()) {
    if (!p->isVisible()) continue;
    ++seen;
    EXPECT_TRUE(window.contains(placeOf(p))) << p->objectName().toStdString();
  }
  EXPECT_GT(seen, 100);
  // Nothing covers a command: a click on its middle lands on it.
  for (const char* name : kToolbar) {
    QWidget* item = part(name);
    EXPECT_EQ(editorWindow->childAt(placeOf(item).center()), item) << name;
  }
}

TEST_F(ContractToolbarTest, EveryCommandOfTheToolbarShowsItsHint) {
  const struct {
    const char* command;
    const char* hint;
  } hints[] = {
      {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo contratto."},
      {"cmdImporta", "Importa i dati dall'archivio annuale delle prenotazioni."},
      {"cmdSalva", "Salva o aggiorna il contratto corrente."},
      {"cmdTrova", "Trova un contratto in archivio."},
      {"cmdFile", "Allega file al contratto corrente."},
      {"cmdWord", "Esporta e stampa il contratto corrente."},
      {"cmdStampa", "Stampa il contratto corrente."},
      {"cmdDaSaldare", "Visualizza il riepilogo dei contratti da saldare."},
      {"cmdPrimo", "Visualizza il primo contratto in archivio."},
      {"cmdIndietro", "Visualizza il contratto precedente in archivio."},
      {"cmdAvanti", "Visualizza il contratto successivo in archivio."},
      {"cmdUltimo", "Visualizza l'ultimo contratto in archivio."},
      {"cmdEsporta", "Esporta i contratti in archivio in un file di Microsoft Excel."},
      {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei contratti."},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
  };
  for (const auto& h : hints) {
    hover(part(h.command));
    EXPECT_EQ(panInfo()->text(), QString::fromUtf8(h.hint)) << h.command;
    // The strip around the commands and the position are background: they empty the hint.
    for (const char* background : {"panControlli", "lblPosizione"}) {
      hover(part(h.command));
      hover(part(background));
      EXPECT_EQ(panInfo()->text(), "") << h.command << " then " << background;
    }
  }
}

}  // namespace
