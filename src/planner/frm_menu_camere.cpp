#include "planner/frm_menu_camere.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/program_folder.h"
#include "common/result_list.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/message_box.h"
#include "common/ui/windows.h"
#include "fleet/vehicle_record.h"
#include "planner/planner_year.h"

namespace {
const QString kBoard = QStringLiteral("frmPlanning");
constexpr int kRecordRole = Qt::UserRole;

// A vehicle's line in the list: type, make and model, plate, seats, then the fuel whole.
const LineColumn kVehicleLine[] = {
    ListColumn("Veicolo", 20), ListText("  "),          ListColumn("Marca Modello", 30),
    ListText("  Targa: "),     ListColumn("Targa", 14), ListText("  Posti: "),
    ListColumn("Posti", 12),   ListText("  Alim. "),    ListRest("Alimentazione"),
};

const ListLine& VehicleLine() {
  static const ListLine line(TAutomezzoRecord, kVehicleLine);
  return line;
}

QString FleetPath() { return ProgramFolder() + QString::fromLatin1(kVehicleArchive); }

const QString kPlateRefused = QStringLiteral(
    "Attenzione: la targa del veicolo selezionato non può far parte del nome di un file "
    "(contiene \"/\" o \"\\\" oppure è \".\" o \"..\").\r\n\r\n"
    "Per poter utilizzare il planner delle prenotazioni è necessario correggere la targa nel "
    "parco automezzi.");
}  // namespace

QString PlannerVehicleLine(const char* record) { return VehicleLine()(record); }

TfrmMenuCamere::TfrmMenuCamere()
    : SubMenuFrame(QStringLiteral("frmMenuCamere"),
                   QStringLiteral(" Movira 4.0 - Planner Prenotazioni"),
                   {{QStringLiteral("planning"), kBoard}}) {
  QWidget* panel = panContainer();
  MakePicture(panel, QStringLiteral("icoLetto"), PicturePath(QStringLiteral("sub_planner")), 38, 36,
              139, 64);
  AddTitleBanner(QStringLiteral("icoTitolo"), QStringLiteral("sub_titolo_planner"), {588, 43}, 48);
  AddInstruction(
      QStringLiteral("lblInformazioni"),
      QStringLiteral("Selezionare un anno solare e un veicolo e premere il pulsante Apri."));
  MakeText(panel, QStringLiteral("titAnno"), QStringLiteral("Anno:"), QStringLiteral("Verdana"), 14,
           false, 370, 174);

  const YearField year =
      AddYearField(QStringLiteral("txtAnnoFatture"), QStringLiteral("btnApriFatture"), 422, 170);
  txtAnnoFatture_ = year.field;
  connect(year.open, &QPushButton::clicked, this, &TfrmMenuCamere::btnApriFattureClick);

  icoMano_ = MakeText(panel, QStringLiteral("icoMano"), QStringLiteral(u"\u25C0"),
                      QStringLiteral("Verdana"), 16, true, 656, 173);
  icoMano_->setStyleSheet(QStringLiteral("color: yellow"));
  icoMano_->hide();

  lstRecords_ = new QListWidget(panel);
  lstRecords_->setObjectName(QStringLiteral("lstRecords"));
  lstRecords_->setFont(DesignFont(QStringLiteral("Courier New"), 12));
  lstRecords_->setGeometry(32, 232, 929, 337);
  lstRecords_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstRecords_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A line reached with the arrow keys is chosen as a click chooses it.
  connect(lstRecords_, &QListWidget::currentRowChanged, this, &TfrmMenuCamere::lstRecordsClick);
  connect(lstRecords_, &QListWidget::itemClicked, this, &TfrmMenuCamere::lstRecordsClick);

  for (const char* name : {"lblVeicolo", "lblMarca", "lblModello", "lblTarga"}) {
    const QString word = QString::fromLatin1(name + 3).toLower();
    vehicle_.append(MakeHiddenLabel(panel, QString::fromLatin1(name), word));
  }
  lblFile_ = MakeHiddenLabel(panel, QStringLiteral("lblFile"), QStringLiteral("lblFile"));
}

void TfrmMenuCamere::FormShow() {
  // Route and choice are reset before the fleet is read, so that a failed read never leaves
  // "Esci" leading to the board or "Apri" to an old vehicle.
  SubMenuFrame::FormShow();
  for (QLabel* label : vehicle_) label->clear();
  icoMano_->hide();
  lstRecords_->blockSignals(true);
  lstRecords_->clear();
  lstRecords_->blockSignals(false);

  const RecordTest withoutPlate = FieldIs(TAutomezzoRecord, "Targa", QString());
  const ListResult fleet = ListRecords(FleetPath(), VehicleLine(),
                                       [&withoutPlate](const char* r) { return !withoutPlate(r); });
  lstRecords_->setUpdatesEnabled(false);
  for (const ListEntry& entry : fleet.entries) {
    auto* item = new QListWidgetItem(entry.line, lstRecords_);
    item->setData(kRecordRole, entry.record);
  }
  lstRecords_->setUpdatesEnabled(true);
  txtAnnoFatture_->setText(CurrentYearText());
  txtAnnoFatture_->setFocus();
}

void TfrmMenuCamere::lstRecordsClick() {
  const QList<QListWidgetItem*> chosen = lstRecords_->selectedItems();
  QListWidgetItem* item = chosen.isEmpty() ? lstRecords_->currentItem() : chosen.front();
  if (!item) return;
  const QVariant record = item->data(kRecordRole);
  const ListEntry entry{item->text(), record.isValid() ? record.toLongLong() : -1};
  // A record that cannot be found again leaves the labels as they were.
  const std::optional<PickedRecord> picked = PickByListLine(FleetPath(), VehicleLine(), entry);
  if (!picked) return;
  RecordBuffer vehicle(TAutomezzoRecord);
  vehicle.bytes() = picked->bytes;
  const char* fields[] = {"Veicolo", "Marca", "Modello", "Targa"};
  for (int i = 0; i < 4; ++i) vehicle_[i]->setText(vehicle.text(fields[i]));
  icoMano_->show();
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
  const QString plate = Trim(vehicle_[3]->text());
  if (!IsPlainFileName(plate)) {
    WarningBox(kPlateRefused);
    return;
  }

  const QString year = Trim(txtAnnoFatture_->text());
  lblFile_->setText(ProgramFolder() + PlannerFileName(plate, year));
  if (QWidget* board = FindModuleWindow(kBoard)) {
    board->setWindowTitle(QStringLiteral(" Movira 4.0 - Planner prenotazioni anno ") + year);
    if (auto* anno = OwnComponent<QLabel>(board, QStringLiteral("txtAnno"))) anno->setText(year);
    const char* edits[] = {"txtVeicolo", "txtMarca", "txtModello", "txtTarga"};
    for (int i = 0; i < 4; ++i)
      if (auto* edit = OwnComponent<QLineEdit>(board, QString::fromLatin1(edits[i])))
        edit->setText(Trim(vehicle_[i]->text()));
  }
  setRouteTag(QStringLiteral("planning"));
  close();
}

void TfrmMenuCamere::imgGuidaClick() { ShowHelp(this, HelpTopics::Planner); }
