// Every finder's criteria panel stands as its design draws it: each criterion under its title in
// its row and column, the pictures beside the rows they belong to, the instructions in their box
// where there is one, "Chiudi" at the bottom left and "Cerca" at the bottom right with the wait
// notice centred between them in dark cyan. A finder with a year of its own has its year step's
// "Chiudi" and disabled "Cerca" where the criteria panel has its own. Tab walks the criteria in
// the order of the Enter ring.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "common/ui/result_list_window.h"
#include "support/designed_windows.h"
#include "support/window_set_fixture.h"

namespace {

// One row of a panel: two criteria side by side, or one across both columns.
struct Row {
  const char* left;
  const char* right = nullptr;
};
struct RowPicture {
  const char* name;
  int firstRow;
  int lastRow;
};
struct Designed {
  const char* window;
  std::vector<Row> rows;
  std::vector<RowPicture> pictures = {};
  bool boxedInstructions = false;
};

const Designed kDesigns[] = {
    // Designed: five rows of two, with a contract, a customer and a vehicle beside them.
    {"frmTrovaContrattiNSC",
     {{"txtNumContratto", "txtData"},
      {"txtCliente", "txtCodFisc"},
      {"txtConducente", "txtTariffa"},
      {"txtMarca", "txtTarga"},
      {"txtDifetti", "txtNote"}},
     {{"icoContratto", 1, 1}, {"icoCliente", 2, 3}, {"icoVeicolo", 4, 5}}},
    // The same criteria as the contract finder, in the same rows; no pictures.
    {"frmImpContrattiNSC",
     {{"txtNumContratto", "txtData"},
      {"txtCliente", "txtCodFisc"},
      {"txtConducente", "txtTariffa"},
      {"txtMarca", "txtTarga"},
      {"txtDifetti", "txtNote"}}},
    // Designed: pairs left and right, details and notes across below them, three pictures
    // beside the fields and the instructions in a pictured box.
    {"frmTrovaScadenzario",
     {{"txtData", "txtOra"},
      {"txtConducente", "txtCodFisc"},
      {"txtManutenzione", "txtTarga"},
      {"txtMarca", "txtModello"},
      {"txtDettagli"},
      {"txtNote"}},
     {{"icoCalendario", 1, 1}, {"icoPersona", 2, 2}, {"icoManutenzione", 3, 4}},
     true},
    // The designs below give the criteria's order alone: the ring runs down the left column,
    // then down the right one, as these panels always stood.
    {"frmTrovaTariffa",
     {{"txtTariffa", "txtClasse"},
      {"txtDescrizione", "txtAlimentazione"},
      {"txtCodice", "txtPatente"},
      {"txtConteggio", "txtListino"},
      {"txtVeicolo", "txtNote"}}},
    {"frmTrovaMagazzino",
     {{"txtCodice", "txtAccessori"},
      {"txtTipologia", "txtFornitore"},
      {"txtMarca", "txtDocumento"},
      {"txtModello", "txtCollocazione"},
      {"txtDescrizione", "txtNote"}}},
    {"frmImportaMagazzinoDoc",
     {{"txtCodice", "txtAccessori"},
      {"txtTipologia", "txtFornitore"},
      {"txtMarca", "txtDocumento"},
      {"txtModello", "txtCollocazione"},
      {"txtDescrizione", "txtNote"}}},
    {"frmTrovaClienti",
     {{"txtCognome", "txtNumPat"},
      {"txtDitta", "txtConducente"},
      {"txtPartitaIva", "txtCodiceDest"},
      {"txtCodFisc", "txtQuestioni"},
      {"txtComuneRes", "txtNote"}}},
    {"frmTrovaFlotta",
     {{"txtVeicolo", "txtTelaio"},
      {"txtAlimentazione", "txtConducente"},
      {"txtMarca", "txtCodFisc"},
      {"txtModello", "txtIncidenti"},
      {"txtTarga", "txtNote"}}},
    {"frmTrovaPrenotazioni",
     {{"txtDataRit", "txtTarga"},
      {"txtDataRic", "txtCliente"},
      {"txtVeicolo", "txtCodFisc"},
      {"txtMarca", "txtSedeRit"},
      {"txtModello", "txtSedeRic"}}},
    {"frmImpPrenotazioni",
     {{"txtDataRit", "txtTarga"},
      {"txtDataRic", "txtCliente"},
      {"txtVeicolo", "txtCodFisc"},
      {"txtMarca", "txtSedeRit"},
      {"txtModello", "txtSedeRic"}}},
    {"frmTrovaMulte",
     {{"txtNumVerb", "txtCodFisc"},
      {"txtDataVerb", "txtTarga"},
      {"txtEnteVerb", "txtInfrazione"},
      {"txtAgente", "txtArticolo"},
      {"txtCliente", "txtEsito"}}},
    {"frmTrovaPreventivi",
     {{"txtNumFatt", "txtPagamento"},
      {"txtData", "txtIvaCliente"},
      {"txtCliente", "txtCodFiscCliente"},
      {"txtViaCliente", "txtRiferimenti"},
      {"txtCittaCliente", "txtNote"}}},
    {"frmTrovaDDT",
     {{"txtNumFatt", "txtPagamento"},
      {"txtData", "txtIvaCliente"},
      {"txtCliente", "txtCodFiscCliente"},
      {"txtViaCliente", "txtRiferimenti"},
      {"txtCittaCliente", "txtNote"}}},
};

const QColor kDarkCyan{0x00, 0x8B, 0x8B};

template <class C = QWidget>
C* On(QWidget* panel, const char* name) {
  C* c = panel->findChild<C*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// The next component that Tab gives the focus to.
QWidget* NextByTab(QWidget* from) {
  QWidget* w = from->nextInFocusChain();
  while (w != from && (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()))
    w = w->nextInFocusChain();
  return w;
}

bool ShowsColour(QWidget* widget, const QColor& colour) {
  const QImage shot = widget->grab().toImage();
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixelColor(x, y).rgb() == colour.rgb()) return true;
  return false;
}

// The rows and columns: each row below the one before it, its edits level with each other; the
// left column's edits flush with each other, and so the right column's; a criterion across both
// columns from the left column's left edge to the right column's right edge. Each title stands
// just above its edit, flush with it.
void ExpectRowsAndColumns(QWidget* panel, const Designed& design, QRect& leftColumn,
                          QRect& rightColumn) {
  int above = -1;
  for (std::size_t r = 0; r < design.rows.size(); ++r) {
    const Row& row = design.rows[r];
    SCOPED_TRACE("row " + std::to_string(r + 1));
    QLineEdit* left = On<QLineEdit>(panel, row.left);
    ASSERT_NE(left, nullptr);
    EXPECT_GT(left->y(), above) << row.left;
    above = left->geometry().bottom();
    if (row.right) {
      QLineEdit* right = On<QLineEdit>(panel, row.right);
      ASSERT_NE(right, nullptr);
      EXPECT_EQ(right->y(), left->y()) << row.right;
      EXPECT_GT(right->x(), left->geometry().right()) << row.right;
      leftColumn = leftColumn.isNull() ? left->geometry() : leftColumn;
      rightColumn = rightColumn.isNull() ? right->geometry() : rightColumn;
      EXPECT_EQ(left->x(), leftColumn.x()) << row.left;
      EXPECT_EQ(left->width(), leftColumn.width()) << row.left;
      EXPECT_EQ(right->x(), rightColumn.x()) << row.right;
      EXPECT_EQ(right->width(), rightColumn.width()) << row.right;
    }
  }
  ASSERT_FALSE(leftColumn.isNull()) << "no row of two";
  for (const Row& row : design.rows) {
    if (row.right) continue;
    const QRect across = On(panel, row.left)->geometry();
    EXPECT_EQ(across.left(), leftColumn.left()) << row.left;
    EXPECT_EQ(across.right(), rightColumn.right()) << row.left;
  }
  for (const Row& row : design.rows)
    for (const char* name : {row.left, row.right}) {
      if (!name) continue;
      const QRect edit = On(panel, name)->geometry();
      int titles = 0;
      for (const QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->x() == edit.x() && label->geometry().bottom() < edit.top() &&
            label->geometry().bottom() >= edit.top() - 12 && !label->text().isEmpty())
          ++titles;
      EXPECT_EQ(titles, 1) << "the title of " << name;
    }
}

using FinderCriteriaTest = WindowSetTest;

TEST_F(FinderCriteriaTest, EveryFinderLaysOutItsCriteriaPanelAsDesigned) {
  ForEveryDesignedWindow(
      kDesigns, [](QWidget* w) { return qobject_cast<FinderWindow*>(w) != nullptr; },
      [&](QWidget* w, const Designed& design) {
        auto* panel = w->findChild<QWidget*>("panAvvio", Qt::FindDirectChildrenOnly);
        ASSERT_NE(panel, nullptr);
        w->show();
        panel->show();
        QApplication::processEvents();

        // The panel holds the criteria of the table and no other.
        int criteria = 0;
        for (const Row& row : design.rows) criteria += row.right ? 2 : 1;
        EXPECT_EQ(panel->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), criteria);
        QRect leftColumn, rightColumn;
        ExpectRowsAndColumns(panel, design, leftColumn, rightColumn);

        // The pictures beside their rows, at the left of the criteria; the instructions' box.
        int pictures = 0;
        for (const QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
          if (!label->pixmap().isNull()) ++pictures;
        EXPECT_EQ(pictures, int(design.pictures.size()) + (design.boxedInstructions ? 1 : 0));
        for (const RowPicture& p : design.pictures) {
          SCOPED_TRACE(p.name);
          auto* picture = On<QLabel>(panel, p.name);
          ASSERT_NE(picture, nullptr);
          EXPECT_FALSE(picture->pixmap().isNull());
          EXPECT_LT(picture->geometry().right(), leftColumn.left());
          const Row& first = design.rows[std::size_t(p.firstRow - 1)];
          const Row& last = design.rows[std::size_t(p.lastRow - 1)];
          const int top = On(panel, first.left)->y() - 20;
          const int bottom = On(panel, last.left)->geometry().bottom();
          EXPECT_LE(std::abs(picture->geometry().center().y() - (top + bottom) / 2), 1);
          EXPECT_GE(picture->y(), top);
          EXPECT_LE(picture->geometry().bottom(), bottom);
        }
        auto* box = panel->findChild<QLabel*>("imgIstruzioni", Qt::FindDirectChildrenOnly);
        EXPECT_EQ(box != nullptr, design.boxedInstructions);
        for (const char* line : {"lblRigo04", "lblRigo05", "lblRigo06"}) {
          auto* label = On<QLabel>(panel, line);
          ASSERT_NE(label, nullptr);
          if (box) {
            EXPECT_TRUE(box->geometry().contains(label->geometry())) << line;
          }
          EXPECT_LT(label->geometry().bottom(), leftColumn.top() - 20) << line;
        }

        // "Chiudi" at the bottom left, "Cerca" at the bottom right, on one line below the criteria.
        auto* chiudi = On<QPushButton>(panel, "btnAnnulla");
        auto* cerca = On<QPushButton>(panel, "btnCerca");
        ASSERT_TRUE(chiudi && cerca);
        EXPECT_EQ(chiudi->text(), "Chiudi");
        EXPECT_EQ(cerca->text(), "Cerca");
        EXPECT_EQ(chiudi->y(), cerca->y());
        EXPECT_GE(chiudi->y(), panel->height() - 70);
        for (const QLineEdit* edit : panel->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
          EXPECT_LT(edit->geometry().bottom(), chiudi->y()) << edit->objectName().toStdString();
        EXPECT_LE(chiudi->x(), std::min(leftColumn.left(), 40));
        EXPECT_GE(cerca->geometry().right(), std::max(rightColumn.right(), panel->width() - 40));

        // The wait notice centred between the two, in dark cyan, all of it seen.
        auto* notice = On<QLabel>(panel, "lblAttendere");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(), "Ricerca schede in corso. Attendere...");
        const int between = (chiudi->geometry().right() + cerca->x()) / 2;
        EXPECT_LE(std::abs(notice->geometry().center().x() - between), 1);
        EXPECT_LE(std::abs(notice->geometry().center().y() - chiudi->geometry().center().y()), 1);
        EXPECT_TRUE(notice->alignment() & Qt::AlignHCenter);
        EXPECT_GE(notice->width(), notice->sizeHint().width());
        EXPECT_GT(notice->x(), chiudi->geometry().right());
        EXPECT_LT(notice->geometry().right(), cerca->x());
        notice->show();
        EXPECT_TRUE(ShowsColour(notice, kDarkCyan));
        notice->hide();

        // Tab goes from each criterion to the one Enter leads to.
        QApplication::setActiveWindow(w);
        QList<QLineEdit*> edits = panel->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        QWidget* at = edits.isEmpty() ? nullptr : edits.front();
        for (qsizetype i = 1; at && i < edits.size(); ++i) {
          at->setFocus();
          QTest::keyClick(at, Qt::Key_Return);
          QWidget* next = QApplication::focusWidget();
          EXPECT_EQ(NextByTab(at), next) << at->objectName().toStdString();
          at = next;
        }

        // The year step keeps the same places for its own "Chiudi" and its idle "Cerca".
        if (auto* year = w->findChild<QWidget*>("panAnno", Qt::FindDirectChildrenOnly)) {
          EXPECT_EQ(On(year, "btnClose")->geometry(), chiudi->geometry());
          EXPECT_EQ(On(year, "btnNoCerca")->geometry(), cerca->geometry());
          EXPECT_FALSE(On(year, "btnNoCerca")->isEnabled());
        }
        w->hide();
      });
}

}  // namespace
