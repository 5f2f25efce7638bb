// The small dialogs that stand beside a document's output windows are painted as those are: the
// blue-to-white ground, and a white sheet or title picture under the dialog's first text.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "contracts/frm_stampa_contratto_nsc.h"
#include "contracts/frm_stampa_lav.h"
#include "fines/frm_stampa_ricorso.h"
#include "quotes/frm_anteprima_prev.h"
#include "quotes/frm_crea_pdf_prev.h"
#include "quotes/frm_dati_veicolo.h"
#include "quotes/frm_stampa_prev.h"
#include "support/window_look.h"
#include "support/window_set_fixture.h"
#include "transport_docs/frm_anteprima_ddt.h"
#include "transport_docs/frm_crea_pdf_ddt.h"
#include "transport_docs/frm_dati_trasporto.h"
#include "transport_docs/frm_stampa_ddt.h"

namespace {

template <class W>
QWidget* Made(QWidget* owner) {
  return new W(owner);
}

class PaintedDialogsTest : public WindowSetTest {
 protected:
  QWidget owner;
};

// The first text of each dialog, the one at the top: a heading, or the instruction line that
// the vehicle and transport designs put there alone.
TEST_F(PaintedDialogsTest, DialogsHaveTheGroundOfTheirSiblingsAndTheirDesignedTextAtTheTop) {
  const QString instruction = QStringLiteral(
      "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le "
      "modifiche.");
  const struct {
    QWidget* (*make)(QWidget*);
    const char* first;
    QString firstText;
  } dialogs[] = {
      {&Made<TfrmStampaRicorso>, "imgStampaTitolo", "Ricorso contro multa in formato RTF"},
      {&Made<TfrmDatiVeicolo>, "lblIstruzioni", instruction},
      {&Made<TfrmDatiTrasporto>, "lblIstruzioni", instruction},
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

    auto* first = w->findChild<QLabel*>(d.first);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), d.firstText);
    // No other text stands above it or beside it at its height.
    const int firstTop = first->mapTo(w.get(), QPoint()).y();
    for (const QLabel* label : w->findChildren<QLabel*>()) {
      if (label == first || !label->isVisible() || label->text().isEmpty()) continue;
      EXPECT_GT(label->mapTo(w.get(), QPoint()).y(), firstTop)
          << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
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

TEST_F(PaintedDialogsTest, TitlePicturesAreFlatPicturesWithNothingToPress) {
  const struct {
    QWidget* (*make)(QWidget*);
    const char* picture;
  } dialogs[] = {
      {&Made<TfrmStampaRicorso>, "imgStampa"},
      {&Made<TfrmStampaContrattoNSC>, "imgEsporta01"},
      {&Made<TfrmStampaLav>, "imgLogo01"},
  };
  for (const auto& d : dialogs) {
    std::unique_ptr<QWidget> w(d.make(&owner));
    SCOPED_TRACE(d.picture);
    w->show();
    QApplication::processEvents();
    auto* picture = w->findChild<QWidget*>(d.picture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(picture->findChildren<QPushButton*>().isEmpty());
    // Square white corners and edges: no rounded frame around it.
    const QImage shown = picture->grab().toImage();
    const int right = shown.width() - 1, bottom = shown.height() - 1;
    for (const QPoint& p : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                            QPoint(right, bottom), QPoint(right / 2, 0), QPoint(0, bottom / 2)})
      EXPECT_EQ(shown.pixelColor(p), QColor(Qt::white)) << p.x() << "," << p.y();
    // The icon beside the heading, the rule under both, the explanation below the rule.
    auto* icon = picture->findChild<QLabel*>(QString::fromUtf8(d.picture) + "Icona");
    auto* heading = picture->findChild<QLabel*>(QString::fromUtf8(d.picture) + "Titolo");
    auto* text = picture->findChild<QLabel*>(QString::fromUtf8(d.picture) + "Testo");
    auto* rule = picture->findChild<QWidget*>("shpSepara");
    ASSERT_TRUE(icon && heading && text && rule);
    EXPECT_LE(icon->width(), 48);
    EXPECT_LT(icon->geometry().right(), heading->x());
    EXPECT_LT(std::max(icon->geometry().bottom(), heading->geometry().bottom()), rule->y());
    EXPECT_LT(rule->geometry().bottom(), text->y());
    // The heading in one line, whole, as large as it can be up to its designed size.
    EXPECT_FALSE(heading->wordWrap());
    EXPECT_LE(heading->fontMetrics().horizontalAdvance(heading->text()),
              heading->contentsRect().width())
        << heading->text().toStdString();
    EXPECT_LE(heading->font().pixelSize(), 14);
    EXPECT_GE(heading->font().pixelSize(), 11);
    EXPECT_TRUE(ShowsAllItsText(text));
  }
}

TEST_F(PaintedDialogsTest, OutputWindowsRuleTheirPictureBetweenWhatTheStepDoesAndHowToGoOn) {
  const QRect print(23, 30, 315, 195), preview(23, 30, 315, 191), pdf(23, 26, 317, 209);
  // Annulla at the bottom left, the action at the bottom right.
  const std::pair<QRect, QRect> small{{18, 243, 145, 28}, {200, 243, 145, 28}},
      wide{{18, 254, 137, 28}, {208, 254, 137, 28}};
  const struct {
    QWidget* (*make)(QWidget*);
    QRect picture;
    const char* heading;
    const char* action;
    std::pair<QRect, QRect> buttons;
  } windows[] = {
      {&Made<TfrmStampaPrev>, print, "Stampa preventivo", "Stampa", small},
      {&Made<TfrmAnteprimaPrev>, preview, "Anteprima di stampa", "Mostra anteprima", small},
      {&Made<TfrmCrea_PDF_Prev>, pdf, "Esporta in PDF", "Crea PDF", wide},
      {&Made<TfrmStampaDDT>, print, "Stampa DDT", "Stampa", small},
      {&Made<TfrmAnteprimaDDT>, preview, "Anteprima di stampa", "Mostra anteprima", small},
      {&Made<TfrmCrea_PDF_DDT>, pdf, "Esporta in PDF", "Crea PDF", wide},
  };
  for (const auto& x : windows) {
    std::unique_ptr<QWidget> w(x.make(&owner));
    SCOPED_TRACE(w->objectName().toStdString());
    w->show();
    QApplication::processEvents();
    auto* picture = w->findChild<QWidget*>("imgLogo02");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(ClientPlace(w.get(), picture), x.picture);
    EXPECT_TRUE(w->findChild<QWidget*>("shpSfondo")->geometry().contains(picture->geometry()));

    auto* heading = picture->findChild<QLabel*>("lblTitolo");
    auto* sentence = picture->findChild<QLabel*>("lblSpiegazione");
    auto* rule = picture->findChild<QWidget*>("shpSepara");
    auto* instruction = picture->findChild<QLabel*>("lblIstruzioni");
    ASSERT_TRUE(heading && sentence && rule && instruction);
    EXPECT_EQ(heading->text(), x.heading);
    EXPECT_TRUE(instruction->text().contains(x.action));
    // Top to bottom, none over another: heading, sentence, the rule across the picture, the
    // instruction; every text whole.
    const QRect top = ClientPlace(w.get(), heading), middle = ClientPlace(w.get(), sentence),
                line = ClientPlace(w.get(), rule), bottom = ClientPlace(w.get(), instruction);
    EXPECT_LE(top.bottom(), middle.top());
    EXPECT_LT(middle.bottom(), line.top());
    EXPECT_LT(line.bottom(), bottom.top());
    EXPECT_EQ(line.width(), x.picture.width());
    EXPECT_LE(line.height(), 4);
    EXPECT_EQ(ShownColour(w.get(), rule), QColor(0x42, 0x7A, 0xA8));
    for (QLabel* text : {sentence, instruction}) {
      EXPECT_TRUE(ShowsAllItsText(text)) << text->objectName().toStdString();
      EXPECT_TRUE(picture->rect().contains(ClientPlace(picture, text)));
    }
    // Both buttons at their places, in Verdana, with the hand cursor.
    const std::pair<const char*, QRect> buttons[] = {{"btnAnnulla", x.buttons.first},
                                                     {"btnStampa", x.buttons.second}};
    for (const auto& [name, place] : buttons) {
      auto* button = w->findChild<QPushButton*>(name);
      ASSERT_NE(button, nullptr) << name;
      EXPECT_EQ(ClientPlace(w.get(), button), place) << name;
      EXPECT_EQ(button->font().family(), "Verdana") << name;
      EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << name;
    }
    // Hidden: the logo for the document and the built-in one that stands in for it.
    for (const char* name : {"imgLogo", "imgTemp"}) {
      auto* hidden = w->findChild<QLabel*>(name);
      ASSERT_NE(hidden, nullptr) << name;
      EXPECT_FALSE(hidden->isVisible()) << name;
      EXPECT_EQ(hidden->pixmap().size(), QSize(297, 184)) << name;
    }
  }
}

}  // namespace
