// The reservation finder, the export and the day, month and year summaries, as the reservation
// editor opens them on a year, through what every finder and export does.
#include <QComboBox>
#include <QString>

#include "reservation_window.h"
#include "reservations/frm_exp_prenotazioni.h"
#include "reservations/frm_riep_prenotazioni.h"
#include "reservations/frm_trova_prenotazioni.h"
#include "support/export_suite.h"
#include "support/finder_suite.h"

struct ReservationFinderTraits : ReservationEditorPlace {
  using Finder = TfrmTrovaPrenotazioni;
  static constexpr const char* kKeyComponent = "txtCliente";
  static constexpr const char* kOtherComponent = "txtSedeRit";
  static QByteArray Record(const char* key, const char* other) {
    return ReservationOf(key, {{"SedeRit", other}});
  }
};

// The exports show the make where the key goes: the customer's column may be changed.
struct ReservationExportTraits : ReservationEditorPlace {
  using Export = TfrmExpPrenotazioni;
  static constexpr const char* kFile = "Prenotazioni_Veicoli.xls";
  static constexpr int kKeyColumn = 5;       // "Marca"
  static constexpr int kEditableColumn = 3;  // "Sede partenza"
  static QByteArray Record(const char* key) {
    return ReservationOf("Rossi Mario", {{"Marca", key}});
  }
};

// The summaries list the year sorted by pick-up: each record an hour after the one before.
template <class W>
struct SummaryTraits : ReservationExportTraits {
  using Export = W;
  static QByteArray RecordAt(const char* key, int index) {
    const std::string hour =
        QStringLiteral("%1").arg(8 + index, 2, 10, QLatin1Char('0')).toStdString();
    const std::string time = hour + ":05";
    return ReservationOf("Rossi Mario",
                         {{"Marca", key}, {"OreRit", hour.c_str()}, {"OraRit", time.c_str()}});
  }
};

// The day and the month chosen are those of every record: 07 Marzo.
struct DailySummaryTraits : SummaryTraits<TfrmRiepGiornalieroPren> {
  static constexpr const char* kEmptyNotice = "Nessuna prenotazione trovata.";
  static void Select(ExportWindow& w) {
    w.choice(0)->setCurrentIndex(6);
    w.choice(1)->setCurrentIndex(2);
    w.btnVisualizzaClick();
  }
};
struct MonthlySummaryTraits : SummaryTraits<TfrmRiepMensilePren> {
  static constexpr const char* kEmptyNotice = "Nessuna prenotazione trovata.";
  static void Select(ExportWindow& w) {
    w.choice(0)->setCurrentIndex(2);
    w.btnVisualizzaClick();
  }
};
struct AnnualSummaryTraits : SummaryTraits<TfrmRiepAnnualePren> {};

INSTANTIATE_TYPED_TEST_SUITE_P(Reservations, FinderSuite, ReservationFinderTraits);
using ReservationExports = ::testing::Types<ReservationExportTraits, DailySummaryTraits,
                                            MonthlySummaryTraits, AnnualSummaryTraits>;
INSTANTIATE_TYPED_TEST_SUITE_P(Reservations, ExportSuite, ReservationExports);
