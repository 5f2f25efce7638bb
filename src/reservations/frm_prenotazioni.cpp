/*
 * Edits the reservations of one year at a time, in two stages within the same window. The year
 * panel comes first; opening a year swaps it for the card, opens that archive and starts an empty
 * card. Tables describe the card's fields, buttons, checks and hints, and the shared editor works
 * from them. Before a save, checkDates turns the separate day, month, hour and minutes lists into
 * the date and time texts that are stored. Finders opened from here carry the tag "prenotazioni",
 * while summaries, export, printing and e-mail are handed to their own windows or functions.
 */
#include "reservations/frm_prenotazioni.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>
#include <optional>
#include <utility>

#include "common/clock.h"
#include "common/months.h"
#include "common/text.h"
#include "common/ui/archive_year_panel.h"
#include "common/ui/card_date.h"
#include "common/ui/date_order.h"
#include "common/ui/design_font.h"
#include "common/ui/dialogs/help.h"
#include "common/ui/dialogs/open_url.h"
#include "common/ui/dialogs/shared_dialogs.h"
#include "common/ui/editor_fields.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/format_settings.h"
#include "common/ui/message_box.h"
#include "common/ui/record_card_print.h"
#include "common/ui/record_editor.h"
#include "common/ui/windows.h"
#include "common/ui/year_panel.h"
#include "customers/frm_trova_clienti.h"
#include "fleet/frm_trova_flotta.h"
#include "reservations/frm_exp_prenotazioni.h"
#include "reservations/frm_riep_prenotazioni.h"
#include "reservations/frm_trova_prenotazioni.h"
#include "reservations/reservation_card.h"
#include "reservations/reservation_mail.h"
#include "reservations/reservation_record.h"

namespace {

using K = KeyRule;
using T = TypingRule;
using X = ExitRule;

// The eight date and time lists take only their own items; leaving one with any other text
// empties it.
constexpr FieldTyping kListField{K::ListOnly, T::None, X::ListEntry};

// Pick-up, vehicle, customer, return.
const CardSection kSections[] = {
    {"shpSezione01", "bkgRitiro", "icoRitiro", "sez_note", 2},
    {"shpSezione02", "bkgSezione02", "icoSezione02", "sez_veicolo", 2},
    {"shpSezione03", "bkgSezione03", "icoEmail", "sez_recapiti", 2},
    {"shpSezione04", "bkgRiconsegna", "icoRiconsegna", "sez_note", 2},
};

// A short name that keeps the rows of kFieldRows on one line.
constexpr EntryKind kCombo = EntryKind::Combo;

// Both year labels share this place, so pick-up and return line up. The month list ends at 80 +
// 150 = 230 and the year runs from 245 to 317, inside the date frame's width of 354.
constexpr FieldPlace YearPlace(int section) {
  return {.caption = "ANNO",
          .section = section,
          .x = 245,
          .width = 72,
          .kind = EntryKind::Label,
          .pixels = 20};
}

// The fields of the card, one row each, in the order of the Enter ring: component, record
// field, place (caption, section, row, x, width), typing rules, hint.
const EditorField kFieldRows[] = {
    {"txtGiornoRit", "GiornoRit", {"Giorno:", 0, 0, 0, 70, kCombo, false, kDayItems}, kListField},
    {"txtMeseRit", "MeseRit", {"Mese:", 0, 0, 80, 150, kCombo, false, kMonthNames}, kListField},
    {"txtOreRit", "OreRit", {"Ore:", 0, 0, 400, 70, kCombo, false, kHourItems}, kListField},
    {"txtMinutiRit",
     "MinutiRit",
     {"Minuti:", 0, 0, 490, 70, kCombo, false, kMinuteItems},
     kListField},
    {"txtSedeRit", "SedeRit", {"Sede partenza:", 0, 1, 0, 744}, {}},
    {"txtVeicolo", "Veicolo", {"Tipo veicolo:", 1, 0, 0, 240}, {}},
    {"txtMarca", "Marca", {"Marca:", 1, 0, 250, 240}, {}},
    {"txtModello", "Modello", {"Modello:", 1, 0, 500, 244}, {}},
    {"txtColore", "Colore", {"Colore:", 1, 1, 0, 200}, {}},
    {"txtPosti", "Posti", {"Posti:", 1, 1, 210, 90, EntryKind::Edit, true}, {}},
    {"txtTarga", "Targa", {"Targa:", 1, 1, 310, 160}, {K::EnterOnly, T::UpperTrim}},
    // The vehicle's import after its last field.
    {"txtAlimentazione", "Alimentazione", {"Alimentazione:", 1, 1, 480, 220}, {}},
    {"txtCliente", "Cliente", {"Cognome e nome cliente:", 2, 0, 0, 330}, {}},
    {"txtCodFisc", "CodFisc", {"Codice fiscale:", 2, 0, 340, 200}, {K::EnterOnly, T::UpperTrim}},
    {"txtRecapito", "Recapito", {"Telefono preferenziale:", 2, 1, 0, 200}, {}},
    {"txtTelCel", "TelCel", {"Tel. cellulare:", 2, 1, 210, 200}, {}},
    // The stored field keeps 50 characters: a longer address would be cut at the save.
    {"txtEmail", "Email", {"E-mail:", 2, 1, 420, 280}, {K::EnterOnly, T::Trim, X::Trim}},
    {"txtGiornoRic", "GiornoRic", {"Giorno:", 3, 0, 0, 70, kCombo, false, kDayItems}, kListField},
    {"txtMeseRic", "MeseRic", {"Mese:", 3, 0, 80, 150, kCombo, false, kMonthNames}, kListField},
    {"txtOreRic", "OreRic", {"Ore:", 3, 0, 400, 70, kCombo, false, kHourItems}, kListField},
    {"txtMinutiRic",
     "MinutiRic",
     {"Minuti:", 3, 0, 490, 70, kCombo, false, kMinuteItems},
     kListField},
    {"txtSedeRic", "SedeRic", {"Sede rientro:", 3, 1, 0, 744}, {}},
    // The archive's year beside each date, large and bold.
    {"lblAnnoRit", "AnnoRit", YearPlace(0)},
    {"lblDataRit", "DataRit"},
    {"lblOraRit", "OraRit"},
    {"lblAnnoRic", "AnnoRic", YearPlace(3)},
    {"lblDataRic", "DataRic"},
    {"lblOraRic", "OraRic"},
};
// One table serves twice: the panel builds the components from it, and the editor takes from it
// the bindings between components and record fields. The rows for lblDataRit, lblOraRit,
// lblDataRic and lblOraRic have no place on the card because checkDates composes their texts; they
// still need a row here to reach the record.
const EditorFields kFields(kFieldRows, TPrenotazioneRecord);

// The today/now buttons stand in their date's group, past the year beside the month.
constexpr int kPastTheYear = 91;
// The third name is the field that the button goes with. An import button goes with the last field
// of its block: the vehicle's with txtAlimentazione, the customer's with txtEmail. If another
// field becomes the last one, change the name here.
const CardButton kFieldButtons[] = {
    {"impRitiro", nullptr, "txtMeseRit", nullptr, 0, kPastTheYear},
    {"impVeicolo", nullptr, "txtAlimentazione"},
    {"btnCodFisc", "cmd_verifica", "txtCodFisc"},
    {"impCliente", nullptr, "txtEmail"},
    {"impRiconsegna", nullptr, "txtMeseRic", nullptr, 0, kPastTheYear},
};

// Frames use the same section, row and x as the fields they enclose, so the two tables must move
// together. The time frame starts at 400 like the hour list and is 160 wide, which ends it at 560,
// exactly where the minutes list ends (490 + 70).
const CardGroup kGroups[] = {
    {"grpDataRit", " Data partenza: ", 0, 0, 0, 354},
    {"grpOraRit", " Ora partenza: ", 0, 0, 400, 160},
    {"grpDataRic", " Data rientro: ", 3, 0, 0, 354},
    {"grpOraRic", " Ora rientro: ", 3, 0, 400, 160},
};

// A command needs both its picture here and something to answer its click. cmdNuovo and cmdSalva
// have no row in kClicks, since creating and saving cards belong to the shared editor, which gets
// this window's rules through AttachEditor.
const CommandPlace kCommands[] = {
    {"cmdNuovo", "cmd_nuovo"},
    {"cmdSalva", "cmd_salva"},
    {"cmdTrova", "cmd_trova"},
    {"cmdEsporta", "cmd_esporta"},
    {"cmdStampa", "cmd_stampa"},
    {"cmdAnteprima", "cmd_anteprima"},
    {"cmdRiepGiornaliero", "cmd_riep_giornaliero"},
    {"cmdRiepMensile", "cmd_riep_mensile"},
    {"cmdRiepAnnuale", "cmd_riep_annuale"},
    {"cmdEmail", "cmd_email_conferma"},
    {"cmdGuida", "cmd_guida"},
    {"cmdEsci", "cmd_esci"},
};

// cmdGuida and cmdEsci are bound by the editor frame.
const ClickHandler<TfrmPrenotazioni> kClicks[] = {
    {"cmdTrova", &TfrmPrenotazioni::cmdTrovaClick},
    {"cmdEsporta", &TfrmPrenotazioni::cmdEsportaClick},
    {"cmdStampa", &TfrmPrenotazioni::cmdStampaClick},
    {"cmdAnteprima", &TfrmPrenotazioni::cmdAnteprimaClick},
    {"cmdRiepGiornaliero", &TfrmPrenotazioni::cmdRiepGiornalieroClick},
    {"cmdRiepMensile", &TfrmPrenotazioni::cmdRiepMensileClick},
    {"cmdRiepAnnuale", &TfrmPrenotazioni::cmdRiepAnnualeClick},
    {"cmdEmail", &TfrmPrenotazioni::cmdEmailClick},
    {"impCliente", &TfrmPrenotazioni::impClienteClick},
    {"impVeicolo", &TfrmPrenotazioni::impVeicoloClick},
    {"impRitiro", &TfrmPrenotazioni::impRitiroClick},
    {"impRiconsegna", &TfrmPrenotazioni::impRiconsegnaClick},
    {"btnCodFisc", &TfrmPrenotazioni::btnCodFiscClick},
};

// The two date buttons share one text because both run fillNow, each on its own set of lists.
const CommandHint kHints[] = {
    {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
    {"cmdRiepGiornaliero", "Visualizza il riepilogo giornaliero delle prenotazioni veicoli."},
    {"cmdRiepMensile", "Visualizza il riepilogo mensile delle prenotazioni veicoli."},
    {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle prenotazioni veicoli."},
    {"cmdEmail", "Invia al cliente una e-mail di conferma prenotazione."},
    {"btnCodFisc", "Controlla il codice fiscale."},
    {"impVeicolo", "Importa i dati dal parco automezzi."},
    {"impCliente", "Importa i dati dall'archivio anagrafico dei clienti."},
    {"impRitiro", "Inserisci la data e l'ora corrente."},
    {"impRiconsegna", "Inserisci la data e l'ora corrente."},
};

const char* const kHintReset[] = {
    "panContainer", "shpSezione01", "shpSezione02", "shpSezione03", "shpSezione04",
    "bkgRitiro",    "icoRitiro",    "icoEmail",     "panControlli", "shpFrecce",
};

// Emptying the card keeps the archive's year and the texts the last save or load built.
const char* const kKeepOnClear[] = {"lblAnnoRit", "lblAnnoRic", "lblDataRit",
                                    "lblOraRit",  "lblDataRic", "lblOraRic"};
// checkDates takes the year of each date from these labels, not from anything typed on the card.
// Pick-up and return therefore both fall in the year of the open archive.
const char* const kYearLabels[] = {"lblAnnoRit", "lblAnnoRic"};

// Pick-up and return lists together, as checkDates passes them on before reading their texts. A
// date or time list added to the card belongs here as well.
const char* const kDateTimeLists[] = {"txtGiornoRit", "txtMeseRit", "txtOreRit", "txtMinutiRit",
                                      "txtGiornoRic", "txtMeseRic", "txtOreRic", "txtMinutiRic"};

// The save's checks, in order; a day, an hour or minutes need their two digits.
const RequiredField kRequired[] = {
    {"txtGiornoRit",
     "Attenzione: per salvare la scheda è necessario indicare il giorno del "
     "ritiro del veicolo."},
    {"txtGiornoRit",
     "Attenzione: per salvare la scheda è necessario indicare il giorno del "
     "ritiro del veicolo usando due cifre.",
     BoxKind::Warning, 2},
    {"txtMeseRit",
     "Attenzione: per salvare la scheda è necessario indicare il mese del ritiro "
     "del veicolo."},
    {"txtOreRit",
     "Attenzione: per salvare la scheda è necessario indicare l'ora del ritiro del "
     "veicolo."},
    {"txtMinutiRit",
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora "
     "del ritiro del veicolo."},
    {"txtOreRit",
     "Attenzione: per salvare la scheda è necessario indicare l'ora del ritiro del "
     "veicolo usando due cifre.",
     BoxKind::Warning, 2},
    {"txtMinutiRit",
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora "
     "del ritiro del veicolo usando due cifre.",
     BoxKind::Warning, 2},
    {"txtGiornoRic",
     "Attenzione: per salvare la scheda è necessario indicare il giorno della "
     "riconsegna del veicolo."},
    {"txtGiornoRic",
     "Attenzione: per salvare la scheda è necessario indicare il giorno della "
     "riconsegna del veicolo usando due cifre.",
     BoxKind::Warning, 2},
    {"txtMeseRic",
     "Attenzione: per salvare la scheda è necessario indicare il mese della "
     "riconsegna del veicolo."},
    {"txtOreRic",
     "Attenzione: per salvare la scheda è necessario indicare l'ora della "
     "riconsegna del veicolo."},
    {"txtMinutiRic",
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora "
     "della riconsegna del veicolo."},
    {"txtOreRic",
     "Attenzione: per salvare la scheda è necessario indicare l'ora della "
     "riconsegna del veicolo usando due cifre.",
     BoxKind::Warning, 2},
    {"txtMinutiRic",
     "Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora "
     "della riconsegna del veicolo usando due cifre.",
     BoxKind::Warning, 2},
    {"txtVeicolo", "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
    {"txtMarca", "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo."},
    {"txtModello",
     "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo."},
    {"txtTarga",
     "Attenzione: per salvare la scheda è necessario indicare il numero di targa "
     "del veicolo."},
    {"txtCliente", "Attenzione: per salvare la scheda è necessario indicare il nome del cliente."},
};

// Gathers the tables above for BuildEditorPanel. kFields has to stay defined before it: objects in
// one source file are initialised in the order of their definitions, and this one is initialised
// from kFields.
const EditorPanelSetup kPanel{
    .card = {.area = kEditorCardArea,
             .sections = kSections,
             .buttons = kFieldButtons,
             .groups = kGroups,
             .captionsClearOfFocusFrames = true},
    .commands = kCommands,
    .decoration = "menu_prenotazioni",
    .idleText = "Pronto per stampare una nuova scheda...",
    .hints = kHints,
    .hintReset = kHintReset,
    .fields = kFields,
};

}  // namespace

// Builds the whole window once and leaves the card hidden until a year is chosen. The order
// matters: components must exist before the later steps look them up by name to add the colons,
// connect the clicks and attach the editor.
TfrmPrenotazioni::TfrmPrenotazioni()
    : ArchiveEditorFrame("frmPrenotazioni", " Movira 4.0 - Prenotazione Veicoli") {
  ApplyFormatSettings();
  RedrawFrameCommands(QStringLiteral("cmd_guida"), QStringLiteral("cmd_esci"), kCommandImage);
  // Creates the fields and buttons named in the tables. The calls to OwnComponent, BindClicks and
  // AttachEditor below depend on it.
  BuildEditorPanel(this, panContainer(), kPanel);

  // The colon between hour and minutes.
  AddTimeColon(OwnComponent<QWidget>(this, QStringLiteral("txtOreRit")),
               QStringLiteral("lblDuePuntiRit"));
  AddTimeColon(OwnComponent<QWidget>(this, QStringLiteral("txtOreRic")),
               QStringLiteral("lblDuePuntiRic"));

  // The year panel, over the card until a year is opened.
  panAvvio_ = SecondCenteredPanel(this, panContainer(), QStringLiteral("panAvvio"));
  // panContainer is hidden while the year is being chosen, so this panel brings its own help and
  // exit buttons, connected below.
  const YearCard year = BuildYearCard(
      panAvvio_, {.heading = {QStringLiteral("lblTitolo"), QStringLiteral("Prenotazione veicoli")},
                  .lines = {{QStringLiteral("lblApri"),
                             QStringLiteral("Indicare l'anno solare e premere Apri.")}},
                  .helpAndExit = true});
  CentreYearCard(year);
  txtAnno_ = year.txtAnno;
  connect(year.btnApri, &QPushButton::clicked, this, &TfrmPrenotazioni::btnApriClick);
  // Never shown to the user; btnApriClick passes it to ChooseArchiveYear together with the year
  // box.
  lblFile_ = MakeHiddenLabel(panAvvio_, QStringLiteral("lblFile"), QStringLiteral("FilePath"));
  connect(year.imgGuida, &ImageButton::clicked, this, &TfrmPrenotazioni::imgGuidaClick);
  connect(year.imgEsci, &ImageButton::clicked, this, &TfrmPrenotazioni::imgEsciClick);

  BindClicks(this, kClicks);
  // The frame's help command and the year panel's button open the same topic.
  BindHelp(&TfrmPrenotazioni::imgGuidaClick);
  // Hands the editor this window's rules for saving and clearing. checkDates is part of the save
  // because it also writes the date and time texts that go into the record. The year labels have
  // to survive clearing: without them the next card would have no year to compose its dates with.
  AttachEditor({
      .source = ArchiveSource::OwnYearFile(TPrenotazioneRecord),
      .fields = kFields.bindings(),
      .required = kRequired,
      .validate = [this] { return checkDates(); },
      .appendNotice = QStringLiteral("La scheda corrente è stata salvata in archivio."),
      .accessErrorBox = {},  // an ErrorBox for every command
      .focusField = "txtGiornoRit",
      .keepOnClear = kKeepOnClear,
      .afterNewCard =
          [this] {
            // An untouched time therefore counts as filled in with two digits and is stored as
            // "00:00". Day and month get no such default, so the save asks for them.
            for (const char* name : {"txtOreRit", "txtMinutiRit", "txtOreRic", "txtMinutiRic"})
              setFieldText(name, QStringLiteral("00"));
          },
      .yearLabels = kYearLabels,
  });
  panContainer()->hide();
}

// Every showing goes back to the choice of the year, even if an archive was open before, and the
// title loses the year that btnApriClick added. The current year is only a proposal and can be
// overwritten before opening.
void TfrmPrenotazioni::FormShow() {
  setWindowTitle(QStringLiteral(" Movira 4.0 - Prenotazione Veicoli"));
  panContainer()->hide();
  panAvvio_->show();
  txtAnno_->setText(CurrentYearText());
  txtAnno_->setFocus();
}

// Moves from the year panel to the card. The archive is opened before the new card is started, so
// that the card begins with its year already in the labels, which clearing leaves alone.
void TfrmPrenotazioni::btnApriClick() {
  const std::optional<QString> year =
      ChooseArchiveYear(txtAnno_, lblFile_, QString::fromUtf8(kReservationExtension));
  // Without a year nothing has changed yet: the panel stays up and the user can try again.
  if (!year) return;
  setWindowTitle(QStringLiteral(" Movira 4.0 - Prenotazione veicoli anno ") + *year);
  panAvvio_->hide();
  panContainer()->show();
  editor().openYear(*year);
  editor().newCard();
}

// Reads what the card shows at this moment, whether it has been saved or not.
QString TfrmPrenotazioni::fieldText(const char* name) const {
  return ComponentText(this, QString::fromUtf8(name));
}

// Writes to a component by name, whichever of the three kinds it is. In a combo box only the edit
// text is replaced, which Qt does only for an editable one. A component of another kind is left as
// it is, without a message, so a new kind of field needs its own branch here.
void TfrmPrenotazioni::setFieldText(const char* name, const QString& text) {
  QWidget* c = OwnComponent<QWidget>(this, QString::fromUtf8(name));
  if (auto* combo = qobject_cast<QComboBox*>(c))
    combo->setEditText(text);
  else if (auto* edit = qobject_cast<QLineEdit*>(c))
    edit->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(c))
    label->setText(text);
}

// Runs as the editor's validate step, and false stops the save. It does more than check: it fills
// the four labels bound to the stored dates and times. These must be composed here, since the
// record would otherwise keep the texts of the previous save or load.
bool TfrmPrenotazioni::checkDates() {
  ForgetListChoices(this, kDateTimeLists);
  // Hour "09" and minutes "30" give "09:30". The time texts are written before the dates are
  // checked, so they change even when the save is then refused.
  setFieldText("lblOraRit",
               Trim(fieldText("txtOreRit")) + QLatin1Char(':') + Trim(fieldText("txtMinutiRit")));
  setFieldText("lblOraRic",
               Trim(fieldText("txtOreRic")) + QLatin1Char(':') + Trim(fieldText("txtMinutiRic")));
  // The pick-up is composed first. If that fails, the return isn't attempted and lblDataRic keeps
  // its earlier text. The order of the two dates is compared only when both could be composed.
  if (!ComposeCardDate(this, "txtGiornoRit", "txtMeseRit", "lblAnnoRit", "lblDataRit") ||
      !ComposeCardDate(this, "txtGiornoRic", "txtMeseRic", "lblAnnoRic", "lblDataRic"))
    return false;
  // Only the dates count: a return on the pick-up day is accepted whatever the hours.
  return DatesInOrder(this, fieldText("lblDataRit"), fieldText("lblDataRic"),
                      {"rientro del veicolo", "partenza", "Per poter salvare la prenotazione"});
}

// Fills one set of lists with the present moment. The year label isn't touched: it belongs to the
// open archive, so only day, month and time come from the clock.
void TfrmPrenotazioni::fillNow(const char* day, const char* month, const char* hour,
                               const char* minutes) {
  // The clock is read once for all four values. Separate readings around midnight could join the
  // old day to the new hour.
  const QDateTime now = Now();
  // Two digits are needed because the save refuses a shorter day, hour or minutes: the 7th is
  // written as "07".
  setFieldText(day, TwoDigits(now.date().day()));
  // Months count from 1 and the list from 0, so March, month 3, is item 2.
  setFieldText(month, MonthNames().value(now.date().month() - 1));
  setFieldText(hour, TwoDigits(now.time().hour()));
  setFieldText(minutes, TwoDigits(now.time().minute()));
}

void TfrmPrenotazioni::impRitiroClick() {
  fillNow("txtGiornoRit", "txtMeseRit", "txtOreRit", "txtMinutiRit");
}
void TfrmPrenotazioni::impRiconsegnaClick() {
  fillNow("txtGiornoRic", "txtMeseRic", "txtOreRic", "txtMinutiRic");
}

// Prepares the confirmation from the texts on the card, so changes not yet saved are included. The
// card itself is neither saved nor altered.
void TfrmPrenotazioni::cmdEmailClick() {
  // The address first: with both empty only the address is asked for.
  static const RequiredField kMailNeeds[] = {
      {"txtEmail",
       "Attenzione: per inviare la conferma di prenotazione al cliente è necessario "
       "indicare l'indirizzo di posta elettronica."},
      {"txtCliente",
       "Attenzione: per inviare la conferma di prenotazione è necessario indicare "
       "il nome del cliente."},
  };
  if (!CheckRequiredFields(this, kMailNeeds)) return;
  // The link builder asks for each text by component name through this function, which keeps it
  // independent of the window's class.
  const QString link = ReservationMailLink(
      [this](const QString& component) { return ComponentText(this, component); });
  // ReservationMailLink supplies the bare link; the quotes are added only here.
  TMisc::Open(QLatin1Char('"') + link + QLatin1Char('"'));
}

void TfrmPrenotazioni::cmdStampaClick() { PrintReservationCard(); }
void TfrmPrenotazioni::cmdAnteprimaClick() { PreviewReservationCard(); }

// The tag tells the finder who opened it, and so which of its copy rules applies to the chosen
// line. The customer and fleet finders below get the same tag, each matching it against its own
// rules.
void TfrmPrenotazioni::cmdTrovaClick() {
  ShowWithCallerTag<TfrmTrovaPrenotazioni>(this, QStringLiteral("prenotazioni"));
}
// The grid is filled from the archive file, so a card still being typed isn't part of the export.
void TfrmPrenotazioni::cmdEsportaClick() { ShowOnDemand<TfrmExpPrenotazioni>(this); }

// The summary starts on the year of the open archive, taken from the pick-up label. The callback
// holds year by reference, so it has to run before this method returns.
void TfrmPrenotazioni::cmdRiepGiornalieroClick() {
  const QString year = Trim(fieldText("lblAnnoRit"));
  ShowOnDemand<TfrmRiepGiornalieroPren>(this, [&year](auto& w) { w.lblAnno()->setText(year); });
}
void TfrmPrenotazioni::cmdRiepMensileClick() {
  const QString year = Trim(fieldText("lblAnnoRit"));
  ShowOnDemand<TfrmRiepMensilePren>(this, [&year](auto& w) { w.lblAnno()->setText(year); });
}
// Unlike the daily and monthly summaries, this one is given no year from here.
void TfrmPrenotazioni::cmdRiepAnnualeClick() { ShowOnDemand<TfrmRiepAnnualePren>(this); }

void TfrmPrenotazioni::impClienteClick() {
  ShowWithCallerTag<TfrmTrovaClienti>(this, QStringLiteral("prenotazioni"));
}
void TfrmPrenotazioni::impVeicoloClick() {
  ShowWithCallerTag<TfrmTrovaFlotta>(this, QStringLiteral("prenotazioni"));
}
// Checks the code as it stands in the field; the card needn't be saved first.
void TfrmPrenotazioni::btnCodFiscClick() { OpenTaxCodeCheck(this, fieldText("txtCodFisc")); }

void TfrmPrenotazioni::imgGuidaClick() { ShowHelp(this, HelpTopics::Prenotazioni); }
// Leaves the window without opening any archive, through the normal Qt close event.
void TfrmPrenotazioni::imgEsciClick() { close(); }
