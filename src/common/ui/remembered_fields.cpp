#include "common/ui/remembered_fields.h"

#include <QWidget>

#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/text.h"
#include "common/ui/copy_table.h"
#include "common/ui/document_output.h"
#include "common/ui/message_box.h"
#include "common/ui/windows.h"

namespace {

QWidget* Remembered(QWidget* window, const RememberedField& field) {
  auto* w = OwnComponent<QWidget>(window, QString::fromUtf8(field.component));
  // A name missing from the window is a mistake in its table: stop at once.
  if (!w) qFatal("No component %s in %s", field.component, qPrintable(window->objectName()));
  return w;
}

}  // namespace

void ReadRememberedFields(QWidget* window, const RememberedFields& setup) {
  QStringList keys;
  for (const RememberedField& field : setup.fields) keys.append(QString::fromUtf8(field.key));
  const QStringList values = IniFile(ProgramFile(QString::fromUtf8(setup.file)))
                                 .read(QString::fromUtf8(setup.section), keys);
  for (std::size_t i = 0; i < setup.fields.size(); ++i)
    ShowComponentValue(Remembered(window, setup.fields[i]), values[qsizetype(i)]);
}

bool WriteRememberedFields(QWidget* window, const RememberedFields& setup) {
  QList<QPair<QString, QString>> values;
  for (const RememberedField& field : setup.fields)
    values.append({QString::fromUtf8(field.key),
                   Trim(ComponentText(window, QString::fromUtf8(field.component)))});
  IniFile settings(ProgramFile(QString::fromUtf8(setup.file)));
  if (settings.write(QString::fromUtf8(setup.section), values)) return true;
  ErrorBox(window, setup.writeError ? QString::fromUtf8(setup.writeError) : kSettingsWriteError);
  return false;
}
