/*
 * Turns an editor's table of field rows into the lists its panel is built from. The constructor
 * joins the own and shared rows, resolves each typing limit against the record layout, and sorts
 * every row into the card or the hidden labels. The rows that hold a record field are gathered on
 * the way and bound last, because a missing or doubled holder shows only once all of them are
 * known.
 */
#include "common/ui/editor_fields.h"

#include <QtGlobal>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, std::string_view name) {
  // A string_view need not end in a null, which %s requires, hence the copy.
  qFatal("%s %s", what, std::string(name).c_str());
}

}  // namespace

int TypingLimit(const RecordLayout& layout, std::string_view field, int repeat,
                const FieldTyping& typing) {
  // Tested before the field, so a row's own 0 stays "no limit" even where the record sets a
  // capacity.
  if (typing.maxLength != kRecordCapacity) return typing.maxLength;
  if (field.empty()) return 0;
  const int index = layout.indexOf(field, repeat);
  if (index < 0) Fail("No record field for", field);
  return layout.field(index).capacity;
}

std::vector<FieldBinding> RecordOrderBindings(std::span<const HeldField> held,
                                              const RecordLayout& layout,
                                              std::span<const FieldBinding> besides) {
  // The walk below follows the layout and would silently drop a component whose field is not in
  // it.
  for (const HeldField& h : held)
    if (layout.indexOf(h.field, h.repeat) < 0) Fail("No record field for", h.field);
  const auto boundBesides = [&](std::string_view name, int repeat) {
    for (const FieldBinding& b : besides)
      if (b.field == name && b.repeat == repeat) return true;
    return false;
  };
  std::vector<FieldBinding> bindings;
  for (int i = 0; i < layout.fieldCount(); ++i) {
    const std::string_view name = layout.field(i).name;
    // Distance from the run's first field: with the run starting at index 12, index 14 is repeat
    // 2.
    const int repeat = i - layout.indexOf(name);
    const HeldField* holder = nullptr;
    for (const HeldField& h : held)
      if (h.field == name && h.repeat == repeat) {
        if (holder) Fail("Two components for", name);
        holder = &h;
      }
    if (holder)
      bindings.push_back({name, holder->component, repeat});
    else if (!boundBesides(name, repeat))
      Fail("No component for", name);
  }
  bindings.insert(bindings.end(), besides.begin(), besides.end());
  return bindings;
}

EditorFields::EditorFields(std::span<const EditorField> own, const RecordLayout& layout,
                           std::span<const EditorField> more) {
  std::vector<EditorField> rows(own.begin(), own.end());
  rows.insert(rows.end(), more.begin(), more.end());
  std::vector<HeldField> held;
  for (const EditorField& row : rows) {
    const int limit = TypingLimit(layout, row.field, row.repeat, row.typing);
    const FieldPlace& place = row.place;
    if (place.caption) {
      entries_.push_back({row.component, place.caption, place.section, place.row, place.x,
                          place.width, place.kind, place.centred, place.items, place.pixels,
                          place.captionBefore});
      const bool typed = place.kind == EntryKind::Edit || place.kind == EntryKind::Combo;
      // Labels and check boxes get no rule, whatever their typing says.
      if (typed && row.typing.inRing) {
        const FieldTyping& t = row.typing;
        rules_.push_back({row.component, limit, t.key, t.typing, t.exit, t.next});
      }
    } else {
      hidden_.push_back(row.component);
    }
    if (row.hint) hints_.push_back({row.component, row.hint});
    if (!row.field.empty()) held.push_back({row.component, row.field, row.repeat});
  }
  bindings_ = RecordOrderBindings(held, layout);
}
