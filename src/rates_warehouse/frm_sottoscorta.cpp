/*
 * Lists the articles at or below their minimum stock by configuring the shared result list; a
 * chosen article is loaded into the warehouse editor. The setup fixes source, line format and
 * target, and each show runs the filter again, so the list follows the archive.
 */
#include "rates_warehouse/frm_sottoscorta.h"

#include <QLineEdit>

#include "common/ui/archive_editor_frame.h"
#include "common/ui/format_settings.h"
#include "rates_warehouse/article_list_line.h"
#include "rates_warehouse/article_lists.h"
#include "rates_warehouse/article_record.h"

namespace {

const ResultListSetup kSetup{
    .objectName = "frmSottoscorta",
    .caption = " Materiali in esaurimento",
    .source = ArchiveSource::ProgramFile(kArticleArchive, TArticoloRecord),
    .line = ArticleListLine(),
    .printTitle = "Materiali in esaurimento",
    // No caller tag: the chosen article always goes to the editor.
    .copies = {{.tag = nullptr, .window = "frmMagazzino", .loadRecord = &LoadIntoArchiveEditor}},
    .clientSize = {862, 560},
    .headerPicture = "lista_sottoscorta",
};

}  // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner) : ResultListWindow(owner, kSetup) {
  ApplyFormatSettings();
}

void TfrmSottoscorta::FormShow() {
  // The base class prepares the window before it is filled.
  ResultListWindow::FormShow();
  listArchive(BelowMinimum());
  txtTrova()->setFocus(Qt::OtherFocusReason);
}
