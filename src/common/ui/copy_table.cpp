/*
 * Carries values from a chosen record into another open window. CopyIntoCaller picks the table for
 * the tag and finds that table's window, then either hands over the whole record or builds each
 * listed value from the record's fields. ShowComponentValue does the writing, by the kind of
 * widget it is given.
 */
#include "common/ui/copy_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "common/record.h"
#include "common/text.h"
#include "common/ui/windows.h"

namespace {
// The first match wins, and a table with a null tag matches whatever is asked, so it must come
// after the tagged ones or it hides them.
const CopyTable* TableOf(std::span<const CopyTable> tables, const QString& tag) {
  const QString trimmed = Trim(tag);
  for (const CopyTable& table : tables)
    if (!table.tag || trimmed == QString::fromUtf8(table.tag)) return &table;
  return nullptr;
}
}  // namespace

void ShowComponentValue(QWidget* component, const QString& value) {
  if (auto* edit = qobject_cast<QLineEdit*>(component)) {
    edit->setText(value);
    edit->home(false);
  } else if (auto* combo = qobject_cast<QComboBox*>(component)) {
    combo->setEditText(value);
  } else if (auto* box = qobject_cast<QCheckBox*>(component)) {
    if (const std::optional<bool> ticked = ReadYesNo(value)) box->setChecked(*ticked);
  } else if (auto* label = qobject_cast<QLabel*>(component)) {
    label->setText(value);
  }
}

QWidget* CopyIntoCaller(std::span<const CopyTable> tables, const QString& tag,
                        const RecordLayout& layout, const QByteArray& record, qint64 index) {
  const CopyTable* table = TableOf(tables, tag);
  if (!table) return nullptr;
  QWidget* window = FindModuleWindow(QString::fromUtf8(table->window));
  if (!window) return nullptr;
  // A table with loadRecord never reaches its `values`: the function gets the record's bytes and
  // position and does all the writing.
  if (table->loadRecord) {
    table->loadRecord(window, record, index);
    return window;
  }
  RecordBuffer chosen(layout);
  chosen.bytes() = record;
  for (const CopyValue& copy : table->values) {
    // The caller relies on its components being there; one that is not is left out.
    QWidget* component = OwnComponent<QWidget>(window, QString::fromUtf8(copy.component));
    if (!component) {
      qWarning("No component %s in %s", copy.component, table->window);
      continue;
    }
    ShowComponentValue(component, BuildValue(copy.value, [&](const QString& field) {
                         return chosen.text(field.toStdString());
                       }));
  }
  return window;
}
