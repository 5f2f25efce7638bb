/*
 * Lets the user pick a year and a vehicle and opens the planner board for that pair. FormShow
 * rebuilds the list from the fleet archive at each showing, and lstRecordsClick finds the chosen
 * record again and copies four of its fields into the hidden labels of vehicle_.
 * btnApriFattureClick checks year and choice, composes the planner file's path in lblFile_, fills
 * the board's fields by their names, and closes with the route set to the board. The labels are
 * thus the only link between the choice in the list and what the board receives.
 */
#include "planner/frm_menu_camere.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "common/program_folder.h"
#include "common/result_list.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/editor_layout.h"
#include "common/ui/message_box.h"
#include "common/ui/windows.h"
#include "fleet/vehicle_record.h"
#include "planner/planner_year.h"

namespace {
// Serves both as the target of the "planning" route and as the name by which btnApriFattureClick
// finds the window, so the window that is filled is also the one that is opened.
const QString kBoard = QStringLiteral("frmPlanning");
constexpr int kRecordRole = Qt::UserRole;

// Dark blue at the top of the ground; the bands behind the year row and the list are light
// blue, those behind the title and the two pictures at the foot white.
constexpr QColor kGroundTop{0x28, 0x53, 0xA2};
// A decorative rectangle: its object name, its place within the panel and its style sheet.
struct Shape {
  const char* name;
  QRect place;
  const char* style;
};
// Listed from back to front. bkgTitle lies 4 pixels inside shpTitle on every side, so the light
// blue shows as a rim; with the two swapped, the white band would disappear.
const Shape kShapes[] = {
    {"shpContainer", {8, 8, 979, 676}, "border: 2px solid white; border-radius: 10px;"},
    {"shpBody", {16, 16, 963, 664}, "border: 1px solid #9DB8E0; border-radius: 8px;"},
    {"shpTitle", {20, 20, 953, 104}, "background: #B4D5F0; border-radius: 10px;"},
    {"bkgTitle", {24, 24, 945, 96}, "background: white; border-radius: 8px;"},
    {"shpAnnoFatture",
     {24, 152, 945, 62},
     "background: #B4D5F0; border: 1px solid white; border-radius: 8px;"},
    {"bkgBianco03",
     {24, 224, 945, 353},
     "background: #B4D5F0; border: 1px solid white; border-radius: 8px;"},
    {"bkgBianco04", {24, 598, 945, 79}, "background: white; border-radius: 8px;"},
};
// `name` becomes the object name, while `picture` is what PicturePath turns into the path of the
// image.
struct Picture {
  const char* name;
  const char* picture;
  QRect place;
};
// The white title band: a car, the title, the car keys.
const Picture kPictures[] = {
    {"icoLetto", "planner_auto", {38, 36, 139, 64}},
    {"icoTitolo", "planner_titolo", {210, 48, 588, 43}},
    {"Image1", "planner_chiavi", {822, 44, 144, 52}},
};
constexpr SubMenuCommands kCommands{
    "pulsante_guida", {40, 604, 141, 67}, "pulsante_esci", {812, 604, 140, 67}};

// A vehicle's line in the list: type, make and model, plate, seats, then the fuel whole.
const LineColumn kVehicleLine[] = {
    ListColumn("Veicolo", 20), ListText("  "),          ListColumn("Marca Modello", 30),
    ListText("  Targa: "),     ListColumn("Targa", 14), ListText("  Posti: "),
    ListColumn("Posti", 12),   ListText("  Alim. "),    ListRest("Alimentazione"),
};

// Built at the first call and then shared. FormShow writes the lines with this layout and
// lstRecordsClick looks a record up by its line with the same one, so the two must never differ.
const ListLine& VehicleLine() {
  static const ListLine line(TAutomezzoRecord, kVehicleLine);
  return line;
}

// The list and the later search for the chosen record both read this archive.
QString FleetPath() { return ProgramFolder() + QString::fromLatin1(kVehicleArchive); }

const QString kPlateRefused = QStringLiteral(
    "Attenzione: la targa del veicolo selezionato non può far parte del nome di un file "
    "(contiene \"/\" o \"\\\" oppure è \".\" o \"..\").\r\n\r\n"
    "Per poter utilizzare il planner delle prenotazioni è necessario correggere la targa nel "
    "parco automezzi.");
}  // namespace

QString PlannerVehicleLine(const char* record) { return VehicleLine()(record); }

// Only builds the controls. The year and the vehicles are filled in by FormShow, so that a vehicle
// added since the last showing appears.
TfrmMenuCamere::TfrmMenuCamere()
    : SubMenuFrame(QStringLiteral("frmMenuCamere"),
                   QStringLiteral(" Movira 4.0 - Planner Prenotazioni"),
                   {{QStringLiteral("planning"), kBoard}}, kCommands) {
  setGroundTop(kGroundTop);
  QWidget* panel = panContainer();
  // Behind everything, the first shape lowest.
  std::vector<QFrame*> shapes;
  for (const Shape& shape : kShapes)
    shapes.push_back(MakeShape(panel, QString::fromLatin1(shape.name), shape.place,
                               QString::fromLatin1(shape.style)));
  // Each lower() puts a shape beneath all its siblings, so the one lowered last ends at the
  // bottom. Going backwards through A, B, C lowers C, B and then A, which leaves A lowest and C on
  // top of B.
  for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape) (*shape)->lower();
  for (const Picture& picture : kPictures)
    MakePicture(panel, QString::fromLatin1(picture.name),
                PicturePath(QString::fromLatin1(picture.picture)), picture.place.x(),
                picture.place.y(), picture.place.width(), picture.place.height());

  QLabel* info = AddInstruction(
      QStringLiteral("lblInformazioni"),
      QStringLiteral("Selezionare un anno solare e un veicolo e premere il pulsante Apri."));
  info->setStyleSheet(QStringLiteral("color: yellow;"));
  MakeText(panel, QStringLiteral("titAnno"), QStringLiteral("Anno:"), QStringLiteral("Verdana"), 14,
           false, 370, 174);

  // Tab goes from the year to "Apri", as the window orders them.
  const YearField year = AddYearField(QStringLiteral("txtAnnoFatture"),
                                      QStringLiteral("btnApriFatture"), 422, 170, YearTab::MovesOn);
  txtAnnoFatture_ = year.field;
  connect(year.open, &QPushButton::clicked, this, &TfrmMenuCamere::btnApriFattureClick);

  // Points at "Apri" once a vehicle is chosen.
  icoMano_ = MakePicture(panel, QStringLiteral("icoMano"),
                         PicturePath(QStringLiteral("mano_sinistra")), 656, 176, 36, 19);
  icoMano_->hide();

  lstRecords_ = new QListWidget(panel);
  lstRecords_->setObjectName(QStringLiteral("lstRecords"));
  // A font of fixed pitch, since the columns of VehicleLine are measured in characters and would
  // not line up otherwise.
  lstRecords_->setFont(DesignFont(QStringLiteral("Courier New"), 12));
  lstRecords_->setGeometry(32, 232, 929, 337);
  lstRecords_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstRecords_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A line reached with the arrow keys is chosen as a click chooses it.
  connect(lstRecords_, &QListWidget::currentRowChanged, this, &TfrmMenuCamere::lstRecordsClick);
  // Needed besides currentRowChanged: a click on the line that is already current does not change
  // the row, but must still choose it.
  connect(lstRecords_, &QListWidget::itemClicked, this, &TfrmMenuCamere::lstRecordsClick);

  // The order of these names fixes the indexes of vehicle_: 0 type, 1 make, 2 model, 3 plate.
  // lstRecordsClick and btnApriFattureClick rely on it. Skipping "lbl" turns "lblTarga" into the
  // placeholder "targa", which FormShow clears.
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
  // Signals are held back so that a change of the current row during the clearing cannot run
  // lstRecordsClick and fill the labels just emptied.
  lstRecords_->blockSignals(true);
  lstRecords_->clear();
  lstRecords_->blockSignals(false);

  // The plate becomes part of the planner's file name, so vehicles with an empty "Targa" are left
  // out of the list.
  const RecordTest withoutPlate = FieldIs(TAutomezzoRecord, "Targa", QString());
  const ListResult fleet = ListRecords(FleetPath(), VehicleLine(),
                                       [&withoutPlate](const char* r) { return !withoutPlate(r); });
  lstRecords_->setUpdatesEnabled(false);
  for (const ListEntry& entry : fleet.entries) {
    auto* item = new QListWidgetItem(entry.line, lstRecords_);
    // The record's number travels with the line, so that lstRecordsClick can look for the record
    // by number and text together.
    item->setData(kRecordRole, entry.record);
  }
  lstRecords_->setUpdatesEnabled(true);
  // Every showing starts again from the current year; a year typed earlier is not kept.
  txtAnnoFatture_->setText(CurrentYearText());
  txtAnnoFatture_->setFocus();
}

void TfrmMenuCamere::lstRecordsClick() {
  const QList<QListWidgetItem*> chosen = lstRecords_->selectedItems();
  // A line can be current without being selected. It then fills the labels, but "Apri" still asks
  // for a real selection.
  QListWidgetItem* item = chosen.isEmpty() ? lstRecords_->currentItem() : chosen.front();
  if (!item) return;
  const QVariant record = item->data(kRecordRole);
  const ListEntry entry{item->text(), record.isValid() ? record.toLongLong() : -1};
  // A record that cannot be found again leaves the labels as they were.
  const std::optional<PickedRecord> picked = PickByListLine(FleetPath(), VehicleLine(), entry);
  if (!picked) return;
  // The buffer gives the raw bytes the layout of TAutomezzoRecord, so the fields can be read by
  // name.
  RecordBuffer vehicle(TAutomezzoRecord);
  vehicle.bytes() = picked->bytes;
  const char* fields[] = {"Veicolo", "Marca", "Modello", "Targa"};
  for (int i = 0; i < 4; ++i) vehicle_[i]->setText(vehicle.text(fields[i]));
  icoMano_->show();
}

// Each test returns with the window open and the route unset. The empty list is tested before the
// selection because it has no selection either, and would otherwise get the advice to pick a line
// that does not exist.
void TfrmMenuCamere::btnApriFattureClick() {
  if (!AcceptYear(txtAnnoFatture_)) return;
  if (lstRecords_->count() == 0) {
    WarningBox(
        this,
        QStringLiteral(
            "Attenzione: l'elenco dei veicoli non contiene nessuna voce.\n\r\n\r"
            "Per poter utilizzare il planner delle prenotazioni è necessario registrare almeno un "
            "veicolo nel parco automezzi."));
    return;
  }
  if (lstRecords_->selectedItems().isEmpty()) {
    WarningBox(
        this,
        QStringLiteral(
            "Attenzione: selezionare un veicolo dall'elenco prima di premere il pulsante Apri."));
    return;
  }
  // Index 3 is the plate. It is checked before PlannerFileName uses it, since a plate such as
  // "AB/12" would point into another folder.
  const QString plate = Trim(vehicle_[3]->text());
  if (!IsPlainFileName(plate)) {
    WarningBox(this, kPlateRefused);
    return;
  }

  const QString year = Trim(txtAnnoFatture_->text());
  lblFile_->setText(ProgramFolder() + PlannerFileName(plate, year));
  if (QWidget* board = FindModuleWindow(kBoard)) {
    board->setWindowTitle(QStringLiteral(" Movira 4.0 - Planner prenotazioni anno ") + year);
    if (auto* anno = OwnComponent<QLabel>(board, QStringLiteral("txtAnno"))) anno->setText(year);
    // Same order as vehicle_, so that edits[i] receives the text of vehicle_[i].
    const char* edits[] = {"txtVeicolo", "txtMarca", "txtModello", "txtTarga"};
    for (int i = 0; i < 4; ++i)
      if (auto* edit = OwnComponent<QLineEdit>(board, QString::fromLatin1(edits[i])))
        edit->setText(Trim(vehicle_[i]->text()));
  }
  // The tag must be the key given to SubMenuFrame in the constructor, and it has to be set before
  // close() for the board to follow.
  setRouteTag(QStringLiteral("planning"));
  close();
}

void TfrmMenuCamere::imgGuidaClick() { ShowHelp(this, HelpTopics::Planner); }
