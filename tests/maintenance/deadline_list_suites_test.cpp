// The schedule's finder, its three lists and its four exports, as the schedule opens them on
// the year 2026, through what every finder, flagged list and export does.
#include <QString>
#include <string>

#include "deadline_window.h"
#include "maintenance/deadline_exports.h"
#include "maintenance/deadline_lists.h"
#include "support/export_suite.h"
#include "support/finder_suite.h"
#include "support/flagged_list_suite.h"

struct DeadlineFinderTraits : DeadlineEditorPlace {
  using Finder = TfrmTrovaScadenzario;
  static constexpr const char* kCountText = "Il presente elenco contiene %1 schede.";
  static constexpr const char* kKeyComponent = "txtTarga";
  static constexpr const char* kOtherComponent = "txtNote";
  static QByteArray Record(const char* key, const char* other) {
    return DeadlineOf(key, {{"Note", other}});
  }
};

template <class W, const char* Command, const char* Flag, const char* Box>
struct DeadlineListTraits : DeadlineEditorPlace {
  using List = W;
  static constexpr const char* kCommand = Command;
  static constexpr const char* kFlagBox = Box;
  static constexpr const char* kKeyComponent = "txtTarga";
  static constexpr const char* kOtherComponent = "txtNote";
  static QByteArray Record(const char* key, const char* other, const char* flag) {
    return DeadlineOf(key, {{"Note", other}, {Flag, flag}});
  }
};
constexpr char kDaEffettuare[] = "cmdDaEffettuare";
constexpr char kEffettuate[] = "cmdEffettuate";
constexpr char kDaConfermare[] = "cmdDaConfermare";
constexpr char kEffettuata[] = "Effettuata";
constexpr char kDaConfermareField[] = "DaConfermare";
constexpr char kChkEffettuata[] = "chkEffettuata";
constexpr char kChkDaConfermare[] = "chkDaConfermare";
// "Da effettuare" lists the deadlines not done.
struct ToDoTraits : DeadlineListTraits<TfrmConfermati, kDaEffettuare, kEffettuata, kChkEffettuata> {
  static constexpr const char* kFlagValue = "No";
};
struct DoneTraits
    : DeadlineListTraits<TfrmNonConfermati, kEffettuate, kEffettuata, kChkEffettuata> {};
struct ToConfirmTraits
    : DeadlineListTraits<TfrmDaConfermare, kDaConfermare, kDaConfermareField, kChkDaConfermare> {};

// The exports show the plate where the key goes.
template <class W>
struct DeadlineExportTraits : DeadlineEditorPlace {
  using Export = W;
  static constexpr const char* kFile = "Scadenzario_Manutenzioni.xls";
  static constexpr int kKeyColumn = 11;       // "Targa"
  static constexpr int kEditableColumn = 14;  // "Ricambi sostituiti"
  static QByteArray Record(const char* key) { return DeadlineOf(key); }
  // The listed exports sort by day and time: each record an hour after the one before.
  static QByteArray RecordAt(const char* key, int index) {
    const std::string hour =
        QStringLiteral("%1").arg(8 + index, 2, 10, QLatin1Char('0')).toStdString();
    const std::string time = hour + ":30";
    return DeadlineOf(key, {{"OreApp", hour.c_str()}, {"Ora", time.c_str()}});
  }
};
struct ImminentExportTraits : DeadlineExportTraits<TfrmExpImminenti> {
  static constexpr const char* kFile = "Scadenze_Imminenti.xls";
};
// The calendar stands on the fixed day, the day of every record.
struct DayExportTraits : DeadlineExportTraits<TfrmExpGiornaliere> {
  static constexpr const char* kFile = "Scadenze_Giornaliere.xls";
};
struct MonthExportTraits : DeadlineExportTraits<TfrmExpMensili> {
  static constexpr const char* kFile = "Scadenze_Mensili.xls";
};
struct YearExportTraits : DeadlineExportTraits<TfrmExpScadenzario> {};

INSTANTIATE_TYPED_TEST_SUITE_P(Maintenance, FinderSuite, DeadlineFinderTraits);
using DeadlineLists = ::testing::Types<ToDoTraits, DoneTraits, ToConfirmTraits>;
INSTANTIATE_TYPED_TEST_SUITE_P(Maintenance, FlaggedListSuite, DeadlineLists);
using DeadlineExports =
    ::testing::Types<ImminentExportTraits, DayExportTraits, MonthExportTraits, YearExportTraits>;
INSTANTIATE_TYPED_TEST_SUITE_P(Maintenance, ExportSuite, DeadlineExports);
