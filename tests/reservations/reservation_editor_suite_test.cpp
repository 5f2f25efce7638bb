// The reservation editor, on the year it opened, through the commands every editor shares.
#include "reservation_window.h"
#include "reservations/reservation_record.h"
#include "support/editor_suite.h"

// Plugs the reservation editor into the shared editor tests by giving them its window, archive,
// record layout and key field, and the steps that open the year 2024 and fill a card.
struct ReservationEditorTraits {
  static constexpr const char* kWindow = "frmPrenotazioni";
  static constexpr const char* kArchive = "2024.car";
  static constexpr int kRecordSize = kReservationSize;
  static constexpr const RecordLayout* kLayout = &TPrenotazioneRecord;
  static constexpr const char* kKeyField = "txtCliente";
  static constexpr bool kDuplicates = false;
  static AccessErrorBoxes Boxes() { return {}; }
  static QString AppendNotice() {
    return QStringLiteral("La scheda corrente è stata salvata in archivio.");
  }
  static void Open(const CardDriver& card) {
    card.set("txtAnno", "2024");
    card.click("btnApri");
  }
  static void Fill(const CardDriver& card, const QString& key) {
    for (const auto& [name, value] : kReservationCard) card.set(name, QString::fromUtf8(value));
    // Set last, so that the caller's key stands whatever kReservationCard puts in this field.
    card.set("txtCliente", key);
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Reservations, EditorSuite, ReservationEditorTraits);
