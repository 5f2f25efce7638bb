#include "common/ui/editor_fields.h"

#include <QtGlobal>
#include <string>

EditorFields::EditorFields(std::span<const EditorField> own, const RecordLayout& layout,
                           std::span<const EditorField> more) {
  std::vector<EditorField> rows(own.begin(), own.end());
  rows.insert(rows.end(), more.begin(), more.end());
  const auto fail = [](const char* what, std::string_view name) {
    qFatal("%s %s", what, std::string(name).c_str());
  };
  for (const EditorField& row : rows) {
    int capacity = 0;
    if (!row.field.empty()) {
      const int index = layout.indexOf(row.field, row.repeat);
      if (index < 0) fail("No record field for", row.field);
      capacity = layout.field(index).capacity;
    }
    const FieldPlace& place = row.place;
    if (place.caption) {
      entries_.push_back({row.component, place.caption, place.section, place.row, place.x,
                          place.width, place.kind, place.centred, place.items});
      if (place.kind != EntryKind::CheckBox && row.typing.inRing) {
        const FieldTyping& t = row.typing;
        rules_.push_back({row.component, t.maxLength == kRecordCapacity ? capacity : t.maxLength,
                          t.key, t.typing, t.exit, t.next});
      }
    }
    if (row.hint) hints_.push_back({row.component, row.hint});
  }
  // The bindings follow the record, field by field.
  for (int i = 0; i < layout.fieldCount(); ++i) {
    const std::string_view name = layout.field(i).name;
    const int repeat = i - layout.indexOf(name);
    const EditorField* holder = nullptr;
    for (const EditorField& row : rows)
      if (row.field == name && row.repeat == repeat) {
        if (holder) fail("Two components for", name);
        holder = &row;
      }
    if (!holder) fail("No component for", name);
    bindings_.push_back({name, holder->component, repeat});
  }
}
