/*
 * Works out an archive's path at each call, so a changed year label takes effect at the next
 * opening.
 */
#include "common/ui/archive_source.h"

#include <QLabel>

#include "common/program_folder.h"
#include "common/record.h"
#include "common/text.h"
#include "common/ui/windows.h"

QString ArchiveSource::path(const QWidget* self) const {
  // The first source set wins: compute, then file, then the module window's label, then the
  // window's own.
  if (compute) return compute();
  if (file) return ::ProgramFile(QString::fromUtf8(file));
  const QLabel* label =
      window ? ModuleComponent<QLabel>(QString::fromUtf8(window), QStringLiteral("lblFile"))
             : OwnComponent<QLabel>(self, QStringLiteral("lblFile"));
  return label ? Trim(label->text()) : QString();
}

int ArchiveSource::recordSize() const { return layout->size(); }
