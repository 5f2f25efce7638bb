// Two desks at once on one program folder, each a program instance of its own driven through
// its windows: what one desk stores, the other neither duplicates, undoes nor overwrites
// without a word.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/clock.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/record.h"
#include "common/record_file.h"
#include "customers/customer_record.h"
#include "fleet/vehicle_record.h"
#include "planner/planner_year.h"
#include "support/archive_records.h"
#include "two_desks/desk.h"

namespace {

// ---- One number per document ---------------------------------------------------------------

struct NumberedEditor {
  const char* tile;      // on the main menu
  const char* yearMenu;  // the window that asks for the year, and its field and button
  const char* yearField;
  const char* openYear;
  const char* editor;
  const char* number;
  // What a save needs besides the number: field, value ("%1" is the year).
  std::vector<std::pair<const char*, const char*>> fill;
};

const NumberedEditor kTransportDocuments{
    "DDT",    "frmMenuDDT", "txtAnnoPreventivi",      "btnApriPreventivi",
    "frmDDT", "txtNumFatt", {{"txtData", "05/01/%1"}}};
const NumberedEditor kQuotes{
    "Preventivi",    "frmMenuPreventivi", "txtAnnoPreventivi",      "btnApriPreventivi",
    "frmPreventivi", "txtNumFatt",        {{"txtData", "05/01/%1"}}};
const NumberedEditor kContracts{
    "Contratti",
    "frmContrattiNSC",
    "txtAnno",
    "btnApri",
    "frmContrattiNSC",
    "txtNumContratto",
    {{"txtData", "05/01/%1"}, {"txtDitta", "Autonoleggi Sole"}, {"txtLuogo", "Roma"}}};

// Both desks press "Nuovo" before either saves; A saves first. B's document then gets the next
// number, not the one it showed, and says so; the numbers that follow go on from there.
void PlayNumbers(Desk& desk, const NumberedEditor& e, int year) {
  SetClock([year] { return QDateTime(QDate(year, 1, 5), QTime(9, 0)); });
  const QString yearText = QString::number(year);
  desk.openFromMenu(e.tile);
  desk.set(e.yearMenu, e.yearField, yearText);
  desk.press(e.yearMenu, e.openYear);
  desk.press(e.editor, "cmdNuovo");
  EXPECT_EQ(desk.text(e.editor, e.number), "1");
  desk.set(e.editor, "txtCliente", QStringLiteral("Cliente dello sportello ") + desk.name());
  for (const auto& [field, value] : e.fill)
    desk.set(e.editor, field, QString::fromUtf8(value).replace(QLatin1String("%1"), yearText));
  desk.takeMessages();
  ASSERT_TRUE(desk.meet(QStringLiteral("nuovo")));

  if (desk.is("B")) {
    ASSERT_TRUE(desk.waitFor(QStringLiteral("salvato")));
  }
  desk.press(e.editor, "cmdSalva");
  const QList<RecordedMessage> said = desk.takeMessages();
  ASSERT_EQ(said.size(), 1);
  EXPECT_EQ(said[0].kind, BoxKind::Info);
  if (desk.is("A")) {
    EXPECT_EQ(said[0].text, "La scheda corrente è stata inserita in archivio.");
    EXPECT_EQ(desk.text(e.editor, e.number), "1");
    desk.mark(QStringLiteral("salvato"));
  } else {
    // The number stored is shown, and the message names it.
    EXPECT_EQ(desk.text(e.editor, e.number), "2");
    EXPECT_TRUE(said[0].text.contains(QLatin1String(" 2"))) << said[0].text.toStdString();
    EXPECT_EQ(desk.text(e.editor, "lblPosizione"), "2");
  }
  ASSERT_TRUE(desk.meet(QStringLiteral("entrambi")));

  // The archive holds 1 and 2, each once, and the next document proposes 3 on both desks.
  desk.press(e.editor, "cmdPrimo");
  EXPECT_EQ(desk.text(e.editor, e.number), "1");
  EXPECT_EQ(desk.text(e.editor, "txtCliente"), "Cliente dello sportello A");
  desk.press(e.editor, "cmdAvanti");
  EXPECT_EQ(desk.text(e.editor, e.number), "2");
  EXPECT_EQ(desk.text(e.editor, "txtCliente"), "Cliente dello sportello B");
  desk.press(e.editor, "cmdNuovo");
  EXPECT_EQ(desk.text(e.editor, e.number), "3");
  EXPECT_TRUE(desk.takeMessages().isEmpty());
  SetClock({});
}

// A number the user typed is the user's: it is stored as typed, also when the other desk
// stored the same number meanwhile.
void PlayTypedNumber(Desk& desk) {
  const NumberedEditor& e = kTransportDocuments;
  desk.openFromMenu(e.tile);
  desk.set(e.yearMenu, e.yearField, QStringLiteral("2026"));
  desk.press(e.yearMenu, e.openYear);
  desk.press(e.editor, "cmdNuovo");
  desk.set(e.editor, "txtCliente", QStringLiteral("Cliente ") + desk.name());
  desk.set(e.editor, "txtData", QStringLiteral("05/01/2026"));
  // B types the number shown: a number typed is the user's, even the one proposed.
  if (desk.is("B")) desk.type(e.editor, e.number, QStringLiteral("1"));
  ASSERT_TRUE(desk.meet(QStringLiteral("nuovo")));
  if (desk.is("B")) {
    ASSERT_TRUE(desk.waitFor(QStringLiteral("salvato")));
  }
  desk.takeMessages();
  desk.press(e.editor, "cmdSalva");
  const QList<RecordedMessage> said = desk.takeMessages();
  ASSERT_EQ(said.size(), 1);
  EXPECT_EQ(said[0].text, "La scheda corrente è stata inserita in archivio.");
  EXPECT_EQ(desk.text(e.editor, e.number), "1");
  desk.mark(QStringLiteral("salvato"));
}

// ---- The planner board ----------------------------------------------------------------------

constexpr const char* kPlate = "AB123CD";

QString PlanPath() { return ProgramFile(PlannerFileName(QString::fromLatin1(kPlate), "2026")); }

void SeedFleet() {
  AppendToArchive(ProgramFile(kVehicleArchive), TAutomezzoRecord.size(),
                  {RecordOf(TAutomezzoRecord, {{"Veicolo", "Autovettura"},
                                               {"Marca", "Fiat"},
                                               {"Modello", "Panda"},
                                               {"Targa", kPlate}})});
}

void OpenBoard(Desk& desk) {
  desk.openFromMenu("Disponibilita");
  desk.set("frmMenuCamere", "txtAnnoFatture", QStringLiteral("2026"));
  auto* list = qobject_cast<QListWidget*>(desk.part("frmMenuCamere", "lstRecords"));
  ASSERT_TRUE(list && list->count() == 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  desk.press("frmMenuCamere", "btnApriFatture");
  ASSERT_TRUE(desk.window("frmPlanning")->isVisible());
}

void Book(Desk& desk, int slot, const QString& text) {
  desk.desktop.onModal = [text](QDialog& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("txtPrenotazione"))->setText(text);
    dialog.findChild<QPushButton*>(QStringLiteral("btnChiudi"))->click();
  };
  desk.press("frmPlanning", DayCellName("lib", slot).toLatin1().constData());
  desk.desktop.onModal = nullptr;
  EXPECT_EQ(desk.text("frmPlanning", DayCellName("mem", slot).toLatin1().constData()), text);
}

// What the planner file holds for a day, read from the file itself.
QString StoredDay(int slot) {
  RecordFile file(PlanPath(), TPlanningRecord.size());
  RecordBuffer record(TPlanningRecord);
  if (!file.openForReading() || !file.read(record.bytes())) return QStringLiteral("<illeggibile>");
  return record.text(3 + slot);
}

// A books 5 January and closes; B, which only looked at the same board, closes after it.
void PlayLookedOnly(Desk& desk) {
  if (desk.is("A")) SeedFleet();
  ASSERT_TRUE(desk.meet(QStringLiteral("flotta")));
  OpenBoard(desk);
  ASSERT_TRUE(desk.meet(QStringLiteral("aperto")));
  if (desk.is("A")) {
    Book(desk, 5, QStringLiteral("Rossi"));
    desk.close("frmPlanning");
    EXPECT_EQ(StoredDay(5), "Rossi");
    desk.mark(QStringLiteral("chiuso"));
    ASSERT_TRUE(desk.waitFor(QStringLiteral("chiuso")));
    OpenBoard(desk);
    EXPECT_EQ(desk.text("frmPlanning", "memGen_05"), "Rossi");
  } else {
    ASSERT_TRUE(desk.waitFor(QStringLiteral("chiuso")));
    desk.close("frmPlanning");
    desk.mark(QStringLiteral("chiuso"));
  }
  EXPECT_EQ(StoredDay(5), "Rossi");
  EXPECT_TRUE(desk.takeMessages().isEmpty());
}

// Both book a day of the same vehicle, each its own, and close one after the other.
void PlayTwoDays(Desk& desk) {
  if (desk.is("A")) SeedFleet();
  ASSERT_TRUE(desk.meet(QStringLiteral("flotta")));
  OpenBoard(desk);
  ASSERT_TRUE(desk.meet(QStringLiteral("aperto")));
  const int mine = desk.is("A") ? 5 : 6;
  Book(desk, mine, QStringLiteral("Cliente ") + desk.name());
  ASSERT_TRUE(desk.meet(QStringLiteral("prenotato")));
  if (desk.is("B")) {
    ASSERT_TRUE(desk.waitFor(QStringLiteral("chiuso")));
  }
  desk.close("frmPlanning");
  desk.mark(QStringLiteral("chiuso"));
  if (desk.is("A")) {
    ASSERT_TRUE(desk.waitFor(QStringLiteral("chiuso")));
  }
  EXPECT_EQ(StoredDay(5), "Cliente A");
  EXPECT_EQ(StoredDay(6), "Cliente B");
  EXPECT_TRUE(desk.takeMessages().isEmpty());
}

// ---- Remembered header fields -----------------------------------------------------------------

// A changes the quotes' issuer header and closes the editor; B had the editor open, touched
// nothing, and closes it later.
void PlayIssuerHeader(Desk& desk) {
  const NumberedEditor& e = kQuotes;
  if (desk.is("A")) {
    IniFile settings(ProgramFile(QStringLiteral("Movira.ini")));
    ASSERT_TRUE(settings.write(QStringLiteral("Ditta Emittente"),
                               {{QStringLiteral("Nome"), QStringLiteral("Vecchia Ditta")},
                                {QStringLiteral("Iban"), QStringLiteral("IT00A")},
                                {QStringLiteral("Aliquota Iva"), QStringLiteral("22")}}));
  }
  ASSERT_TRUE(desk.meet(QStringLiteral("impostazioni")));
  desk.openFromMenu(e.tile);
  desk.set(e.yearMenu, e.yearField, QStringLiteral("2026"));
  desk.press(e.yearMenu, e.openYear);
  EXPECT_EQ(desk.text(e.editor, "txtDitta"), "Vecchia Ditta");
  ASSERT_TRUE(desk.meet(QStringLiteral("aperto")));
  if (desk.is("A")) {
    desk.set(e.editor, "txtDitta", QStringLiteral("Autonoleggi Sole"));
    desk.set(e.editor, "txtIban", QStringLiteral("IT60X0542811101000000123456"));
    desk.set(e.editor, "txtPercIva", QStringLiteral("10"));
    desk.close(e.editor);
    desk.mark(QStringLiteral("chiuso"));
    ASSERT_TRUE(desk.waitFor(QStringLiteral("chiuso")));
    // A's next quote carries A's header.
    desk.openFromMenu(e.tile);
    desk.set(e.yearMenu, e.yearField, QStringLiteral("2026"));
    desk.press(e.yearMenu, e.openYear);
    EXPECT_EQ(desk.text(e.editor, "txtDitta"), "Autonoleggi Sole");
    EXPECT_EQ(desk.text(e.editor, "txtPercIva"), "10");
  } else {
    ASSERT_TRUE(desk.waitFor(QStringLiteral("chiuso")));
    desk.close(e.editor);
    desk.mark(QStringLiteral("chiuso"));
  }
  const QStringList stored =
      IniFile(ProgramFile(QStringLiteral("Movira.ini")))
          .read(QStringLiteral("Ditta Emittente"),
                {QStringLiteral("Nome"), QStringLiteral("Iban"), QStringLiteral("Aliquota Iva")});
  EXPECT_EQ(stored, QStringList({"Autonoleggi Sole", "IT60X0542811101000000123456", "10"}));
  EXPECT_TRUE(desk.takeMessages().isEmpty());
}

// ---- Settings dialogs confirmed on both desks ------------------------------------------------

// What desk B does in its dialog, opened while A's was open, after A confirmed a value.
enum class SecondDesk { ConfirmsUnchanged, ChangesAnother, ChangesTheSame };

const struct {
  SecondDesk action;
  const char* name;
} kSecondDesk[] = {{SecondDesk::ConfirmsUnchanged, "nulla"},
                   {SecondDesk::ChangesAnother, "altro"},
                   {SecondDesk::ChangesTheSame, "stesso"}};

struct NumberingKind {
  const char* name;
  const NumberedEditor* editor;
  const char* section;  // in Movira.ini
};

const NumberingKind kNumberingKinds[] = {
    {"preventivi", &kQuotes, "Numerazione Preventivi"},
    {"ddt", &kTransportDocuments, "Numerazione Documenti di Trasporto"},
    {"contratti", &kContracts, "Numerazione Contratti NSC"},
};

void OpenEditor(Desk& desk, const NumberedEditor& e) {
  desk.openFromMenu(e.tile);
  desk.set(e.yearMenu, e.yearField, QStringLiteral("2026"));
  desk.press(e.yearMenu, e.openYear);
}

// While both desks' dialogs are open, A confirms its value first, then B does `act` and
// confirms.
std::function<void(QDialog&)> BothConfirm(Desk& desk, const std::function<void(QDialog&)>& mine) {
  return [&desk, mine](QDialog& dialog) {
    if (!desk.meet(QStringLiteral("finestra"))) return;
    if (desk.is("B") && !desk.waitFor(QStringLiteral("confermato"))) return;
    mine(dialog);
    dialog.findChild<QPushButton*>(QStringLiteral("btnApplica"))->click();
    desk.mark(QStringLiteral("confermato"));
  };
}

void SetField(QDialog& dialog, const char* name, const QString& text) {
  dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

// A sets its kind's numbering start to 500; B sets 300 in the same kind's dialog, or in the
// next kind's, or confirms its dialog as it showed. Each desk's next document then proposes
// the start its kind holds.
void PlayNumberingStart(Desk& desk, std::size_t kind, SecondDesk action) {
  const NumberingKind& a = kNumberingKinds[kind];
  const NumberingKind& b = action == SecondDesk::ChangesAnother
                               ? kNumberingKinds[(kind + 1) % std::size(kNumberingKinds)]
                               : a;
  const NumberingKind& mine = desk.is("A") ? a : b;
  OpenEditor(desk, *mine.editor);
  desk.takeMessages();
  desk.desktop.onModal = BothConfirm(desk, [&](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("txtInizio"))->text(), "1");
    if (desk.is("A"))
      SetField(dialog, "txtInizio", QStringLiteral("500"));
    else if (action != SecondDesk::ConfirmsUnchanged)
      SetField(dialog, "txtInizio", QStringLiteral("300"));
  });
  desk.press(mine.editor->editor, "cmdNumerazione");
  desk.desktop.onModal = nullptr;
  ASSERT_TRUE(desk.meet(QStringLiteral("entrambi")));

  const IniFile settings(ProgramFile(QStringLiteral("Movira.ini")));
  const QString byB =
      action == SecondDesk::ConfirmsUnchanged ? QStringLiteral("500") : QStringLiteral("300");
  EXPECT_EQ(settings.read(QString::fromLatin1(a.section), QStringLiteral("Inizio")),
            action == SecondDesk::ChangesAnother ? QStringLiteral("500") : byB);
  EXPECT_EQ(settings.read(QString::fromLatin1(b.section), QStringLiteral("Inizio")), byB);
  desk.press(mine.editor->editor, "cmdNuovo");
  EXPECT_EQ(desk.text(mine.editor->editor, mine.editor->number),
            settings.read(QString::fromLatin1(mine.section), QStringLiteral("Inizio")));
  EXPECT_TRUE(desk.takeMessages().isEmpty());
}

// A sets rate 2 to 4,00; B sets rate 3, or rate 2, to 7,00, or confirms as it showed. The
// warehouse's card then lists the rates the file holds, on both desks.
void PlayVatRates(Desk& desk, SecondDesk action) {
  desk.openFromMenu("Tariffario");
  desk.takeMessages();
  desk.desktop.onModal = BothConfirm(desk, [&](QDialog& dialog) {
    if (desk.is("A"))
      SetField(dialog, "txtIva02", QStringLiteral("4,00"));
    else if (action == SecondDesk::ChangesAnother)
      SetField(dialog, "txtIva03", QStringLiteral("7,00"));
    else if (action == SecondDesk::ChangesTheSame)
      SetField(dialog, "txtIva02", QStringLiteral("7,00"));
  });
  desk.press("frmMenuTariffario", "lnkWeb");
  desk.desktop.onModal = nullptr;
  ASSERT_TRUE(desk.meet(QStringLiteral("entrambi")));

  const QStringList expected = {
      QStringLiteral("22,00"),
      action == SecondDesk::ChangesTheSame ? QStringLiteral("7,00") : QStringLiteral("4,00"),
      action == SecondDesk::ChangesAnother ? QStringLiteral("7,00") : QStringLiteral("5,00")};
  const QStringList stored = IniFile(ProgramFile(QStringLiteral("Tessalia.ini")))
                                 .read(QStringLiteral("Aliquote IVA"),
                                       {QStringLiteral("Aliquota 1"), QStringLiteral("Aliquota 2"),
                                        QStringLiteral("Aliquota 3")});
  EXPECT_EQ(stored, expected);
  desk.press("frmMenuTariffario", "btnMagazzino");
  auto* rates = qobject_cast<QComboBox*>(desk.part("frmMagazzino", "txtPercIva"));
  ASSERT_TRUE(rates);
  QStringList listed;
  for (int i = 0; i < rates->count(); ++i) listed << rates->itemText(i);
  EXPECT_EQ(listed, expected);
  EXPECT_TRUE(desk.takeMessages().isEmpty());
}

// ---- One card saved by two desks --------------------------------------------------------------

QString StoredCustomerField(const char* field) {
  RecordFile file(ProgramFile(kCustomerArchive), kCustomerLayout.size());
  RecordBuffer record(kCustomerLayout);
  if (!file.openForReading() || !file.read(record.bytes())) return QStringLiteral("<illeggibile>");
  return record.text(field);
}

// Both desks load card 1; A changes the mobile phone and saves; B changes the address and
// saves: B is asked first, and its "No" overwrites nothing and shows the card as stored.
void PlaySameCard(Desk& desk) {
  desk.openFromMenu("Clienti");
  if (desk.is("A")) {
    desk.press("frmClienti", "cmdNuovo");
    desk.set("frmClienti", "txtCognome", QStringLiteral("Rossi"));
    desk.set("frmClienti", "txtNome", QStringLiteral("Mario"));
    desk.set("frmClienti", "txtIndirizzoRes", QStringLiteral("Via Roma 1"));
    desk.set("frmClienti", "txtTelCel", QStringLiteral("333 1111111"));
    desk.press("frmClienti", "cmdSalva");
  }
  ASSERT_TRUE(desk.meet(QStringLiteral("scheda")));
  desk.press("frmClienti", "cmdPrimo");
  EXPECT_EQ(desk.text("frmClienti", "lblPosizione"), "1");
  desk.takeMessages();
  ASSERT_TRUE(desk.meet(QStringLiteral("caricata")));

  if (desk.is("A")) {
    desk.set("frmClienti", "txtTelCel", QStringLiteral("347 2222222"));
    desk.press("frmClienti", "cmdSalva");
    const QList<RecordedMessage> said = desk.takeMessages();
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said[0].text,
              "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    desk.mark(QStringLiteral("salvato"));
    ASSERT_TRUE(desk.waitFor(QStringLiteral("salvato")));
  } else {
    ASSERT_TRUE(desk.waitFor(QStringLiteral("salvato")));
    desk.set("frmClienti", "txtIndirizzoRes", QStringLiteral("Via Po 2"));
    desk.desktop.answers = {BoxAnswer::No};
    desk.press("frmClienti", "cmdSalva");
    const QList<RecordedMessage> said = desk.takeMessages();
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said[0].kind, BoxKind::Confirm);
    EXPECT_TRUE(said[0].text.contains(QLatin1String("modificata"))) << said[0].text.toStdString();
    // The card shows the version stored.
    EXPECT_EQ(desk.text("frmClienti", "txtTelCel"), "347 2222222");
    EXPECT_EQ(desk.text("frmClienti", "txtIndirizzoRes"), "Via Roma 1");
    EXPECT_EQ(desk.text("frmClienti", "lblPosizione"), "1");
    desk.mark(QStringLiteral("salvato"));
  }
  EXPECT_EQ(StoredCustomerField("TelCel"), "347 2222222");
  EXPECT_EQ(StoredCustomerField("IndirizzoRes"), "Via Roma 1");
}

// The cases, by the names a desk is started with (the shared-folder test names them too).
const bool kRegistered = [] {
  RegisterDeskCase(QStringLiteral("numeri-ddt"),
                   [](Desk& d) { PlayNumbers(d, kTransportDocuments, 2026); });
  RegisterDeskCase(QStringLiteral("numeri-preventivi"),
                   [](Desk& d) { PlayNumbers(d, kQuotes, 2026); });
  RegisterDeskCase(QStringLiteral("numeri-contratti"),
                   [](Desk& d) { PlayNumbers(d, kContracts, 2026); });
  RegisterDeskCase(QStringLiteral("numeri-anno-nuovo"),
                   [](Desk& d) { PlayNumbers(d, kTransportDocuments, 2027); });
  RegisterDeskCase(QStringLiteral("numero-scritto"), PlayTypedNumber);
  RegisterDeskCase(QStringLiteral("planning-guardato"), PlayLookedOnly);
  RegisterDeskCase(QStringLiteral("planning-due-giorni"), PlayTwoDays);
  RegisterDeskCase(QStringLiteral("intestazione"), PlayIssuerHeader);
  RegisterDeskCase(QStringLiteral("stessa-scheda"), PlaySameCard);
  for (const auto& second : kSecondDesk) {
    for (std::size_t kind = 0; kind < std::size(kNumberingKinds); ++kind)
      RegisterDeskCase(
          QStringLiteral("numerazione-%1-%2")
              .arg(QLatin1String(kNumberingKinds[kind].name), QLatin1String(second.name)),
          [kind, action = second.action](Desk& d) { PlayNumberingStart(d, kind, action); });
    RegisterDeskCase(QStringLiteral("aliquote-iva-%1").arg(QLatin1String(second.name)),
                     [action = second.action](Desk& d) { PlayVatRates(d, action); });
  }
  return true;
}();

TEST(TwoDesks, TwoNewTransportDocumentsTakeConsecutiveNumbers) {
  PlayTwoDesks(QStringLiteral("numeri-ddt"));
}
TEST(TwoDesks, TwoNewQuotesTakeConsecutiveNumbers) {
  PlayTwoDesks(QStringLiteral("numeri-preventivi"));
}
TEST(TwoDesks, TwoNewContractsTakeConsecutiveNumbers) {
  PlayTwoDesks(QStringLiteral("numeri-contratti"));
}
TEST(TwoDesks, TheFirstDocumentsOfANewYearTakeConsecutiveNumbers) {
  PlayTwoDesks(QStringLiteral("numeri-anno-nuovo"));
}
TEST(TwoDesks, ATypedNumberIsStoredAsTyped) { PlayTwoDesks(QStringLiteral("numero-scritto")); }
TEST(TwoDesks, ABoardThatOnlyLookedKeepsTheOtherDesksBooking) {
  PlayTwoDesks(QStringLiteral("planning-guardato"));
}
TEST(TwoDesks, TwoDesksBookingDifferentDaysOfOneVehicleBothKeepThem) {
  PlayTwoDesks(QStringLiteral("planning-due-giorni"));
}
TEST(TwoDesks, AnEditorThatTouchedNothingKeepsTheOtherDesksHeader) {
  PlayTwoDesks(QStringLiteral("intestazione"));
}
TEST(TwoDesks, TheSecondSaveOfOneCardAsksAndNoOverwritesNothing) {
  PlayTwoDesks(QStringLiteral("stessa-scheda"));
}

// A settings dialog confirmed on one desk keeps what the other desk set in its own, whatever B
// did in its dialog: the numbering start of each numbered kind, and the VAT rates.
class SettingsOnTwoDesks : public ::testing::TestWithParam<const char*> {};

TEST_P(SettingsOnTwoDesks, TheSecondConfirmKeepsWhatTheFirstSet) {
  PlayTwoDesks(QString::fromLatin1(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, SettingsOnTwoDesks,
                         ::testing::Values("numerazione-preventivi-nulla",
                                           "numerazione-preventivi-altro",
                                           "numerazione-preventivi-stesso", "numerazione-ddt-nulla",
                                           "numerazione-ddt-altro", "numerazione-ddt-stesso",
                                           "numerazione-contratti-nulla",
                                           "numerazione-contratti-altro",
                                           "numerazione-contratti-stesso", "aliquote-iva-nulla",
                                           "aliquote-iva-altro", "aliquote-iva-stesso"),
                         [](const auto& info) {
                           QString name = QString::fromLatin1(info.param);
                           return name.replace(u'-', u'_').toStdString();
                         });

}  // namespace
