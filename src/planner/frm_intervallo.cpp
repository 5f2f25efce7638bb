/*
 * Books one text on every day of an interval chosen with two pairs of day and month lists. The
 * constructor builds both date groups in one loop, then the booking field and the buttons. Leaving
 * a list drops a value that it does not offer, and btnChiudiClick joins the lists with the year
 * labels into two date texts, checks them and writes to the board only after the confirmation. The
 * years are not chosen here: lblAnnoInizio and lblAnnoFine start as "ANNO" and must be set from
 * outside before dates can be valid.
 */
#include "planner/frm_intervallo.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "common/months.h"
#include "common/text.h"
#include "common/ui/date_order.h"
#include "common/ui/design_font.h"
#include "common/ui/field_events.h"
#include "common/ui/field_rules.h"
#include "common/ui/message_box.h"
#include "common/ui/module_frame.h"
#include "common/ui/widgets.h"
#include "planner/frm_planning.h"

namespace {
// Leaving a combo keeps only a value of its list.
void KeepListValue(QComboBox* combo, bool month) {
  // Months are looked up through MonthIndex, where a result above 0 means found, and days by their
  // trimmed text in DayNumbers. Anything else empties the combo, so that btnChiudiClick later
  // reports it as a missing value.
  const QString text = combo->currentText();
  const bool kept = month ? MonthIndex(text) > 0 : DayNumbers().contains(Trim(text));
  if (!kept) combo->setEditText(QString());
}

// The last name in each row is the next control, which gives the chain start day, start month, end
// day, end month, booking text, "Applica e chiudi". These are object names, so renaming a control
// means changing its rows too. The 50 repeats the limit set in addBookingField, and the two should
// change together.
const FieldRule kRules[] = {
    {"txtGiornoInizio", 0, KeyRule::ListOnly, TypingRule::None, ExitRule::None, "txtMeseInizio"},
    {"txtMeseInizio", 0, KeyRule::ListOnly, TypingRule::None, ExitRule::None, "txtGiornoFine"},
    {"txtGiornoFine", 0, KeyRule::ListOnly, TypingRule::None, ExitRule::None, "txtMeseFine"},
    {"txtMeseFine", 0, KeyRule::ListOnly, TypingRule::None, ExitRule::None, "txtPrenotazione"},
    {"txtPrenotazione", 50, KeyRule::EnterOnly, TypingRule::None, ExitRule::None, "btnChiudi"},
};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int pixels, bool bold,
                  QRect place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(DesignFont(QStringLiteral("Verdana"), pixels, bold));
  label->setGeometry(place);
  return label;
}

}  // namespace

TfrmIntervallo::TfrmIntervallo(QWidget* owner)
    : BookingDialog(owner, QStringLiteral("frmIntervallo"),
                    QStringLiteral(" Prenotazione noleggio veicolo per intervallo di tempo")) {
  ShapeDialog(this, 778, 366, QColor(0xE8, 0xE8, 0xE8), QColor(0xE8, 0xE8, 0xE8));

  auto* bar = new QFrame(this);
  bar->setObjectName(QStringLiteral("recCamera"));
  bar->setGeometry(12, 12, 754, 34);
  bar->setStyleSheet(QStringLiteral("background: #000080;"));
  infCamera_ = MakeLabel(this, QStringLiteral("infCamera"), QStringLiteral("Veicolo"), 14, false,
                         {18, 18, 742, 22});
  infCamera_->setAlignment(Qt::AlignCenter);
  infCamera_->setStyleSheet(QStringLiteral("color: white;"));
  MakeLabel(this, QStringLiteral("lblIstruzioni01"),
            QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da prenotare."), 12,
            false, {16, 56, 746, 20});

  // Describes one date box. The double pointers address the dialog's own members, so a single loop
  // body can create the controls and store them in the right members.
  struct Group {
    const char* box;
    const char* title;
    int x;
    QComboBox** day;
    const char* dayName;
    QComboBox** month;
    const char* monthName;
    QLabel** year;
    const char* yearName;
  };
  // The six members listed here have no initial value in the class. They may be used only after
  // the loop below has filled them.
  const Group groups[] = {
      {"grpDataInizio", " Data inizio intervallo: ", 16, &txtGiornoInizio_, "txtGiornoInizio",
       &txtMeseInizio_, "txtMeseInizio", &lblAnnoInizio_, "lblAnnoInizio"},
      {"grpDataFine", " Data fine intervallo: ", 396, &txtGiornoFine_, "txtGiornoFine",
       &txtMeseFine_, "txtMeseFine", &lblAnnoFine_, "lblAnnoFine"},
  };
  for (const Group& g : groups) {
    auto* box = new GroupFrame(QString::fromUtf8(g.title), this, QString::fromLatin1(g.box));
    box->setGeometry(g.x, 84, 366, 108);
    box->setFont(DesignFont(QStringLiteral("Verdana"), 12));
    // Adding 3 skips the prefix "txt": "txtGiornoInizio" gives the caption the name
    // "titGiornoInizio".
    MakeLabel(box, QStringLiteral("tit") + QString::fromLatin1(g.dayName + 3),
              QStringLiteral("Giorno:"), 12, false, {20, 30, 72, 20});
    MakeLabel(box, QStringLiteral("tit") + QString::fromLatin1(g.monthName + 3),
              QStringLiteral("Mese:"), 12, false, {108, 30, 128, 20});
    *g.day = new QComboBox(box);
    (*g.day)->setObjectName(QString::fromLatin1(g.dayName));
    (*g.day)->setGeometry(20, 56, 72, 26);
    MakeListCombo(*g.day, DayNumbers());
    *g.month = new QComboBox(box);
    (*g.month)->setObjectName(QString::fromLatin1(g.monthName));
    (*g.month)->setGeometry(108, 56, 128, 26);
    MakeListCombo(*g.month, MonthNames());
    *g.year = MakeLabel(box, QString::fromLatin1(g.yearName), QStringLiteral("ANNO"), 18, true,
                        {252, 54, 100, 30});
  }
  // These hidden labels hold the two composed dates; btnChiudiClick fills them and reads them back
  // for its checks.
  lblDataInizio_ = MakeHiddenLabel(this, QStringLiteral("lblDataInizio"), QString());
  lblDataFine_ = MakeHiddenLabel(this, QStringLiteral("lblDataFine"), QString());

  MakeLabel(this, QStringLiteral("lblIstruzioni02"),
            QStringLiteral("Indicare il nome del cliente nel campo sottostante."), 12, false,
            {16, 204, 746, 20});
  addBookingField(this, {16, 230, 746, 44}, {24, 240, 660, 24}, {700, 241}, {730, 241});
  addButtons({16, 318, 160, 30}, {602, 318, 160, 30});

  // Only the four date lists mark their focus: the name's rectangle always shows.
  ApplyFieldRules(this, {.rules = kRules, .focusFrames = false});
  // The name of the focus mark is derived from the combo's: "txtMeseFine" becomes "effMeseFine".
  for (QComboBox* combo : {txtGiornoInizio_, txtMeseInizio_, txtGiornoFine_, txtMeseFine_})
    AddFocusHighlight(combo, QStringLiteral("eff") + combo->objectName().mid(3));
  // The handler captures the combo's pointer by value, because the loop variable is gone by the
  // time the field is left.
  for (QComboBox* day : {txtGiornoInizio_, txtGiornoFine_})
    OnFieldEvents(day, {.exit = [day] { KeepListValue(day, false); }});
  for (QComboBox* month : {txtMeseInizio_, txtMeseFine_})
    OnFieldEvents(month, {.exit = [month] { KeepListValue(month, true); }});
}

// Only the date lists are emptied; the years and the booking text stay as they are.
void TfrmIntervallo::clearDates() {
  for (QComboBox* combo : {txtGiornoInizio_, txtMeseInizio_, txtGiornoFine_, txtMeseFine_})
    combo->setEditText(QString());
}

// Joins the parts as day/month/year without judging them: day 31 in a month of 30 days is composed
// all the same and left to IsValidDate. An unknown month gives an empty text, so a half-built date
// such as "5//2024" cannot come out.
QString TfrmIntervallo::dateText(const QComboBox* day, const QComboBox* month,
                                 const QLabel* year) const {
  const QString m = MonthNumberText(month->currentText());
  if (m.isEmpty()) return QString();
  return Trim(day->currentText()) + QStringLiteral("/") + m + QStringLiteral("/") +
         Trim(year->text());
}

// The checks run in a fixed order: empty lists, start date, end date, order of the two, name,
// confirmation. The first that fails returns with the dialog open and nothing written to the
// board.
void TfrmIntervallo::btnChiudiClick() {
  // Cleared first, so that an attempt stopped early does not leave the dates of the previous one
  // behind.
  lblDataInizio_->clear();
  lblDataFine_->clear();
  // Listed in the order of the fields on screen, since only the first empty one is reported and
  // given the focus.
  const struct {
    QComboBox* combo;
    const char* warning;
  } required[] = {
      {txtGiornoInizio_,
       "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."},
      {txtMeseInizio_,
       "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
      {txtGiornoFine_,
       "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
      {txtMeseFine_,
       "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."},
  };
  for (const auto& r : required) {
    if (Trim(r.combo->currentText()).isEmpty()) {
      WarningBox(this, QString::fromUtf8(r.warning));
      r.combo->setFocus();
      return;
    }
  }

  lblDataInizio_->setText(dateText(txtGiornoInizio_, txtMeseInizio_, lblAnnoInizio_));
  const QString start = Trim(lblDataInizio_->text());
  if (!IsValidDate(lblDataInizio_->text())) {
    PlainMessageBox(
        this, QStringLiteral("Attenzione: la data ") + start +
                  QStringLiteral(" di inizio intervallo non esiste.\n\r\n\rPer poter effettuare "
                                 "la prenotazione è necessario indicare una data valida."));
    txtGiornoInizio_->setFocus();
    return;
  }
  // The end date is composed only once the start is valid. If both days do not exist, the message
  // names the start alone, and the end is reported at the next attempt.
  lblDataFine_->setText(dateText(txtGiornoFine_, txtMeseFine_, lblAnnoFine_));
  const QString end = Trim(lblDataFine_->text());
  if (!IsValidDate(lblDataFine_->text())) {
    PlainMessageBox(this,
                    QStringLiteral("Attenzione: la data ") + end +
                        QStringLiteral(" di fine intervallo non esiste.\n\r\n\rPer effettuare la "
                                       "prenotazione è necessario indicare una data valida."));
    txtGiornoFine_->setFocus();
    return;
  }
  // The order is tested only here because comparing needs two dates that exist.
  if (!DatesInOrder(this, lblDataInizio_->text(), lblDataFine_->text(),
                    {"fine intervallo", "inizio intervallo", "Per effettuare la prenotazione"}))
    return;
  // The name is mandatory, so this dialog cannot free days: the empty text that TfrmGiorno passes
  // on to free a day is refused here.
  const QString text = Trim(txtPrenotazione()->text());
  if (text.isEmpty()) {
    WarningBox(this, QStringLiteral("Attenzione: per effettuare la prenotazione è necessario "
                                    "indicare il nome del cliente."));
    txtPrenotazione()->setFocus();
    return;
  }
  if (!ConfirmBox(this, QStringLiteral("INTERVALLO SELEZIONATO:  DAL  ") + start +
                            QStringLiteral(" AL ") + end +
                            QStringLiteral(".\r\n\r\nSi conferma la prenotazione?")))
    return;

  // IntervalSlots turns the two dates and the start year into slot numbers, and each slot receives
  // the same trimmed text: five slots mean five calls of setDay. Without a board the loop is
  // skipped and the dialog still closes.
  if (TfrmPlanning* board = TfrmPlanning::Board())
    for (int slot : IntervalSlots(ReadDate(start), ReadDate(end), Trim(lblAnnoInizio_->text())))
      board->setDay(slot, text);
  close();
}
