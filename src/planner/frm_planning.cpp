/*
 * Shows one vehicle's year of bookings as a grid of day cells and carries the changes back to the
 * stored year. The constructor gives every slot a free picture, a booked picture and a hidden
 * label with the booking text, and setDay keeps the three in step. FormShow clears the grid,
 * copies the vehicle from the selection window and loads the year into read_ and the cells;
 * closeEvent calls storeBoard, which hands read_ and the present texts to SavePlannerChanges. An
 * empty lblPosizione_ is the shared sign that nothing may be written.
 */
#include "planner/frm_planning.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <vector>

#include "common/program_folder.h"
#include "common/text.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/field_rules.h"
#include "common/ui/message_box.h"
#include "common/ui/record_editor.h"
#include "common/ui/windows.h"
#include "planner/frm_giorno.h"
#include "planner/frm_intervallo.h"
#include "planner/frm_riep_prenotazioni.h"
#include "planner/frm_stampa_planning.h"

namespace {
// Object name of the selection window. FormShow reads the vehicle from its labels and plannerPath
// reads the file, so a rename there would leave the board with empty vehicle texts and an empty
// path.
const QString kSelection = QStringLiteral("frmMenuCamere");
const QColor kFreeGround{0xD9, 0xD2, 0xF0};
const QColor kBookedGround{0xFE, 0x05, 0x10};
const QColor kDarkBlue{0x00, 0x00, 0x8B};
// The top of the board's ground and of the gradient behind the month rows.
constexpr QColor kGroundTop{0x42, 0x7A, 0xA8};

// The day number on its ground: dark blue on lavender when free, white on red when booked.
QPixmap DayPicture(int day, bool booked) {
  // The size equals the 24 by 33 cell that the constructor gives both pictures of a day; the two
  // have to change together.
  QPixmap picture(24, 33);
  picture.fill(booked ? kBookedGround : kFreeGround);
  QPainter p(&picture);
  p.setPen(booked ? QColor(Qt::white) : kDarkBlue);
  p.setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  p.drawText(picture.rect(), Qt::AlignCenter, QString::number(day));
  return picture;
}

// A command's label in white on an orange-to-red pill.
QPixmap CommandPicture(const QString& label) {
  QPixmap picture(135, 43);
  // A new pixmap holds undefined pixels, so it is cleared first; the corners outside the pill then
  // let the white box show through.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient pill(0, 0, 0, 43);
  pill.setColorAt(0, QColor(0xFF, 0xC8, 0x00));
  pill.setColorAt(1, QColor(0xE0, 0x20, 0x10));
  p.setBrush(pill);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(1, 1, 133, 41), 20, 20);
  p.setPen(Qt::white);
  p.setFont(DesignFont(QStringLiteral("Verdana"), 15, true));
  p.drawText(picture.rect(), Qt::AlignCenter, label);
  return picture;
}

// The selector carries the object name, so the style stays on this frame and does not spread to
// child frames or labels. Without a border colour the fill is used for the border too, which makes
// the edge vanish.
QFrame* MakeRectangle(QWidget* parent, const QString& name, QRect place, const QString& fill,
                      const QString& border = QString()) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setGeometry(place);
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; }")
                           .arg(name, fill, border.isEmpty() ? fill : border));
  return frame;
}

// The keys repeat the object names of the commands, four of which come from the constructor's
// table, so a renamed command needs its key renamed as well.
const CommandHint kHints[] = {
    {"cmdIntervallo", "Prenota intervallo di tempo."},
    {"cmdRiepilogo", "Visualizza il riepilogo delle prenotazioni registrate."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa del planning corrente."},
    {"cmdStampa", "Stampa il planning corrente."},
    {"cmdGuida", "Visualizza la guida in linea."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
};
const char* const kDayHint =
    "Fai clic sul numero del giorno per inserire o cancellare una prenotazione.";
}  // namespace

// Italian changes verb, article and pronoun with the number, so one day and several days each have
// a full sentence. The days are slot numbers, as storeBoard gets them from a clashing save.
QString PlannerClashQuestion(const std::vector<int>& days) {
  const QString named = PlannerDaysText(days);
  if (days.size() == 1)
    return QStringLiteral(
               "Attenzione: mentre questo planner era aperto, un'altra postazione ha "
               "modificato la prenotazione ") +
           named +
           QStringLiteral(
               ", cambiata anche qui.\r\n\r\nSi vuole registrare quella di questo "
               "planner al posto di quella dell'altra postazione? Rispondendo No sarà "
               "mantenuta quella dell'altra postazione.");
  return QStringLiteral(
             "Attenzione: mentre questo planner era aperto, un'altra postazione ha "
             "modificato le prenotazioni ") +
         named +
         QStringLiteral(
             ", cambiate anche qui.\r\n\r\nSi vogliono registrare quelle di questo "
             "planner al posto di quelle dell'altra postazione? Rispondendo No saranno "
             "mantenute quelle dell'altra postazione.");
}

// Creation order is stacking order here: a sibling made later lies above the earlier ones. Each
// ground must therefore be made before the texts, edits and pictures that stand on it.
TfrmPlanning::TfrmPlanning() : EditorFrame("frmPlanning", " Movira 4.0 - Planner prenotazioni") {
  setGroundTop(kGroundTop);
  QWidget* panel = panContainer();
  QFrame* shpContainer = MakeRectangle(panel, QStringLiteral("shpContainer"), {8, 8, 977, 675},
                                       QStringLiteral("#C8D6E3"));
  QFrame* shpTitolo =
      MakeRectangle(panel, QStringLiteral("shpTitolo"), {16, 16, 238, 57}, QStringLiteral("white"));
  QLabel* icoTitolo = MakePicture(panel, QStringLiteral("icoTitolo"),
                                  PicturePath(QStringLiteral("planner_parola")), 34, 29, 199, 38);

  // The command bar: four pills, each on a white box of its own, then help and exit.
  struct Command {
    const char* box;
    const char* name;
    const char* label;
    int x;
    void (TfrmPlanning::*click)();
  };
  // The boxes are 150 wide and start 156 apart, which leaves gaps of 6: 260, 416, 572, 728, and
  // then 884 for the help and exit box.
  const Command commands[] = {
      {"shpIntervallo", "cmdIntervallo", "Intervallo", 260, &TfrmPlanning::cmdIntervalloClick},
      {"shpRiepilogo", "cmdRiepilogo", "Riepilogo", 416, &TfrmPlanning::cmdRiepilogoClick},
      {"shpAnteprima", "cmdAnteprima", "Anteprima", 572, &TfrmPlanning::cmdAnteprimaClick},
      {"shpStampa", "cmdStampa", "Stampa", 728, &TfrmPlanning::cmdStampaClick},
  };
  // Gathers the surfaces that have no hint of their own; BindHintReset gets them at the end, once
  // the month ground has been added.
  std::vector<QWidget*> background{this, shpContainer, shpTitolo, icoTitolo};
  for (const Command& c : commands) {
    background.push_back(MakeRectangle(panel, QString::fromLatin1(c.box), {c.x, 16, 150, 57},
                                       QStringLiteral("white")));
    auto* command = new ClickableLabel(panel, QString::fromLatin1(c.name));
    command->setPixmap(CommandPicture(QString::fromLatin1(c.label)));
    command->setGeometry(c.x + 8, 26, 135, 43);
    connect(command, &ClickableLabel::clicked, this, c.click);
  }
  background.push_back(MakeRectangle(panel, QStringLiteral("shpControlli06"), {884, 16, 93, 57},
                                     QStringLiteral("white")));
  RedrawFrameCommands(QStringLiteral("ico_guida"), QStringLiteral("ico_esci"), QSize(37, 39));
  helpCommand()->move(892, 27);
  OwnComponent<QWidget>(panel, QStringLiteral("cmdEsci"))->move(933, 27);
  // Help and exit existed before the white box was made and would lie hidden beneath it without
  // being raised.
  helpCommand()->raise();
  OwnComponent<QWidget>(panel, QStringLiteral("cmdEsci"))->raise();
  BindHelp(&TfrmPlanning::cmdGuidaClick);

  // The vehicle: four read-only edits on a white box, light blue with a sky-blue border.
  background.push_back(MakeRectangle(panel, QStringLiteral("bkgCamera"), {16, 80, 766, 56},
                                     QStringLiteral("white")));
  struct VehicleField {
    const char* title;
    const char* titleText;
    const char* edit;
    int x;
    int width;
    int capacity;
  };
  // The row order is the index order of vehicle_. FormShow's label list and the vehicle built in
  // storeBoard follow the same order, and boardText finds the edits by the names given here.
  const VehicleField fields[] = {
      {"lblCampo001", "Tipo veicolo:", "txtVeicolo", 28, 176, 50},
      {"lblCampo002", "Marca:", "txtMarca", 216, 200, 50},
      {"lblCampo003", "Modello:", "txtModello", 428, 200, 50},
      {"lblCampo004", "Targa:", "txtTarga", 640, 130, 30},
  };
  for (int i = 0; i < 4; ++i) {
    const VehicleField& f = fields[i];
    MakeText(panel, QString::fromLatin1(f.title), QString::fromLatin1(f.titleText),
             QStringLiteral("Verdana"), 11, false, f.x, 86);
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QString::fromLatin1(f.edit));
    edit->setReadOnly(true);
    edit->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
    edit->setGeometry(f.x, 104, f.width, 22);
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: #F0F8FF; border: 1px solid #87CEEB; }"));
    vehicle_[std::size_t(i)] = edit;
  }
  setTabOrder(vehicle_[0], vehicle_[1]);
  setTabOrder(vehicle_[1], vehicle_[2]);
  setTabOrder(vehicle_[2], vehicle_[3]);

  MakePicture(panel, QStringLiteral("icoAnno"), PicturePath(QStringLiteral("planner_anno")), 788,
              80, 190, 56);
  // FormShow fills the vehicle edits but not this label; boardText returns whatever year stands in
  // it.
  txtAnno_ = MakeText(panel, QStringLiteral("txtAnno"), QStringLiteral("ANNO"),
                      QStringLiteral("Verdana"), 23, true, 889, 93);
  txtAnno_->setStyleSheet(QStringLiteral("color: yellow"));
  txtAnno_->setMinimumWidth(85);

  // The month rows: a title, then one cell a day, February always with its 29th.
  QFrame* shpSezione01 = MakeRectangle(panel, QStringLiteral("shpSezione01"), {16, 144, 962, 490},
                                       QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                                      "stop:0 %1, stop:1 white)")
                                           .arg(kGroundTop.name()));
  background.push_back(shpSezione01);
  for (int m = 0; m < 12; ++m) {
    auto* title =
        new QLabel(QString::fromLatin1(kPlannerMonths[m].name).toUpper() + QLatin1Char(':'), panel);
    title->setObjectName(QStringLiteral("tit") + QString::fromLatin1(kPlannerMonths[m].word));
    // Rows are 40 apart: January starts at 152 and December at 152 + 40 * 11 = 592, ending at 625,
    // inside the ground that reaches down to 634.
    title->setGeometry(24, 152 + 40 * m, 136, 33);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(DesignFont(QStringLiteral("Verdana"), 13, true));
    title->setStyleSheet(
        QStringLiteral("background: #4682B4; color: white; border: 2px solid #FF8C00;"));
  }

  // Parent of the labels that store the booking texts. They are memory, not display, so the panel
  // stays hidden while dayText and setDay use them.
  auto* panMemGiorni = new QWidget(panel);
  panMemGiorni->setObjectName(QStringLiteral("panMemGiorni"));
  panMemGiorni->setGeometry(-944, 664, 961, 649);
  panMemGiorni->hide();

  // Each day number is drawn once per state, 62 pictures in all, and shared by the months; QPixmap
  // shares its pixels when copied, so the cells add little memory.
  std::array<QPixmap, 31> free;
  std::array<QPixmap, 31> booked;
  for (int d = 1; d <= 31; ++d) {
    free[std::size_t(d - 1)] = DayPicture(d, false);
    booked[std::size_t(d - 1)] = DayPicture(d, true);
  }
  // Owns the bytes of the picture names. The day hints built below hold bare pointers into them,
  // so this vector must outlive the hints' use.
  std::vector<QByteArray> dayNames;
  dayNames.reserve(2 * kDaySlots);
  for (int slot = 1; slot <= kDaySlots; ++slot) {
    DayCell& c = cell(slot);
    // The slot counts through the whole year, while the picture depends on the day of the month
    // alone: the first of any month takes index 0.
    const int day = DayOfSlot(slot).day;
    const QPoint at = DayCellPosition(slot);
    c.mem = new QLabel(panMemGiorni);
    c.mem->setObjectName(DayCellName("mem", slot));
    c.lib = new ClickableLabel(panel, DayCellName("lib", slot));
    c.occ = new ClickableLabel(panel, DayCellName("occ", slot));
    c.lib->setPixmap(free[std::size_t(day - 1)]);
    c.occ->setPixmap(booked[std::size_t(day - 1)]);
    // Both pictures lie on the same spot and answer with the same slot, so a click works alike on
    // a free and a booked day. The cast below holds because both were created as ClickableLabel
    // just above.
    for (QLabel* picture : {c.lib, c.occ}) {
      picture->setGeometry(at.x(), at.y(), 24, 33);
      connect(static_cast<ClickableLabel*>(picture), &ClickableLabel::clicked, this,
              [this, slot] { dayClick(slot); });
      dayNames.push_back(picture->objectName().toLatin1());
    }
    // Every day starts free; dayBooked reads exactly this flag.
    c.occ->hide();
  }

  // The status strip, the record's position and the two commands no one sees.
  MakeRectangle(panel, QStringLiteral("shpInfo"), {16, 642, 962, 32}, QStringLiteral("#3030DD"));
  panInfo_ = MakeText(panel, QStringLiteral("panInfo"),
                      QStringLiteral("Pronto per archiviare una nuova scheda..."),
                      QStringLiteral("Tahoma"), 12, false, 22, 650);
  panInfo_->setStyleSheet(QStringLiteral("color: white"));
  panInfo_->setMinimumWidth(800);
  // storeBoard tests only whether this text is blank. It starts filled, which means the board may
  // be written.
  lblPosizione_ = MakeHiddenLabel(panel, QStringLiteral("lblPosizione"), QStringLiteral("1"));
  lblPosizione_->setGeometry(840, 648, 41, 24);
  ImageButton* cmdSalva =
      AddPicture(QStringLiteral("cmdSalva"), QStringLiteral("cmd_salva"), 896, 642, 37, 39);
  ImageButton* cmdNuovo =
      AddPicture(QStringLiteral("cmdNuovo"), QStringLiteral("cmd_nuovo"), 936, 642, 37, 39);
  cmdSalva->hide();
  cmdNuovo->hide();
  connect(cmdSalva, &ImageButton::clicked, this, &TfrmPlanning::cmdSalvaClick);
  connect(cmdNuovo, &ImageButton::clicked, this, &TfrmPlanning::cmdNuovoClick);

  BindCommandHints(this, panInfo_, kHints);
  std::vector<CommandHint> dayHints;
  dayHints.reserve(dayNames.size());
  for (const QByteArray& name : dayNames) dayHints.push_back({name.constData(), kDayHint});
  BindCommandHints(this, panInfo_, dayHints);
  BindHintReset(panInfo_, background);
}

// Finds the window by the object name that the constructor hands to EditorFrame, so the two
// strings must match. Callers test the result for null.
TfrmPlanning* TfrmPlanning::Board() {
  return ModuleWindowAs<TfrmPlanning>(QStringLiteral("frmPlanning"));
}

// A slot must lie between 1 and kDaySlots: cell() uses slot - 1 as the index and does not check
// it.
QString TfrmPlanning::dayText(int slot) const { return cell(slot).mem->text(); }

// Asks for the picture's own hidden flag. isVisible() would also be false whenever the board
// itself is not on screen, and booked days would then count as free.
bool TfrmPlanning::dayBooked(int slot) const { return !cell(slot).occ->isHidden(); }

// Text and pictures change together here: a non-empty text goes with the booked picture, an empty
// one with the free picture. A text of blanks alone trims to nothing and frees the day.
void TfrmPlanning::setDay(int slot, const QString& text) {
  const QString kept = Trim(text);
  DayCell& c = cell(slot);
  c.lib->setVisible(kept.isEmpty());
  c.occ->setVisible(!kept.isEmpty());
  c.mem->setText(kept);
}

// Matches by object name, so "txtMarca" yields the second edit. An unknown name gives an empty
// string and no error; callers must spell the names as the constructor does.
QString TfrmPlanning::boardText(const char* component) const {
  const QString name = QString::fromLatin1(component);
  if (name == QLatin1String("txtAnno")) return Trim(txtAnno_->text());
  for (const QLineEdit* edit : vehicle_)
    if (edit->objectName() == name) return Trim(edit->text());
  return QString();
}

// Worked out anew at loading and at saving, so the selection's label must name the same file at
// both moments. A missing window or a rejected path gives an empty string.
QString TfrmPlanning::plannerPath() const {
  // Only a path that the selection formed: never the label's design text, which would name a
  // file wherever the program happens to run.
  const auto* file = ModuleComponent<QLabel>(kSelection, QStringLiteral("lblFile"));
  const QString path = file ? Trim(file->text()) : QString();
  // Cutting before the folder is tested does no harm: mid() past the end gives an empty string,
  // and the name counts only once the folder has matched.
  const QString name = path.mid(ProgramFolder().size());
  return path.startsWith(ProgramFolder()) && IsPlainFileName(name) ? path : QString();
}

// Frees every day but leaves the vehicle, the year and read_ alone. It also empties the position,
// so a board cleared this way is not stored until FormShow sets the position again.
void TfrmPlanning::cmdNuovoClick() {
  for (int slot = 1; slot <= kDaySlots; ++slot) {
    cell(slot).lib->show();
    cell(slot).occ->hide();
  }
  for (int slot = 1; slot <= kDaySlots; ++slot) cell(slot).mem->clear();
  lblPosizione_->clear();
  vehicle_[0]->setFocus();
}

void TfrmPlanning::FormShow() {
  // Must come first: a year without a record sets no cell below, and the days of the previous
  // showing would otherwise remain.
  cmdNuovoClick();
  const char* labels[] = {"lblVeicolo", "lblMarca", "lblModello", "lblTarga"};
  for (int i = 0; i < 4; ++i) {
    const auto* label = ModuleComponent<QLabel>(kSelection, QString::fromLatin1(labels[i]));
    vehicle_[std::size_t(i)]->setText(label ? Trim(label->text()) : QString());
  }
  // Undoes the emptying done by cmdNuovoClick, making the board writable unless the load below
  // decides otherwise.
  lblPosizione_->setText(QStringLiteral("1"));

  PlannerDays days;
  const PlannerLoadResult load = LoadPlanner(plannerPath(), buffer_, days);
  // The same board serves one showing after another, so the outcome of the last load is wiped
  // before the new one is judged. A stale read_ would make the next save compare against another
  // year.
  readOnlyYear_ = false;
  loadFailure_ = ArchiveFailure::Access;
  read_ = PlannerYear{};
  switch (load.status) {
    // Nothing stored yet: read_ stays empty and the position stays filled, so each booking counts
    // as a change when the board is saved.
    case PlannerLoad::NoRecord:
      break;
    case PlannerLoad::Loaded:
      read_ = PlannerYearOf(buffer_);
      for (int slot = 1; slot <= kDaySlots; ++slot) setDay(slot, days[std::size_t(slot - 1)]);
      break;
    case PlannerLoad::Failed:
      // The stored year could not be read: this board must never be written over it.
      lblPosizione_->clear();
      loadFailure_ = load.failure;
      ErrorBox(this, ArchiveFailureMessage(loadFailure_));
      // Leaving here skips the read-only notice, so a failed load gives one message. readOnlyYear_
      // stays false, which lets storeBoard repeat the failure on closing.
      return;
  }
  if (load.readOnly) {
    // Shown as stored, never written: the user hears it once, here, and not again on leaving.
    readOnlyYear_ = true;
    lblPosizione_->clear();
    WarningBox(this, ReadOnlyPlannerNotice);
  }
}

// The result is dropped because the board stays open either way; only closeEvent acts on it.
void TfrmPlanning::cmdSalvaClick() { storeBoard(); }

// The result says whether the board may close, not whether it was stored: true also covers an
// unwritable board and every failure except a busy file.
bool TfrmPlanning::storeBoard() {
  // An empty position marks a board that must not be written over the stored year.
  if (Trim(lblPosizione_->text()).isEmpty()) {
    if (!readOnlyYear_) ErrorBox(this, ArchiveFailureMessage(loadFailure_));
    return true;
  }
  PlannerYear board;
  board.vehicle = {vehicle_[0]->text(), vehicle_[1]->text(), vehicle_[2]->text(),
                   vehicle_[3]->text()};
  for (int slot = 1; slot <= kDaySlots; ++slot) board.days[std::size_t(slot - 1)] = dayText(slot);
  // Each question decides the days it names; another desk may change more days meanwhile.
  std::map<int, bool> overwrite;
  // Repeats until the save succeeds or fails. If slots 45 and 46 clash and the user says No, both
  // enter the map as false and the save runs again; should slot 60 clash then, the new question
  // names that one while the earlier answers stay in the map.
  for (;;) {
    const PlannerSave save = SavePlannerChanges(plannerPath(), read_, board, overwrite);
    if (save.status == PlannerSave::Failed) {
      ErrorBox(this, ArchiveFailureMessage(save.failure));
      // Only a busy file is worth keeping the board open for. Refusing to close on a lasting
      // failure would hold the user in a window that cannot be left.
      return save.failure != ArchiveFailure::Busy;
    }
    if (save.status == PlannerSave::Clashes) {
      const bool mine = ConfirmBox(this, PlannerClashQuestion(save.clashes));
      for (int slot : save.clashes) overwrite[slot] = mine;
      continue;
    }
    // The board shows the year as stored, other desks' days included, and counts its changes
    // from there.
    read_ = save.stored;
    // Only differing days are set again. Afterwards the cells equal read_, so a second save
    // without further edits finds nothing changed on this board.
    for (int slot = 1; slot <= kDaySlots; ++slot)
      if (dayText(slot) != read_.days[std::size_t(slot - 1)])
        setDay(slot, read_.days[std::size_t(slot - 1)]);
    lblPosizione_->setText(QStringLiteral("1"));
    return true;
  }
}

void TfrmPlanning::closeEvent(QCloseEvent* event) {
  // The bookings made on the board are not lost to another desk's lock: the board stays.
  if (!storeBoard()) {
    event->ignore();
    return;
  }
  // Also reached when nothing was written, as for a read-only or unreadable year.
  EditorFrame::closeEvent(event);
}

void TfrmPlanning::dayClick(int slot) {
  const QString year = boardText("txtAnno");
  // The grid has a cell for 29 February in every year, so the date is checked on the click: in
  // 2023 it ends with this warning, in 2024 the dialog opens.
  if (slot == SlotOf(2, 29) && !HasLeapDay(year)) {
    WarningBox(this,
               QStringLiteral("Attenzione: la data 29/02/") + year +
                   QStringLiteral(" non esiste.\n\r\n\rPer poter effettuare la prenotazione è "
                                  "necessario indicare una data valida."));
    return;
  }
  const QString vehicle = boardText("txtMarca") + QLatin1Char(' ') + boardText("txtModello");
  const QString text = Trim(dayText(slot));
  // The lambda captures local texts by reference, so it has to run before ShowOnDemand returns.
  ShowOnDemand<TfrmGiorno>(this, [&](TfrmGiorno& dialog) {
    dialog.lblMemory()->setText(DayTag(slot));
    dialog.infGiorno()->setText(DayTitle(slot) + year);
    dialog.infCamera()->setText(vehicle);
    dialog.txtPrenotazione()->setText(text);
  });
}

void TfrmPlanning::cmdIntervalloClick() {
  ShowOnDemand<TfrmIntervallo>(this, [this](TfrmIntervallo& dialog) {
    // Start and end get the same year because the board holds the cells of a single year.
    dialog.lblAnnoInizio()->setText(boardText("txtAnno"));
    dialog.lblAnnoFine()->setText(boardText("txtAnno"));
    dialog.infCamera()->setText(boardText("txtMarca") + QLatin1Char(' ') + boardText("txtModello"));
    dialog.clearDates();
  });
}

// These three windows need no filling here: the summary fetches the board through Board(), and the
// print windows name it in their sheet description.
void TfrmPlanning::cmdRiepilogoClick() { ShowOnDemand<TfrmRiepPrenotazioni>(this); }
void TfrmPlanning::cmdAnteprimaClick() { ShowOnDemand<TfrmAnteprimaPlanning>(this); }
void TfrmPlanning::cmdStampaClick() { ShowOnDemand<TfrmStampaPlanning>(this); }
void TfrmPlanning::cmdGuidaClick() { ShowHelp(this, HelpTopics::Planner); }
