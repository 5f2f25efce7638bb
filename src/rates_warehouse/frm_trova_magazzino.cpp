#include "rates_warehouse/frm_trova_magazzino.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "rates_warehouse/article_list_line.h"
#include "rates_warehouse/article_record.h"

namespace {

const ResultListSetup kSetup{
    .objectName = "frmTrovaMagazzino",
    .caption = " Trova articoli in magazzino",
    .source = ArchiveSource::ProgramFile(kArticleArchive, TArticoloRecord),
    .line = ArticleListLine(),
    .printTitle = "Riepilogo articoli in magazzino",
    // The editor takes the whole card, with its position.
    .copies = {{.tag = "magazzino", .window = "frmMagazzino", .loadRecord = &LoadIntoArchiveEditor}},
    .criteria =
        {
            {"txtCodice", "Codice articolo:", "Codice"},
            {"txtTipologia", "Tipologia:", "Tipologia"},
            {"txtMarca", "Marca:", "Marca"},
            {"txtModello", "Modello:", "Modello"},
            {"txtDescrizione", "Descrizione:", "Descrizione"},
            {"txtAccessori", "Accessori:", "Accessori"},
            {"txtFornitore", "Fornitore:", "Fornitore"},
            {"txtDocumento", "Estremi documento di acquisto:", "Documento"},
            {"txtCollocazione", "Collocazione in magazzino:", "Collocazione"},
            {"txtNote", "Note:", "Note"},
        },
    .countText = "Il presente elenco contiene %1 schede.",
};

}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
