#include "maintenance/deadline_lists.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "maintenance/deadline_record.h"
#include "maintenance/deadline_rules.h"

namespace {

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
const ResultListSetup kDone =
    FlagList("frmNonConfermati", " Riepilogo manutenzioni effettuate", "Effettuata", "Sì",
             "Riepilogo manutenzioni effettuate", "lista_non_confermati");
const ResultListSetup kToConfirm =
    FlagList("frmDaConfermare", " Riepilogo appuntamenti da confermare", "DaConfermare", "Sì",
             "Riepilogo appuntamenti da confermare", "lista_da_confermare");

const ResultListSetup kFinder{
    .objectName = "frmTrovaScadenzario",
    .caption = " Trova scadenze manutenzioni in archivio",
    .source = ArchiveSource::YearFileOf("frmScadenzario", TScadenzaRecord),
    .line = ScadenzaListLine(),
    .printTitle = "Riepilogo scadenze manutenzioni",
    .copies = {{.tag = "Scadenzario",
                .window = "frmScadenzario",
                .loadRecord = &LoadIntoArchiveEditor}},
    .criteria =
        {
            {"txtData", "Data scadenza (gg/mm/aaaa):", "Data"},
            {"txtOra", "Ora appuntamento (hh:mm):", "Ora"},
            {"txtConducente", "Proprietario o responsabile:", "Conducente"},
            {"txtCodFisc", "Codice fiscale:", "CodFisc"},
            {"txtManutenzione", "Tipo manutenzione:", "Manutenzione"},
            {"txtTarga", "Targa veicolo:", "Targa"},
            {"txtMarca", "Marca:", "Marca"},
            {"txtModello", "Modello:", "Modello"},
            {"txtDettagli", "Dettagli intervento:", "Dettagli"},
            {"txtNote", "Note:", "Note"},
        },
    .countText = "Il presente elenco contiene %1 schede.",
    .clientSize = {862, 560},
    .headerPicture = "lista_trova_scadenzario",
    .countLine = true,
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
