/*
 * Describes, as data, the three flag lists and the finder over the open year's deadlines. Every
 * window is one setup constant handed to a shared base class, so what it selects, shows and prints
 * is changed here and not in the classes. All four read the year file that belongs to
 * frmScadenzario, draw a deadline with ScadenzaListLine and give the chosen one back to that
 * window through LoadIntoArchiveEditor, so a change of the record or of the line reaches them
 * together.
 */
#include "maintenance/deadline_lists.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "maintenance/deadline_record.h"
#include "maintenance/deadline_rules.h"

namespace {

using enum CriterionColumn;

// Fills in what the three flag lists have in common and leaves the caller the texts, the picture
// and the test. `flag` has to be a field name of TScadenzaRecord, and `value` the text that field
// holds in the wanted deadlines.
ResultListSetup FlagList(const char* objectName, const char* caption, const char* flag,
                         const char* value, const char* printTitle, const char* picture) {
  return {
      .objectName = objectName,
      .caption = caption,
      .source = ArchiveSource::YearFileOf("frmScadenzario", TScadenzaRecord),
      .line = ScadenzaListLine(),
      .printTitle = printTitle,
      .flagValue = value,
      // No caller tag: the chosen deadline always goes to the schedule.
      .copies = {{.tag = nullptr,
                  .window = "frmScadenzario",
                  .loadRecord = &LoadIntoArchiveEditor}},
      .flag = flag,
      .clientSize = {862, 560},
      .headerPicture = picture,
  };
}

const ResultListSetup kToDo =
    FlagList("frmConfermati", " Riepilogo manutenzioni da effettuare", "Effettuata", "No",
             "Riepilogo manutenzioni da effettuare", "lista_confermati");
// The same field as kToDo with the other answer, so a deadline changes list once its "Effettuata"
// is saved anew.
const ResultListSetup kDone =
    FlagList("frmNonConfermati", " Riepilogo manutenzioni effettuate", "Effettuata", "Sì",
             "Riepilogo manutenzioni effettuate", "lista_non_confermati");
// Tests "DaConfermare" alone, so an appointment can stand here and in one of the two lists above
// at once.
const ResultListSetup kToConfirm =
    FlagList("frmDaConfermare", " Riepilogo appuntamenti da confermare", "DaConfermare", "Sì",
             "Riepilogo appuntamenti da confermare", "lista_da_confermare");

// The number beside Left, Right or Both is the criterion's row: "Targa" at {3, Right} shares row 3
// with "Manutenzione", while "Dettagli" takes the whole of row 5.
const ResultListSetup kFinder{
    .objectName = "frmTrovaScadenzario",
    .caption = " Trova scadenze manutenzioni in archivio",
    .source = ArchiveSource::YearFileOf("frmScadenzario", TScadenzaRecord),
    .line = ScadenzaListLine(),
    .printTitle = "Riepilogo scadenze manutenzioni",
    .copies = {{.tag = "Scadenzario",
                .window = "frmScadenzario",
                .loadRecord = &LoadIntoArchiveEditor}},
    // In pairs, left and right; the details and the notes across the panel below them.
    .criteria =
        {
            {"txtData", "Data scadenza (gg/mm/aaaa):", "Data", nullptr, {1, Left}},
            {"txtOra", "Ora appuntamento (hh:mm):", "Ora", nullptr, {1, Right}},
            {"txtConducente", "Proprietario o responsabile:", "Conducente", nullptr, {2, Left}},
            {"txtCodFisc", "Codice fiscale:", "CodFisc", nullptr, {2, Right}},
            {"txtManutenzione", "Tipo manutenzione:", "Manutenzione", nullptr, {3, Left}},
            {"txtTarga", "Targa veicolo:", "Targa", nullptr, {3, Right}},
            {"txtMarca", "Marca:", "Marca", nullptr, {4, Left}},
            {"txtModello", "Modello:", "Modello", nullptr, {4, Right}},
            {"txtDettagli", "Dettagli intervento:", "Dettagli", nullptr, {5, Both}},
            {"txtNote", "Note:", "Note", nullptr, {6, Both}},
        },
    .countText = "Il presente elenco contiene %1 schede.",
    .clientSize = {862, 560},
    .headerPicture = "lista_trova_scadenzario",
    .countLine = true,
    .criteriaPictures =
        {
            {"icoCalendario", "trova_calendario", 1, 1},
            {"icoPersona", "trova_cliente", 2, 2},
            {"icoManutenzione", "trova_manutenzione", 3, 4},
        },
    .instructionsBox = "trova_istruzioni",
};

}  // namespace

TfrmConfermati::TfrmConfermati(QWidget* owner) : FlaggedListWindow(owner, kToDo) {
  ApplyFormatSettings();
}
TfrmNonConfermati::TfrmNonConfermati(QWidget* owner) : FlaggedListWindow(owner, kDone) {
  ApplyFormatSettings();
}
TfrmDaConfermare::TfrmDaConfermare(QWidget* owner) : FlaggedListWindow(owner, kToConfirm) {
  ApplyFormatSettings();
}
TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget* owner) : FinderWindow(owner, kFinder) {
  ApplyFormatSettings();
}
