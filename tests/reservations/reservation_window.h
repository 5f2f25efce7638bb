#pragma once
// The reservation editor as the main menu opens it, in a fresh program folder, with the year
// 2024 opened and helpers to fill and save a card.
#include <string_view>
#include <utility>

#include "common/ui/record_editor.h"
#include "reservations/frm_prenotazioni.h"
#include "reservations/reservation_record.h"
#include "support/archive_records.h"
#include "support/editor_window.h"

inline constexpr int kReservationSize = 704;

// A card that passes every check but the customer's: 07 Marzo 09:05 to 10 Marzo 18:30.
inline constexpr std::pair<const char*, const char*> kReservationCard[] = {
    {"txtGiornoRit", "07"},
    {"txtMeseRit", "Marzo"},
    {"txtOreRit", "09"},
    {"txtMinutiRit", "05"},
    {"txtSedeRit", "Roma"},
    {"txtVeicolo", "Autovettura"},
    {"txtMarca", "Fiat"},
    {"txtModello", "Panda"},
    {"txtColore", "Blu"},
    {"txtPosti", "5"},
    {"txtTarga", "AB123CD"},
    {"txtAlimentazione", "GPL"},
    {"txtCodFisc", "RSSMRA80A01H501U"},
    {"txtRecapito", "06 123456"},
    {"txtTelCel", "347 7654321"},
    {"txtEmail", "m.rossi@posta.test"},
    {"txtGiornoRic", "10"},
    {"txtMeseRic", "Marzo"},
    {"txtOreRic", "18"},
    {"txtMinutiRic", "30"},
    {"txtSedeRic", "Milano"},
};

class ReservationWindowTest : public EditorWindowTest {
 protected:
  ReservationWindowTest() : EditorWindowTest("frmPrenotazioni", "2024.car", kReservationSize) {}

  void SetUp() override {
    EditorWindowTest::SetUp();
    w = qobject_cast<TfrmPrenotazioni*>(editorWindow);
    openYear("2024");
  }

  void openYear(const QString& year) {
    edit("txtAnno")->setText(year);
    click("btnApri");
  }

  // A card that passes every check.
  void fillCard(const QString& customer = QStringLiteral("Rossi Mario")) {
    for (const auto& [name, value] : kReservationCard) set(name, QString::fromUtf8(value));
    set("txtCliente", customer);
  }
  // Saves a new card; returns the number shown afterwards.
  QString saveNew(const QString& customer = QStringLiteral("Rossi Mario")) {
    click("cmdNuovo");
    fillCard(customer);
    click("cmdSalva");
    return position();
  }
  QString stored(int index, const char* field) const {
    RecordBuffer r(TPrenotazioneRecord);
    r.bytes() = record(index);
    return r.text(field);
  }

  TfrmPrenotazioni* w = nullptr;
};

// The reservation editor on the year 2024, as the shared list and export suites open it.
struct ReservationEditorPlace {
  static constexpr const char* kEditor = "frmPrenotazioni";
  static constexpr const char* kArchive = "2024.car";
  static constexpr int kRecordSize = kReservationSize;
  static constexpr const char* kYear = "2024";
};

// The card above as a save stores it, for `customer`, with the other fields given.
inline QByteArray ReservationOf(const char* customer, RecordFields fields = {}) {
  RecordBuffer r(TPrenotazioneRecord);
  for (const auto& [name, value] : kReservationCard)
    r.setText(std::string_view(name).substr(3), QString::fromUtf8(value));  // "txt" aside
  const std::pair<const char*, const char*> computed[] = {
      {"AnnoRit", "2024"}, {"DataRit", "07/03/2024"}, {"OraRit", "09:05"},
      {"AnnoRic", "2024"}, {"DataRic", "10/03/2024"}, {"OraRic", "18:30"}};
  for (const auto& [field, value] : computed) r.setText(field, QString::fromUtf8(value));
  r.setText("Cliente", QString::fromUtf8(customer));
  for (const auto& [field, value] : fields) r.setText(field, QString::fromUtf8(value));
  return r.bytes();
}
