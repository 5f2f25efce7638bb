// The small dialogs that stand beside a document's output windows are painted as those are: the
// blue-to-white ground, and a white sheet with a heading over the explanation and the fields.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "contracts/frm_stampa_contratto_nsc.h"
#include "fines/frm_stampa_ricorso.h"
#include "quotes/frm_dati_veicolo.h"
#include "quotes/frm_stampa_prev.h"
#include "support/window_set_fixture.h"
#include "transport_docs/frm_dati_trasporto.h"

namespace {

template <class W>
QWidget* Made(QWidget* owner) {
  return new W(owner);
}

class PaintedDialogsTest : public WindowSetTest {
 protected:
  QWidget owner;
};

TEST_F(PaintedDialogsTest, DialogsHaveTheGroundAndTheHeadedSheetOfTheirSiblings) {
  const struct {
    QWidget* (*make)(QWidget*);
    const char* heading;
    const char* headingText;
  } dialogs[] = {
      {&Made<TfrmStampaRicorso>, "imgStampaTitolo", "Ricorso contro multa in formato RTF"},
      {&Made<TfrmDatiVeicolo>, "lblTitolo", "Dati del veicolo"},
      {&Made<TfrmDatiTrasporto>, "lblTitolo", "Dati del trasporto"},
      // The siblings they are painted after.
      {&Made<TfrmStampaContrattoNSC>, "imgEsporta01Titolo", "Contratto N.S.C. in formato RTF"},
      {&Made<TfrmStampaPrev>, "lblTitolo", "Stampa preventivo"},
  };
  for (const auto& d : dialogs) {
    std::unique_ptr<QWidget> w(d.make(&owner));
    SCOPED_TRACE(w->objectName().toStdString());
    w->show();
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    const QRect client = ClientArea(w.get());
    const QColor top = shot.pixelColor(client.topLeft() + QPoint(3, 3));
    const QColor bottom = shot.pixelColor(client.bottomLeft() + QPoint(3, -3));
    EXPECT_GT(top.blue(), top.red() + 60) << top.name().toStdString();
    EXPECT_GT(bottom.lightness(), 230) << bottom.name().toStdString();

    auto* heading = w->findChild<QLabel*>(d.heading);
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->text(), d.headingText);
    // The fields stand on the white sheet.
    if (auto* sheet = w->findChild<QWidget*>("shpSfondo", Qt::FindDirectChildrenOnly)) {
      for (QWidget* field : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field)) {
          EXPECT_TRUE(sheet->geometry().contains(field->geometry()))
              << field->objectName().toStdString();
        }
      }
    }
  }
}

}  // namespace
