/*
 * Describes the warehouse finder as data and hands it to the shared FinderWindow; the constructor
 * is the only code of its own. The setup joins the archive and its record layout to the list line,
 * the search criteria and the loader for a chosen article.
 */
#include "rates_warehouse/frm_trova_magazzino.h"

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "rates_warehouse/article_criteria.h"
#include "rates_warehouse/article_list_line.h"
#include "rates_warehouse/article_record.h"

namespace {

// Designated initialisers must keep the member order of ResultListSetup, so a new entry goes in at
// its declared place.
const ResultListSetup kSetup{
    .objectName = "frmTrovaMagazzino",
    .caption = " Trova articoli in magazzino",
    .source = ArchiveSource::ProgramFile(kArticleArchive, TArticoloRecord),
    .line = ArticleListLine(),
    .printTitle = "Riepilogo articoli in magazzino",
    // The editor takes the whole card, with its position.
    .copies = {{.tag = "magazzino",
                .window = "frmMagazzino",
                .loadRecord = &LoadIntoArchiveEditor}},
    .criteria = ArticleCriteria(),
    .countText = "Il presente elenco contiene %1 schede.",
    .clientSize = {862, 560},
    .headerPicture = "lista_trova_magazzino",
    .countLine = true,
};

}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* owner) : FinderWindow(owner, kSetup) {
  ApplyFormatSettings();
}
