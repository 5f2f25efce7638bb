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

QStringList ReadRememberedFields(QWidget* window, const RememberedFields& setup) {
  QStringList keys;
  for (const RememberedField& field : setup.fields) keys.append(QString::fromUtf8(field.key));
  const QStringList values = IniFile(ProgramFile(QString::fromUtf8(setup.file)))
                                 .read(QString::fromUtf8(setup.section), keys);
  QStringList shown;
  for (std::size_t i = 0; i < setup.fields.size(); ++i) {
    ShowComponentValue(Remembered(window, setup.fields[i]), values[qsizetype(i)]);
    // As the component holds it: a value it cannot show as read is no change of the user's.
    shown.append(Trim(ComponentText(window, QString::fromUtf8(setup.fields[i].component))));
  }
  return shown;
}

bool WriteRememberedFields(QWidget* window, const RememberedFields& setup, QStringList& shown) {
  QStringList now;
  QList<QPair<QString, QString>> values;
  for (const RememberedField& field : setup.fields) {
    now.append(Trim(ComponentText(window, QString::fromUtf8(field.component))));
    values.append({QString::fromUtf8(field.key), now.back()});
  }
  // A key left alone keeps what the file holds, which another desk may have written since;
  // one the file lacks still reads empty, and is added with the rest of the header. A window
  // that changed nothing adds nothing either.
  if (now == shown) values.clear();
  IniFile settings(ProgramFile(QString::fromUtf8(setup.file)));
  if (settings.writeChanged(QString::fromUtf8(setup.section), values, shown)) {
    shown = now;
    return true;
  }
  ErrorBox(window, setup.writeError ? QString::fromUtf8(setup.writeError) : kSettingsWriteError);
  return false;
}
