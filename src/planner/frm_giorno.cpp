/*
 * Edits the booking of one vehicle on one day and hands the text to the planner board. The
 * constructor places a free and a booked version of the same picture and legend on top of each
 * other, and txtPrenotazioneChange shows the one that fits the text at each change. The day is
 * held as a tag in the text of lblMemory(), which btnChiudiClick turns into a slot number for the
 * board. Only placeholders are set here for the tag, the vehicle and the date, so whoever opens
 * the dialog has to fill them in.
 */
#include "planner/frm_giorno.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>

#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "planner/frm_planning.h"

namespace {
QLabel* MakeLegend(QWidget* parent, const QString& name, const QString& text, const QString& color,
                   QRect place) {
  auto* legend = new QLabel(text, parent);
  legend->setObjectName(name);
  legend->setGeometry(place);
  legend->setAlignment(Qt::AlignCenter);
  legend->setFont(DesignFont(QStringLiteral("Verdana"), 22, true));
  legend->setStyleSheet(
      QStringLiteral("background: #2050A0; color: %1; border-radius: 12px;").arg(color));
  return legend;
}

QLabel* MakeSheet(QWidget* parent, const QString& name, bool ringed) {
  // The pixmap has the size of the label's geometry below, 71 x 72, so the picture is neither cut
  // nor surrounded by a margin.
  QPixmap sheet(71, 72);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
  p.drawRect(QRectF(4, 8, 62, 60));
  p.fillRect(QRectF(5, 9, 61, 12), QColor(0x46, 0x82, 0xB4));
  if (ringed) {
    p.setPen(QPen(Qt::red, 3));
    p.drawEllipse(QRectF(28, 34, 20, 18));
  }
  // Painting has to end before the pixmap is given to the label, since a pixmap should not be
  // copied while a painter is still active on it.
  p.end();
  auto* icon = new QLabel(parent);
  icon->setObjectName(name);
  icon->setPixmap(sheet);
  // The place is fixed because both sheets share it; exactly one of them is meant to be visible.
  icon->setGeometry(166, 234, 71, 72);
  return icon;
}

}  // namespace

TfrmGiorno::TfrmGiorno(QWidget* owner)
    : BookingDialog(owner, QStringLiteral("frmGiorno"),
                    QStringLiteral(" Prenotazione noleggio veicolo")) {
  // The bottom colour is left to its default, so the ground runs from kDialogBlue to white.
  ShapeDialog(this, 660, 425, kDialogBlue);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panContainer"));
  panel->setGeometry(12, 12, 634, 358);
  auto* shpSfondo = new QFrame(panel);
  shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
  shpSfondo->setGeometry(8, 8, 617, 342);
  shpSfondo->setStyleSheet(QStringLiteral("background: white; border: 1px solid white;"));

  // Stacking follows the order of creation: shpSfondo, then the bands, then their captions.
  // infCamera, from y 24 to 44, lies inside recCamera, from 18 to 52, and would be hidden if the
  // band were made after it.
  auto band = [panel](const QString& name, QRect place, const QString& colour) {
    auto* rect = new QFrame(panel);
    rect->setObjectName(name);
    rect->setGeometry(place);
    rect->setStyleSheet(QStringLiteral("background: %1; border: 1px solid white;").arg(colour));
  };
  band(QStringLiteral("recCamera"), {16, 18, 600, 34}, QStringLiteral("black"));
  band(QStringLiteral("recTitolo"), {16, 58, 600, 34}, QStringLiteral("#B7CFE4"));
  auto line = [panel](const QString& name, const QString& text, QRect place,
                      const QString& colour) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(DesignFont(QStringLiteral("Verdana"), 14));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    return label;
  };
  infCamera_ = line(QStringLiteral("infCamera"), QStringLiteral("Veicolo"), {23, 24, 586, 20},
                    QStringLiteral("white"));
  infGiorno_ = line(QStringLiteral("infGiorno"), QStringLiteral("Data prenotazione"),
                    {22, 64, 586, 20}, QStringLiteral("brown"));

  auto* icoIstruzioni = new QLabel(
      QStringLiteral("Per registrare una prenotazione, indicare il nome del cliente nel campo "
                     "sottostante.\nPer annullare la prenotazione, cancellare il contenuto dello "
                     "stesso campo."),
      panel);
  icoIstruzioni->setObjectName(QStringLiteral("icoIstruzioni"));
  icoIstruzioni->setGeometry(16, 106, 444, 32);
  icoIstruzioni->setFont(DesignFont(QStringLiteral("Verdana"), 10));

  // All places are relative to the panel. The field ends at x 546, the copy picture takes 554 to
  // 576 and the eraser 584 to 606, which leaves 10 pixels before the frame's edge at 616.
  addBookingField(panel, {16, 148, 600, 43}, {26, 158, 520, 22}, {554, 158}, {584, 158});

  auto* legendBox = new QFrame(panel);
  legendBox->setObjectName(QStringLiteral("Rectangle1"));
  legendBox->setGeometry(16, 210, 600, 119);
  legendBox->setStyleSheet(QStringLiteral("background: white; border: 1px solid #8EB4D3;"));
  icnLibera_ = MakeSheet(panel, QStringLiteral("icnLibera"), false);
  icnOccupata_ = MakeSheet(panel, QStringLiteral("icnOccupata"), true);
  icoLibera_ = MakeLegend(panel, QStringLiteral("icoLibera"), QStringLiteral("DISPONIBILE"),
                          QStringLiteral("#20C020"), {256, 241, 223, 59});
  icoOccupata_ = MakeLegend(panel, QStringLiteral("icoOccupata"), QStringLiteral("PRENOTATO"),
                            QStringLiteral("#FF2020"), {256, 241, 223, 59});
  // The starting state has to agree with the empty field. QLineEdit emits textChanged only for a
  // real change, so setting an empty text for a free day would not run txtPrenotazioneChange.
  icnOccupata_->hide();
  icoOccupata_->hide();

  addButtons({12, 382, 160, 30}, {487, 382, 160, 30});
  lblMemory()->setText(QStringLiteral("lblMemory"));
  lblMemory()->setGeometry(185, 391, 67, 19);
  // Connected last, because the handler uses the four labels created above.
  connect(txtPrenotazione(), &QLineEdit::textChanged, this, &TfrmGiorno::txtPrenotazioneChange);
}

void TfrmGiorno::txtPrenotazioneChange() {
  // A text made only of spaces counts as free, so the legend does not turn to "PRENOTATO" until a
  // visible character is typed.
  const bool booked = !Trim(txtPrenotazione()->text()).isEmpty();
  icoLibera_->setVisible(!booked);
  icoOccupata_->setVisible(booked);
  icnLibera_->setVisible(!booked);
  icnOccupata_->setVisible(booked);
}

// An emptied field is passed on as it is, which is how a day is freed. Without a board nothing is
// written, yet the dialog closes all the same.
void TfrmGiorno::btnChiudiClick() {
  // A tag that names no day writes nothing.
  const int slot = SlotOfTag(Trim(lblMemory()->text()));
  if (slot > 0)
    if (TfrmPlanning* board = TfrmPlanning::Board()) board->setDay(slot, txtPrenotazione()->text());
  close();
}
