// The file dialog behind "Sfoglia...": it opens large enough to read the details of the files
// whole, within the screen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

#include "common/ui/desktop.h"
#include "support/window_set_fixture.h"

namespace {

using ChoosersTest = WindowSetTest;

// chooseOpenFile blocks until the dialog ends, so the checks are queued beforehand and run inside
// its event loop, then close the dialog so that the call returns.
TEST_F(ChoosersTest, TheFileDialogOpensLargeEnoughToReadTheFilesDetailsWithinTheScreen) {
  // Logos of a few sizes, as the logo's and the attachments' dialogs show them.
  const QDir pictures(folder.path());
  const struct {
    const char* name;
    qint64 size;
  } files[] = {
      {"logo grande della ditta.jpg", 448749}, {"logo_ditta.jpg", 60365}, {"piccolo.jpeg", 336}};
  for (const auto& f : files) {
    QFile file(pictures.filePath(QString::fromUtf8(f.name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four bytes replace four at the start, so the file keeps the size given in the table and the
    // size column has a known text to fit.
    QByteArray bytes(f.size, 'x');
    bytes.replace(0, 4, "\xFF\xD8\xFF\xE0");
    file.write(bytes);
  }
  QWidget asker;
  asker.resize(400, 300);
  asker.show();
  // Set as the last check ends: an ASSERT inside the lambda leaves just the lambda, so this flag
  // shows the test body that it got through.
  bool checked = false;
  QTimer::singleShot(0, &asker, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog->findChild<QFileSystemModel*>();
    ASSERT_TRUE(details && model);
    const QModelIndex root = details->rootIndex();
    // QFileSystemModel lists the folder in the background, so the wait keeps events running until
    // its three rows are in, for at most 5 seconds.
    const bool loaded =
        QTest::qWaitFor([&] { return model->rowCount(root) == int(std::size(files)); }, 5000);
    QApplication::processEvents();
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(details->isVisible()) << "not the detail view";
    // frameGeometry counts the title bar and borders too, which must also fit the area left free
    // by the desktop's panels.
    const QRect screen = asker.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog->frameGeometry()))
        << dialog->width() << "x" << dialog->height();
    // Each detail and its title as wide as the view itself would make them, all in view.
    const QHeaderView* header = details->header();
    // QTreeView makes sizeHintForColumn protected; through the base class it is public.
    const auto* view = static_cast<const QAbstractItemView*>(details);
    // Starts at 1 because column 0 holds the file name, which is not one of the details.
    for (int column = 1; column < header->count(); ++column) {
      SCOPED_TRACE(header->model()->headerData(column, Qt::Horizontal).toString().toStdString());
      QStringList shown;
      for (int row = 0; row < model->rowCount(root); ++row)
        shown << model->index(row, column, root).data().toString();
      const int needed = std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
      EXPECT_GE(header->sectionSize(column), needed)
          << shown.join(QStringLiteral(" | ")).toStdString();
      // The column's right edge may not pass the viewport's, so no sideways scrolling is needed to
      // read it.
      EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                details->viewport()->width());
    }
    checked = true;
    // Ends the dialog as a cancel does, which is why the chosen path must come back empty.
    dialog->reject();
  });
  const QString chosen =
      RealDesktop().chooseOpenFile(&asker, QStringLiteral("Selezionare il logo"), folder.path(),
                                   QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"));
  EXPECT_TRUE(checked);
  EXPECT_TRUE(chosen.isEmpty());
}

}  // namespace
