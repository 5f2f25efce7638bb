// The quote, transport-document and maintenance windows open the customer and vehicle pickers
// with their own tags, and the chosen card lands in their components.
#include <QComboBox>
#include <QLineEdit>

#include "common/program_folder.h"
#include "customers/customer_record.h"
#include "customers/frm_trova_clienti.h"
#include "fleet/frm_trova_flotta.h"
#include "fleet/vehicle_record.h"
#include "support/archive_records.h"
#include "support/result_list_driver.h"
#include "support/window_set_fixture.h"

namespace {

// Puts one record in an archive, clicks the import command of an editor window, drives the picker
// that opens, then compares the editor's fields with the record. The picker is handled while the
// click is still being processed, so its handler must be in place before the click. When pickFrom
// returns, the fields can be read by name through text().
class PickerRoadsTest : public WindowSetTest {
 protected:
  // Clicks `command` of `window`; while the picker W is shown, searches everything and
  // double-clicks its only line. Returns the tag the picker was given.
  template <class W>
  QString pickFrom(const QString& windowName, const QString& command) {
    // Filled by the handler below, which captures it by reference; it stays empty if no picker of
    // type W is met, and the caller's comparison of tags then fails.
    QString tag;
    WhileShown<W>(desktop, [&](W& picker) {
      tag = picker.lblMemory()->text();
      Search(picker);
      // A failed assertion here leaves only the handler, not pickFrom, so the double-click on row
      // 0 is skipped when the search does not give exactly one line.
      ASSERT_EQ(Lines(picker).size(), 1);
      DoubleClick(picker, 0);
    });
    // Emptied first so that the count after the click covers this click alone.
    desktop.modalWindows.clear();
    QTest::mouseClick(component<QWidget>(windowName, command), Qt::LeftButton);
    EXPECT_EQ(desktop.modalWindows.size(), 1) << windowName.toStdString();
    // The handler refers to the local tag, so it must not stay installed once this call returns.
    desktop.onModal = nullptr;
    return tag;
  }
  // A component of another kind, or a null one, gives a message with its name instead of a value,
  // so the failed comparison says which field is at fault.
  QString text(const QString& windowName, const QString& name) {
    QWidget* c = component<QWidget>(windowName, name);
    if (auto* edit = qobject_cast<QLineEdit*>(c)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(c)) return combo->currentText();
    return QStringLiteral("<%1 is neither an edit nor a combo>").arg(name);
  }
};

TEST_F(PickerRoadsTest, DocumentEditorsTakeTheChosenCustomer) {
  // Appended once, before the loop: a second copy would give the picker two lines and fail the
  // single-line check in pickFrom.
  AppendToArchive(ProgramFile(kCustomerArchive), kCustomerLayout.size(),
                  {RecordOf(kCustomerLayout, {{"Cognome", "Rossi"},
                                              {"Nome", "Mario"},
                                              {"IndirizzoRes", "Via Roma 1"},
                                              {"CapRes", "00100"},
                                              {"ComuneRes", "Roma"},
                                              {"ProvRes", "RM"},
                                              {"CodFisc", "RSSMRA80A01H501U"},
                                              {"PartitaIva", "01234567890"}})});
  const std::pair<const char*, const char*> editors[] = {{"frmPreventivi", "preventivi"},
                                                         {"frmDDT", "ddt"}};
  for (const auto& [editor, tag] : editors) {
    window(editor)->show();
    EXPECT_EQ(pickFrom<TfrmTrovaClienti>(editor, "impCliente"), tag);
    // The name field joins two fields of the record: Cognome "Rossi" and Nome "Mario" become
    // "Rossi Mario".
    const std::pair<const char*, const char*> written[] = {
        {"txtCliente", "Rossi Mario"},    {"txtViaCliente", "Via Roma 1"},
        {"txtCapCliente", "00100"},       {"txtCittaCliente", "Roma"},
        {"txtProvCliente", "RM"},         {"txtCodFiscCliente", "RSSMRA80A01H501U"},
        {"txtIvaCliente", "01234567890"},
    };
    for (const auto& [name, value] : written) EXPECT_EQ(text(editor, name), value) << editor;
    // invokeMethod returns false when the window has no invokable method of this name, so this
    // checks that the handler can also be reached by name.
    EXPECT_TRUE(QMetaObject::invokeMethod(window(editor), "impClienteClick"));
    window(editor)->hide();
  }
}

TEST_F(PickerRoadsTest, MaintenanceScheduleTakesTheChosenVehicle) {
  // The only vehicle added here, since pickFrom expects a single line from an unrestricted search.
  AppendToArchive(ProgramFile(kVehicleArchive), TAutomezzoRecord.size(),
                  {RecordOf(TAutomezzoRecord, {{"Veicolo", "Autovettura"},
                                               {"Marca", "Fiat"},
                                               {"Modello", "Panda"},
                                               {"Colore", "Rosso"},
                                               {"Alimentazione", "Benzina"},
                                               {"Targa", "AB123CD"},
                                               {"Conducente", "Rossi Mario"},
                                               {"CodFisc", "RSSMRA80A01H501U"},
                                               {"Recapito", "333 1234567"}})});
  window("frmScadenzario")->show();
  EXPECT_EQ(pickFrom<TfrmTrovaFlotta>("frmScadenzario", "cmdImporta"), "scadenzario");
  const std::pair<const char*, const char*> written[] = {
      {"txtVeicolo", "Autovettura"},    {"txtMarca", "Fiat"},
      {"txtModello", "Panda"},          {"txtColore", "Rosso"},
      {"txtAlimentazione", "Benzina"},  {"txtTarga", "AB123CD"},
      {"txtConducente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA80A01H501U"},
      {"txtRecapito", "333 1234567"},
  };
  // Unlike the customer's name, each value is expected exactly as it stands in one field of the
  // record, the driver's "Rossi Mario" included.
  for (const auto& [name, value] : written) EXPECT_EQ(text("frmScadenzario", name), value);
  EXPECT_TRUE(QMetaObject::invokeMethod(window("frmScadenzario"), "cmdImportaClick"));
}

}  // namespace
