#include "planner/frm_menu_camere.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/program_folder.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/message_box.h"
#include "common/ui/dialogs/help.h"

namespace {
const QString kBoard = QStringLiteral("frmPlanning");
}  // namespace

TfrmMenuCamere::TfrmMenuCamere()
    : SubMenuFrame(QStringLiteral("frmMenuCamere"),
                   QStringLiteral(" Movira 4.0 - Planner Prenotazioni"),
                   {{QStringLiteral("planning"), kBoard}}) {
  QWidget* panel = panContainer();
  MakePicture(panel, QStringLiteral("icoLetto"), PicturePath(QStringLiteral("sub_planner")), 60, 20,
              88, 80);
  MakePicture(panel, QStringLiteral("icoTitolo"), PicturePath(QStringLiteral("sub_titolo_planner")),
              250, 44, 600, 50);
  QLabel* info = MakeText(
      panel, QStringLiteral("lblInformazioni"),
      QStringLiteral("Selezionare un anno solare e un veicolo e premere il pulsante Apri."),
      QStringLiteral("Verdana"), 12, false, 26, 130);
  info->setStyleSheet(QStringLiteral("color: yellow"));
  MakeText(panel, QStringLiteral("titAnno"), QStringLiteral("Anno:"), QStringLiteral("Verdana"), 14,
           false, 370, 174);

  const YearField year =
      AddYearField(QStringLiteral("txtAnnoFatture"), QStringLiteral("btnApriFatture"), 422, 170);
  txtAnnoFatture_ = year.field;
  connect(year.open, &QPushButton::clicked, this, &TfrmMenuCamere::btnApriFattureClick);

  lstRecords_ = new QListWidget(panel);
  lstRecords_->setObjectName(QStringLiteral("lstRecords"));
  lstRecords_->setFont(DesignFont(QStringLiteral("Courier New"), 12));
  lstRecords_->setGeometry(32, 232, 929, 337);

  for (const char* name : {"lblVeicolo", "lblMarca", "lblModello", "lblTarga"}) {
    const QString word = QString::fromLatin1(name + 3).toLower();
    vehicle_.append(MakeHiddenLabel(panel, QString::fromLatin1(name), word));
  }
  lblFile_ = MakeHiddenLabel(panel, QStringLiteral("lblFile"), QStringLiteral("lblFile"));
}

void TfrmMenuCamere::FormShow() {
  // Each showing starts with no vehicle chosen and the current year.
  for (QLabel* label : vehicle_) label->clear();
  txtAnnoFatture_->setText(CurrentYearText());
  SubMenuFrame::FormShow();
  txtAnnoFatture_->setFocus();
}

void TfrmMenuCamere::btnApriFattureClick() {
  if (!AcceptYear(txtAnnoFatture_)) return;
  if (lstRecords_->count() == 0) {
    WarningBox(QStringLiteral(
        "Attenzione: l'elenco dei veicoli non contiene nessuna voce.\n\r\n\r"
        "Per poter utilizzare il planner delle prenotazioni è necessario registrare almeno un "
        "veicolo nel parco automezzi."));
    return;
  }
  if (lstRecords_->selectedItems().isEmpty()) {
    WarningBox(QStringLiteral(
        "Attenzione: selezionare un veicolo dall'elenco prima di premere il pulsante Apri."));
    return;
  }

  const QString year = Trim(txtAnnoFatture_->text());
  const QString plate = Trim(vehicle_[3]->text());
  lblFile_->setText(ProgramFolder() + QStringLiteral("Prenotazioni veicolo targa ") + plate +
                    QStringLiteral(" anno ") + year + QStringLiteral(".pln"));
  if (QWidget* board = FindModuleWindow(kBoard))
    board->setWindowTitle(QStringLiteral(" Movira 4.0 - Planner prenotazioni anno ") + year);
  setRouteTag(QStringLiteral("planning"));
  close();
}

void TfrmMenuCamere::imgGuidaClick() { ShowHelp(this, HelpTopics::Planner); }
