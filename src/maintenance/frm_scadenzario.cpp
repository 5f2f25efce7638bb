/*
 * Runs the schedule's window, which swaps two panels in one place: a start panel with the year,
 * the calendar and the reminder, and the card of a single deadline. Showing the window brings up
 * the start panel and scans the current year's file for imminent deadlines; opening a year
 * switches to the card, opens that year's file and begins a new card. The tables at the top
 * describe the card, and the constructor hands them to the shared editor, which calls back into
 * this window around a save, a duplicate and a new card. Components are found by object name, so
 * the names in the tables and in the code must agree.
 */
#include "maintenance/frm_scadenzario.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <utility>

#include "common/clock.h"
#include "common/months.h"
#include "common/program_folder.h"
#include "common/record_file.h"
#include "common/text.h"
#include "common/ui/archive_year_panel.h"
#include "common/ui/card_date.h"
#include "common/ui/copy_table.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/document_output.h"
#include "common/ui/editor_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/widgets.h"
#include "common/ui/windows.h"
#include "fleet/frm_trova_flotta.h"
#include "maintenance/deadline_card.h"
#include "maintenance/deadline_exports.h"
#include "maintenance/deadline_lists.h"
#include "maintenance/deadline_record.h"
#include "maintenance/deadline_rules.h"

namespace {

// btnApriClick spells the same beginning out again before the year, so a change of this text has
// to be repeated there.
const QString kCaption = QStringLiteral(" Movira 4.0 - Scadenzario Manutenzioni");
// The four combo boxes of the date and time, whose list choices are dropped before a save and
// after a duplicate. txtAvviso is a plain text field and does not belong here.
const char* const kDateCombos[] = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"};

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// The deadline's date, time and notice; its owner; the vehicle; the work.
const CardSection kSections[] = {
    {"shpSezione01", "bkgSezione01", "icoSezione01", "sez_note", 2},
    {"shpSezione02", "bkgSezione02", "icoSezione02", "sez_anagrafica", 1},
    {"shpSezione03", "bkgSezione03", "icoSezione03", "sez_veicolo", 2},
    {"shpSezione04", "bkgSezione04", "icoSezione04", "sez_codici", 5},
};

constexpr EntryKind kCombo = EntryKind::Combo;
constexpr EntryKind kCheck = EntryKind::CheckBox;

// The fields of the card, one row each, in the order of the Enter ring: component, record
// field, place (caption, section, row, x, width), typing rules, hint.
const EditorField kFieldRows[] = {
    {"txtGiorno",
     "Giorno",
     {"Giorno:", 0, 0, 0, 70, kCombo, false, kDayItems},
     {K::ListOnly, T::None, X::ListEntry}},
    {"txtMese",
     "Mese",
     {"Mese:", 0, 0, 80, 150, kCombo, false, kMonthNames},
     {K::ListOnly, T::None, X::ListEntry}},
    {"txtOreApp",
     "OreApp",
     {"Ore:", 0, 0, 420, 70, kCombo, false, kHourItems},
     {K::ListOnly, T::None, X::ListEntry}},
    {"txtMinutiApp",
     "MinutiApp",
     {"Minuti:", 0, 0, 510, 70, kCombo, false, kMinuteItems},
     {K::ListOnly, T::None, X::ListEntry}},
    // "Avvisa n. 3 giorni prima della scadenza.", on one line.
    {"txtAvviso",
     "Avviso",
     {.caption = "Avvisa n.",
      .section = 0,
      .row = 1,
      .width = 60,
      .centred = true,
      .captionBefore = true},
     {K::Digits}},
    {"txtConducente", "Conducente", {"Proprietario o responsabile:", 1, 0, 0, 290}, {}},
    {"txtCodFisc", "CodFisc", {"Codice fiscale:", 1, 0, 300, 210}, {K::EnterOnly, T::UpperTrim}},
    {"txtRecapito", "Recapito", {"Recapito preferenziale:", 1, 0, 560, 184}, {}},
    {"txtVeicolo", "Veicolo", {"Tipo veicolo:", 2, 0, 0, 240}, {}},
    {"txtMarca", "Marca", {"Marca:", 2, 0, 250, 240}, {}},
    {"txtModello", "Modello", {"Modello:", 2, 0, 500, 244}, {}},
    {"txtColore", "Colore", {"Colore:", 2, 1, 0, 240}, {}},
    {"txtAlimentazione", "Alimentazione", {"Alimentazione:", 2, 1, 250, 240}, {}},
    {"txtTarga", "Targa", {"Targa:", 2, 1, 500, 244}, {K::EnterOnly, T::UpperTrim}},
    {"txtManutenzione", "Manutenzione", {"Tipo manutenzione:", 3, 0, 0, 744}, {}},
    {"txtDettagli", "Dettagli", {"Dettagli intervento:", 3, 1, 0, 744}, {}},
    {"txtOfficina", "Officina", {"Ricambi sostituiti:", 3, 2, 0, 744}, {}},
    {"txtCosto", "Costo", {"Costo intervento:", 3, 3, 0, 160}, {K::Amount, T::None, X::Amount}},
    {"txtContatto", "Contatto", {"Meccanico esecutore:", 3, 3, 170, 300}, {}},
    {"chkDaConfermare",
     "DaConfermare",
     {"Appuntamento da confermare", 3, 3, 490, 254, kCheck},
     {},
     "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
    {"txtNote", "Note", {"Note:", 3, 4, 0, 470}, {}},
    {"chkEffettuata",
     "Effettuata",
     {"Manutenzione effettuata", 3, 4, 490, 254, kCheck},
     {},
     "Spunta questa casella per annotare che la manutenzione è stata effettuata."},
    // The year of the card beside its day and month.
    {"lblAnno",
     "Anno",
     {.caption = "ANNO", .x = 245, .width = 80, .kind = EntryKind::Label, .pixels = 18}},
    {"lblData", "Data"},
    {"lblOra", "Ora"},
};
// The rows cover all 25 fields of TScadenzaRecord, so a field added to the record needs a row here
// to reach the card. The last two rows have no place on it: lblData and lblOra hold texts that
// ComposeDateAndTime writes, not texts the user types.
const EditorFields kFields(kFieldRows, TScadenzaRecord);

// Ties the check button to the tax code field by name; its click is bound in kClicks like that of
// a command.
const CardButton kFieldButtons[] = {{"btnCodFisc", "cmd_verifica", "txtCodFisc"}};

// The date with its year; the appointment's time.
const CardGroup kGroups[] = {
    {"grpData", " Data scadenza: ", 0, 0, 0, 325},
    {"grpOra", " Ora appuntamento: ", 0, 0, 420, 160},
};

// The names link this table with kClicks and kHints. cmdNuovo, cmdDuplica and cmdSalva have no
// handler in this window: its part in them is the set of hooks given to AttachEditor.
const CommandPlace kCommands[] = {
    {"cmdNuovo", "cmd_nuovo"},
    {"cmdDuplica", "cmd_duplica"},
    {"cmdImporta", "cmd_importa_veicolo"},
    {"cmdSalva", "cmd_salva"},
    {"cmdTrova", "cmd_trova"},
    {"cmdStampa", "cmd_stampa"},
    {"cmdEsporta", "cmd_esporta"},
    {"cmdDaConfermare", "cmd_da_confermare"},
    {"cmdDaEffettuare", "cmd_da_effettuare"},
    {"cmdEffettuate", "cmd_effettuate"},
    {"cmdGuida", "cmd_guida"},
    {"cmdEsci", "cmd_esci"},
};

// cmdGuida and cmdEsci are bound by the editor frame.
const ClickHandler<TfrmScadenzario> kClicks[] = {
    {"cmdImporta", &TfrmScadenzario::cmdImportaClick},
    {"cmdTrova", &TfrmScadenzario::cmdTrovaClick},
    {"cmdStampa", &TfrmScadenzario::cmdStampaClick},
    {"cmdEsporta", &TfrmScadenzario::cmdEsportaClick},
    {"cmdDaConfermare", &TfrmScadenzario::cmdDaConfermareClick},
    {"cmdDaEffettuare", &TfrmScadenzario::cmdDaEffettuareClick},
    {"cmdEffettuate", &TfrmScadenzario::cmdEffettuateClick},
    {"btnCodFisc", &TfrmScadenzario::btnCodFiscClick},
};

const CommandHint kHints[] = {
    {"cmdImporta", "Importa i dati dal parco automezzi."},
    {"cmdDaConfermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
    {"cmdDaEffettuare",
     "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non."},
    {"cmdEffettuate", "Visualizza il riepilogo storico delle manutenzioni effettuate."},
    {"btnCodFisc", "Controlla il codice fiscale."},
};

// Moving the mouse over these empties the status strip (with the window and the captions).
const char* const kHintReset[] = {
    "panContainer", "shpSezione01", "shpSezione02", "shpSezione03", "shpSezione04", "bkgSezione01",
    "bkgSezione02", "bkgSezione03", "bkgSezione04", "icoSezione01", "icoSezione02", "icoSezione03",
    "icoSezione04", "panControlli", "shpFrecce",    "lblPosizione", "imgDecoro",
};

// A macro and not a constant, because the compiler joins only adjacent string literals into one
// message. It is undefined right after the table that uses it.
#define SAVE_NEEDS "Attenzione: per salvare la scheda è necessario indicare "
// The tests of a save, in this order: the day, hour and minutes each need two characters.
const RequiredField kRequired[] = {
    {"txtGiorno", SAVE_NEEDS "il giorno della scadenza."},
    {"txtGiorno", SAVE_NEEDS "il giorno della scadenza usando due cifre.", BoxKind::Warning, 2},
    {"txtMese", SAVE_NEEDS "il mese della scadenza."},
    {"txtOreApp", SAVE_NEEDS "l'ora dell'appuntamento."},
    {"txtMinutiApp", SAVE_NEEDS "i minuti dell'ora dell'appuntamento."},
    {"txtOreApp", SAVE_NEEDS "l'ora dell'appuntamento usando due cifre.", BoxKind::Warning, 2},
    {"txtMinutiApp", SAVE_NEEDS "i minuti dell'ora dell'appuntamento usando due cifre.",
     BoxKind::Warning, 2},
    {"txtAvviso", SAVE_NEEDS "i giorni di preavviso."},
    {"txtVeicolo", SAVE_NEEDS "il tipo di veicolo."},
    {"txtMarca", SAVE_NEEDS "la marca del veicolo."},
    {"txtModello", SAVE_NEEDS "il modello del veicolo."},
    {"txtTarga", SAVE_NEEDS "il numero di targa del veicolo."},
    {"txtManutenzione", SAVE_NEEDS "il tipo di manutenzione da effettuare."},
};
#undef SAVE_NEEDS

// lblAnno keeps the open year; lblData and lblOra are composed again by every save.
const char* const kKeptOnClear[] = {"lblAnno", "lblData", "lblOra"};
// The label with the open year. ComposeDateAndTime takes the year of the deadline from it, so the
// year is never typed on the card.
const char* const kYearLabels[] = {"lblAnno"};

// Gathers the tables above for BuildEditorPanel. It refers to them by name, so a new table has to
// be defined before this point.
const EditorPanelSetup kPanel{
    .card = {.area = kEditorCardArea,
             .sections = kSections,
             .buttons = kFieldButtons,
             .groups = kGroups,
             .captionsClearOfFocusFrames = true},
    .commands = kCommands,
    .decoration = "menu_scadenzario",
    .idleText = "Pronto per archiviare una nuova scheda...",
    .hints = kHints,
    .hintReset = kHintReset,
    .fields = kFields,
};

// What a new card holds in its time and cost; a duplicate takes the time alone.
const std::pair<const char*, const char*> kTimeAndCostPresets[] = {
    {"txtOreApp", "00"}, {"txtMinutiApp", "00"}, {"txtCosto", "0,00"}};

// Writes texts into the card's fields, as a loaded record would (lists left alone).
void SetTexts(QWidget* window, std::span<const std::pair<const char*, const char*>> texts,
              std::size_t count = SIZE_MAX) {
  // span::first must not be asked for more elements than there are, hence the minimum: the default
  // SIZE_MAX becomes the whole table. A count of 2 on kTimeAndCostPresets writes the hour and the
  // minutes and leaves the cost out, so the order of that table matters.
  for (const auto& [name, text] : texts.first(std::min(count, texts.size())))
    ShowComponentValue(OwnComponent<QWidget>(window, QString::fromUtf8(name)),
                       QString::fromUtf8(text));
}
void SetTexts(QWidget* window, std::initializer_list<std::pair<const char*, const char*>> texts) {
  // The span only points into the caller's braced list, which lives until the call has ended; the
  // texts must therefore be used during the call and the span not kept.
  SetTexts(window, std::span(texts.begin(), texts.size()));
}

// Makes one of the reminder's two banners. The caller keeps the pointer to show and hide it, while
// the panel, as Qt parent, deletes it.
QLabel* Banner(QWidget* panel, const QString& name, const QString& text, const QString& colour) {
  auto* banner = new QLabel(text, panel);
  banner->setObjectName(name);
  banner->setAlignment(Qt::AlignCenter);
  banner->setFont(DesignFont(QStringLiteral("Verdana"), 16, true));
  // The rule selects the label by its object name, so the name has to be set and has to be the
  // same in both places, or the colours do not apply.
  banner->setStyleSheet(
      QStringLiteral("QLabel#%1 { color: white; background: %2; border-radius: 8px; }")
          .arg(name, colour));
  // Both banners take this same rectangle, which is why ShowReminder shows one and hides the
  // other.
  banner->setGeometry(560, 470, 380, 60);
  return banner;
}

// The year's card above the calendar, as wide as it.
constexpr QRect kCalendar{40, 0, 420, 330};

// Makes a label that looks and clicks like a button. The size is fixed at 170 by 34, so a caller
// gives only the top left corner and has to leave room for the width.
ClickableLabel* DayMonthButton(QWidget* panel, const QString& name, const QString& text,
                               QPoint place) {
  auto* button = new ClickableLabel(panel, name);
  button->setText(text);
  button->setAlignment(Qt::AlignCenter);
  button->setFont(DesignFont(QStringLiteral("Verdana"), 12, true));
  button->setStyleSheet(QStringLiteral("QLabel#%1 { color: white; background: #4682B4; border: 1px "
                                       "solid #2F5F8A; border-radius: 6px; }")
                            .arg(name));
  button->setGeometry(QRect(place, QSize(170, 34)));
  return button;
}

}  // namespace

// The order of the steps matters. BuildEditorPanel creates the card's components, and the steps
// after it look them up by name: the colon, the words after the notice, the editor's hooks and the
// first texts. The start panel is built last.
TfrmScadenzario::TfrmScadenzario() : ArchiveEditorFrame("frmScadenzario", kCaption) {
  ApplyFormatSettings();
  RedrawFrameCommands(QStringLiteral("cmd_guida"), QStringLiteral("cmd_esci"), kCommandImage);
  BuildEditorPanel(this, panContainer(), kPanel);
  BindClicks(this, kClicks);
  BindHelp(&TfrmScadenzario::imgGuidaClick);

  // The notice's last words after its days, the colon between hour and minutes.
  AddTimeColon(OwnComponent<QComboBox>(this, QStringLiteral("txtOreApp")),
               QStringLiteral("lblDuePunti"));
  // The words are placed from the field's finished geometry, 10 pixels past its right edge and in
  // the same parent, so they follow the field if its row in kFieldRows moves.
  auto* avviso = OwnComponent<QLineEdit>(this, QStringLiteral("txtAvviso"));
  MakeText(avviso->parentWidget(), QStringLiteral("titAvvisoGiorni"),
           QStringLiteral("giorni prima della scadenza."), QStringLiteral("Verdana"), 12, false,
           avviso->geometry().right() + 10, avviso->y() + 6);

  // Ties the card to the year's file. The editor of this window owns the open year, and the lists
  // and the finder reach the same file by asking for the year file of "frmScadenzario". The hooks
  // capture `this`, so they are valid only as long as the window exists.
  AttachEditor({
      .source = ArchiveSource::OwnYearFile(TScadenzaRecord),
      .fields = kFields.bindings(),
      .required = kRequired,
      .beforeSave =
          [this] {
            // The two steps tidy the card before it is stored: the combo boxes lose their list
            // choice, and a cost left empty or blank becomes "0,00", the text a new card starts
            // with.
            ForgetListChoices(this, kDateCombos);
            auto* costo = OwnComponent<QLineEdit>(this, QStringLiteral("txtCosto"));
            if (Trim(costo->text()).isEmpty()) costo->setText(QStringLiteral("0,00"));
          },
      .validate = [this] { return ComposeDateAndTime(); },
      .appendNotice = QStringLiteral("La scheda corrente è stata salvata in archivio."),
      .accessErrorBox = {},  // an ErrorBox for every command
      // A recurring deadline: everything but its date and time stays on the new card.
      .afterDuplicate =
          [this] {
            // With day and month empty, the tests in kRequired stop a save until a new date is
            // chosen, so a copy cannot be stored by mistake under the old date. The time goes back
            // to 00:00; the count of 2 keeps the cost of the copied card. SetTexts leaves the
            // lists alone, so their choices are dropped separately afterwards.
            SetTexts(this, {{"txtGiorno", ""}, {"txtMese", ""}});
            SetTexts(this, kTimeAndCostPresets, 2);
            ForgetListChoices(this, kDateCombos);
          },
      .focusField = "txtGiorno",
      .keepOnClear = kKeptOnClear,
      .afterNewCard = [this] { SetTexts(this, kTimeAndCostPresets); },
      .yearLabels = kYearLabels,
  });
  // The card's design texts.
  SetTexts(this, kTimeAndCostPresets);
  OwnComponent<QLabel>(this, QStringLiteral("lblPosizione"))->clear();

  // Last, because it ends in ShowYearPanel, which hides the card's panel and shows the new one.
  BuildYearPanel();
}

// Builds the start panel from top to bottom. On the left each block is placed from the bottom edge
// of the one before it: the year, the instruction, the calendar, the two buttons. Changing the
// height of one moves those below, and the blocks have to be created in this order. The reminder
// on the right has fixed positions.
void TfrmScadenzario::BuildYearPanel() {
  panAvvio_ = new QWidget(this);
  panAvvio_->setObjectName(QStringLiteral("panAvvio"));
  panAvvio_->setFixedSize(kPanelSize);
  // Both panels share the window's centre; one of them is shown at a time.
  static_cast<QGridLayout*>(layout())->addWidget(panAvvio_, 1, 1);

  const YearCard year = BuildYearCard(
      panAvvio_,
      {.width = kCalendar.width(),
       .heading = {QStringLiteral("lblAccedi"),
                   QStringLiteral(
                       "Accedi all'archivio annuale per inserire o modificare le scadenze.")},
       .lines = {{QStringLiteral("lblIndicare"),
                  QStringLiteral("Indicare l'anno solare e premere Apri.")}}});
  year.shpAnno->move(kCalendar.x(), 20);
  txtAnno_ = year.txtAnno;
  connect(year.btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
  // Not seen by the user; btnApriClick finds it by this name and passes it to ChooseArchiveYear.
  MakeHiddenLabel(panAvvio_, QStringLiteral("lblFile"), QStringLiteral("FilePath"));

  // Under the year: the calendar, its instruction above it and its two buttons below it.
  QLabel* instruction = MakeText(
      panAvvio_, QStringLiteral("lblCalendario"),
      QStringLiteral("Scegliere una data nel calendario e fare clic su uno dei due pulsanti\n"
                     "per visualizzare le scadenze del giorno o del mese."),
      QStringLiteral("Verdana"), 12, false, kCalendar.x(), year.shpAnno->geometry().bottom() + 14);
  calAppuntamenti_ = MakeCalendar(panAvvio_, QStringLiteral("calAppuntamenti"));
  calAppuntamenti_->setGeometry(
      QRect(QPoint(kCalendar.x(), instruction->geometry().bottom() + 10), kCalendar.size()));
  // Starting on today gives the day and month exports a date even if the user never touches the
  // calendar.
  calAppuntamenti_->setSelectedDate(Now().date());
  // The calendar spans x 40 to 460. The buttons, 170 wide, stand at 60 and 270, which leaves 20
  // pixels at each side and 40 between them.
  const int buttons = calAppuntamenti_->geometry().bottom() + 10;
  connect(DayMonthButton(panAvvio_, QStringLiteral("btnGiorno"),
                         QStringLiteral("Scadenze del giorno"), {60, buttons}),
          &ClickableLabel::clicked, this, &TfrmScadenzario::btnGiornoClick);
  connect(DayMonthButton(panAvvio_, QStringLiteral("btnMese"), QStringLiteral("Scadenze del mese"),
                         {270, buttons}),
          &ClickableLabel::clicked, this, &TfrmScadenzario::btnMeseClick);

  // The reminder: the banner that tells whether deadlines are near, and the list behind "OK".
  MakeText(panAvvio_, QStringLiteral("lblVisualizza"),
           QStringLiteral("Visualizza le scadenze imminenti."), QStringLiteral("Verdana"), 14, true,
           560, 300);
  MakeText(panAvvio_, QStringLiteral("lblPremere"),
           QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."),
           QStringLiteral("Verdana"), 12, false, 560, 330);
  btnOK_ = new QPushButton(QStringLiteral("OK"), panAvvio_);
  btnOK_->setObjectName(QStringLiteral("btnOK"));
  btnOK_->setGeometry(560, 370, 100, 36);
  connect(btnOK_, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
  imgPresenti_ = Banner(panAvvio_, QStringLiteral("imgPresenti"),
                        QStringLiteral("Ci sono scadenze imminenti"), QStringLiteral("#B22222"));
  // The panel starts with the other banner showing. A completed check settles which one stays.
  imgPresenti_->hide();
  imgAssenti_ = Banner(panAvvio_, QStringLiteral("imgAssenti"),
                       QStringLiteral("Non ci sono scadenze imminenti"), QStringLiteral("#2E8B57"));

  auto* imgGuida = new ImageButton(panAvvio_, QStringLiteral("imgGuida"),
                                   PicturePath(QStringLiteral("menu_guida")), 48, 48);
  imgGuida->move(40, 636);
  auto* imgEsci = new ImageButton(panAvvio_, QStringLiteral("imgEsci"),
                                  PicturePath(QStringLiteral("menu_esci")), 48, 48);
  imgEsci->move(907, 636);
  // The help picture runs the handler given to BindHelp, and the exit picture runs the frame's own
  // cmdEsciClick, so help and exit act alike on both panels.
  connect(imgGuida, &ImageButton::clicked, this, &TfrmScadenzario::imgGuidaClick);
  connect(imgEsci, &ImageButton::clicked, this, &TfrmScadenzario::cmdEsciClick);
  ShowYearPanel();
}

// Reads the calendar at the moment of the call; no copy of the date is kept, so a caller gets the
// day selected then.
QDate TfrmScadenzario::calendarDate() const { return calAppuntamenti_->selectedDate(); }

// Puts the start panel in front and takes the year out of the title that btnApriClick had set.
// Both panels lie in the same grid cell, so one must be hidden whenever the other is shown. Only
// the view changes here: the editor is not told, and its fields stay as they are.
void TfrmScadenzario::ShowYearPanel() {
  setWindowTitle(kCaption);
  panContainer()->hide();
  panAvvio_->show();
}

// Runs the start sequence at each showing, not just the first: start panel, current year proposed
// in the box, then the reminder. The check always concerns the current year, whatever year the
// user opens afterwards.
void TfrmScadenzario::FormShow() {
  ShowYearPanel();
  txtAnno_->setText(CurrentYearText());
  txtAnno_->setFocus(Qt::OtherFocusReason);
  CheckImminentDeadlines();
}

void TfrmScadenzario::FormClose() {
  ShowYearPanel();
  // Stops the sound only if ShowReminder has started one, so that a window that gave no sound
  // leaves the desktop's player alone.
  if (soundGiven_) CurrentDesktop().stopSound();
  ArchiveEditorFrame::FormClose();
}

// Counts the deadlines of the current year that are within their notice and passes the answer on
// to ShowReminder. It opens the file by itself, apart from the editor, and so works before any
// year has been opened.
void TfrmScadenzario::CheckImminentDeadlines() {
  // Any failure ends the check silently: the banner keeps the state it had.
  RecordFile file(CurrentDeadlineFile(), TScadenzaRecord.size());
  if (!file.open()) return;
  const qint64 count = file.count();
  // A negative count is taken as a failed reading; zero is a valid count and goes on.
  if (count < 0) return;
  // Read once, so that all records are compared with the same day even if midnight passes during
  // the scan.
  const QDate today = Now().date();
  RecordBuffer deadline(TScadenzaRecord);
  const int size = TScadenzaRecord.size();
  qint64 imminent = 0;
  bool unreadable = false;
  // Read in blocks: the reminder runs each time the schedule opens.
  const bool read = ReadInBlocks(file, count, [&](const char* records, qint64, qint64 n) {
    for (qint64 i = 0; i < n; ++i) {
      // `i` counts within the block, not within the file. Records lie end to end, so the one with
      // i = 2 starts 2 * 1328 = 2656 bytes into the block. The same buffer is filled again for
      // each record.
      std::memcpy(deadline.bytes().data(), records + i * size, std::size_t(size));
      const std::optional<bool> due = IsImminent(deadline, today);
      // No answer means that the date or the notice could not be read. A single such record ends
      // the scan and discards the count, even if imminent deadlines were already found. The flag
      // notes this on its own, so the result does not depend on what ReadInBlocks returns after an
      // early stop.
      if (!due) {
        unreadable = true;
        return false;
      }
      if (*due) ++imminent;
    }
    return true;
  });
  if (!read || unreadable) return;
  file.close();
  // Only whether there is an imminent deadline matters; the number itself is not shown.
  ShowReminder(imminent > 0);
}

// Sets the two banners and the OK button from one answer, so they cannot contradict each other:
// the list opens from the button only when there is something to list. The sound is given only for
// imminent deadlines.
void TfrmScadenzario::ShowReminder(bool imminent) {
  imgAssenti_->setVisible(!imminent);
  imgPresenti_->setVisible(imminent);
  btnOK_->setEnabled(imminent);
  if (!imminent) return;
  // Remembered for FormClose, which stops the sound if the window is closed while it is still
  // playing.
  soundGiven_ = true;
  CurrentDesktop().playSound(ProgramFile(QStringLiteral("Avviso.mp3")));
}

void TfrmScadenzario::btnApriClick() {
  const std::optional<QString> year =
      ChooseArchiveYear(txtAnno_, OwnComponent<QLabel>(this, QStringLiteral("lblFile")),
                        QString::fromUtf8(kDeadlineExtension));
  // Without a year nothing has been changed yet, so the start panel simply stays.
  if (!year) return;
  setWindowTitle(QStringLiteral(" Movira 4.0 - Scadenzario Manutenzioni anno ") + *year);
  panAvvio_->hide();
  panContainer()->show();
  // The year comes first: the new card belongs to the file opened here, and clearing the card
  // keeps lblAnno, from which a save composes the date.
  editor().openYear(*year);
  editor().newCard();
}

// Runs as the `validate` step of a save and rewrites the two texts that repeat the date and time
// fields. Hour "09" and minutes "30" give "09:30"; day, month name and the year in lblAnno give
// the date. The lists and the reminder read these copies, so a save without this step would leave
// them with the old date and time. The result of ComposeCardDate is the answer to the editor.
bool TfrmScadenzario::ComposeDateAndTime() {
  OwnComponent<QLabel>(this, QStringLiteral("lblOra"))
      ->setText(Trim(ComponentText(this, QStringLiteral("txtOreApp"))) + QLatin1Char(':') +
                Trim(ComponentText(this, QStringLiteral("txtMinutiApp"))));
  return ComposeCardDate(this, "txtGiorno", "txtMese", "lblAnno", "lblData");
}

void TfrmScadenzario::imgGuidaClick() { ShowHelp(this, HelpTopics::Scadenzario); }

void TfrmScadenzario::btnCodFiscClick() {
  // Checks the text now in the field, saved or not.
  OpenTaxCodeCheck(this, OwnComponent<QLineEdit>(this, QStringLiteral("txtCodFisc"))->text());
}

// The fleet picker's tag is written in lower case, the finder's with a capital S.
void TfrmScadenzario::cmdImportaClick() {
  ShowWithCallerTag<TfrmTrovaFlotta>(this, QStringLiteral("scadenzario"));
}
void TfrmScadenzario::cmdTrovaClick() {
  // The tag has to be spelt as in the `copies` of kFinder, where it picks the entry that loads the
  // chosen deadline into this window.
  ShowWithCallerTag<TfrmTrovaScadenzario>(this, QStringLiteral("Scadenzario"));
}
void TfrmScadenzario::cmdStampaClick() { PrintDeadlineCard(); }
void TfrmScadenzario::cmdEsportaClick() { ShowOnDemand<TfrmExpScadenzario>(this); }
void TfrmScadenzario::cmdDaConfermareClick() { ShowOnDemand<TfrmDaConfermare>(this); }
// The two names look swapped: "da effettuare" opens the list of what is not done yet.
void TfrmScadenzario::cmdDaEffettuareClick() { ShowOnDemand<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { ShowOnDemand<TfrmNonConfermati>(this); }
// No date is passed to the day's or the month's window; calendarDate() is what gives out the
// selected day.
void TfrmScadenzario::btnGiornoClick() { ShowOnDemand<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { ShowOnDemand<TfrmExpMensili>(this); }
// The list behind the reminder; ShowReminder disables this button when nothing is near.
void TfrmScadenzario::btnOKClick() { ShowOnDemand<TfrmExpImminenti>(this); }
