#pragma once
#include <utility>
// The rate editor as the sub-menu opens it, in a fresh program folder, with rates written
// straight into the archive and the on-demand windows it opens.
#include <functional>

#include "common/ui/record_editor.h"
#include "rates_warehouse/frm_tariffario.h"
#include "rates_warehouse/rate_list_lines.h"
#include "rates_warehouse/rate_record.h"
#include "support/archive_records.h"
#include "support/editor_window.h"
#include "support/result_list_driver.h"

inline constexpr int kRecordSize = 4218;

inline QByteArray RateRecord(RecordFields fields) { return RecordOf(TTariffaRecord, fields); }

inline QString RateLineOf(const QByteArray& record) {
  return ListLine(TTariffaRecord, RateListLine())(record.constData());
}

// What a save needs but the code.
inline constexpr std::pair<const char*, const char*> kRateCard[] = {
    {"txtTariffa", "Giornaliera"},
    {"txtDescrizione", "Noleggio auto"},
    {"txtListino", "Estate"},
    {"txtDescList", "Auto al giorno"},
};

class RateWindowTest : public EditorWindowTest {
 protected:
  RateWindowTest() : EditorWindowTest("frmTariffario", "Tariffario.pro", kRecordSize) {}

  void SetUp() override {
    EditorWindowTest::SetUp();
    w = qobject_cast<TfrmTariffario*>(editorWindow);
  }

  // The five fields a save needs.
  void fillCard(const QString& code) {
    for (const auto& [name, value] : kRateCard) set(name, QString::fromUtf8(value));
    set("txtCodice", code);
  }
  // Saves a new card with the given code; returns the number shown afterwards.
  QString saveNew(const QString& code) {
    click("cmdNuovo");
    fillCard(code);
    click("cmdSalva");
    return position();
  }
  void appendRates(std::initializer_list<QByteArray> records) {
    AppendToArchive(archivePath(), kRecordSize, records);
  }
  // Runs the next modal window as W while `act` drives it, after `open` has opened it.
  template <class W>
  void whileOpen(const std::function<void()>& open, const std::function<void(W&)>& act) {
    WhileShown<W>(desktop, act);
    open();
    desktop.onModal = nullptr;
  }

  TfrmTariffario* w = nullptr;
};

// The rate editor, as the shared finder and export suites open it.
struct RateEditorPlace {
  static constexpr const char* kEditor = "frmTariffario";
  static constexpr const char* kArchive = "Tariffario.pro";
  static constexpr int kRecordSize = ::kRecordSize;
  static constexpr const char* kYear = nullptr;
};

// A rate a save accepts, with `description` and the other fields given.
inline QByteArray RateOf(const char* description, RecordFields fields = {}) {
  RecordBuffer r(TTariffaRecord);
  const std::pair<const char*, const char*> card[] = {{"Tariffa", "Giornaliera"},
                                                      {"Listino", "Estate"},
                                                      {"DescList", "Auto al giorno"},
                                                      {"Codice", "T01"}};
  for (const auto& [field, value] : card) r.setText(field, QString::fromUtf8(value));
  r.setText("Descrizione", QString::fromUtf8(description));
  for (const auto& [field, value] : fields) r.setText(field, QString::fromUtf8(value));
  return r.bytes();
}
