#pragma once
// The reservation editor as the main menu opens it, in a fresh program folder, with the year
// 2024 opened and helpers to fill and save a card.
#include "common/ui/record_editor.h"
#include "reservations/frm_prenotazioni.h"
#include "reservations/reservation_record.h"
#include "support/editor_window.h"

#include <utility>

inline constexpr int kReservationSize = 704;

// A card that passes every check but the customer's: 07 Marzo 09:05 to 10 Marzo 18:30.
inline constexpr std::pair<const char*, const char*> kReservationCard[] = {
    {"txtGiornoRit", "07"},      {"txtMeseRit", "Marzo"},   {"txtOreRit", "09"},
    {"txtMinutiRit", "05"},      {"txtSedeRit", "Roma"},    {"txtVeicolo", "Autovettura"},
    {"txtMarca", "Fiat"},        {"txtModello", "Panda"},   {"txtColore", "Blu"},
    {"txtPosti", "5"},           {"txtTarga", "AB123CD"},   {"txtAlimentazione", "GPL"},
    {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtRecapito", "06 123456"},
    {"txtTelCel", "347 7654321"}, {"txtEmail", "m.rossi@posta.test"},
    {"txtGiornoRic", "10"},      {"txtMeseRic", "Marzo"},   {"txtOreRic", "18"},
    {"txtMinutiRic", "30"},      {"txtSedeRic", "Milano"},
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
