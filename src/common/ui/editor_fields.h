#pragma once
// An editor's fields, one row each: the component, the record field it holds, its place on
// the card, its typing rules and its hint. From the rows come the card's entries, the Enter
// ring (in row order) and the record bindings (in the record's order); the typing limit is
// the record field's capacity unless the row sets its own.
#include <span>
#include <string_view>
#include <vector>

#include "common/record.h"
#include "common/ui/editor_layout.h"
#include "common/ui/field_rules.h"
#include "common/ui/record_editor.h"

inline constexpr int kRecordCapacity = -1;

struct FieldPlace {
  const char* caption = nullptr;  // nullptr: not on the card (a hidden label)
  int section = 0;
  int row = 0;
  int x = 0;
  int width = 0;
  EntryKind kind = EntryKind::Edit;
  bool centred = false;
  std::span<const char* const> items = {};
  int pixels = 0;              // a label's font size; 0: the card's
  bool captionBefore = false;  // as the card's entry
};

struct FieldTyping {
  KeyRule key = KeyRule::EnterOnly;
  TypingRule typing = TypingRule::None;
  ExitRule exit = ExitRule::None;
  const char* next = nullptr;
  int maxLength = kRecordCapacity;  // 0: no limit
  // false: an entry of the card that Enter passes by and that has no rules of its own.
  bool inRing = true;
};

struct EditorField {
  const char* component;
  std::string_view field = {};  // empty: a component the record does not hold
  FieldPlace place = {};
  FieldTyping typing = {};
  const char* hint = nullptr;
  int repeat = 0;  // which field of a repeated run (zero-based)
};

// The typing limit a row asks for: the record field's capacity unless the row sets its own
// (0 for a component the record does not hold). A field the layout does not have stops the
// program.
int TypingLimit(const RecordLayout& layout, std::string_view field, int repeat,
                const FieldTyping& typing);

// A component and the record field it holds.
struct HeldField {
  const char* component;
  std::string_view field;
  int repeat = 0;
};
// The bindings of `held` in the record's order; `besides` are bound by other means (a
// document's item rows) and go last. A record field that no component holds, or that two
// hold, stops the program.
std::vector<FieldBinding> RecordOrderBindings(std::span<const HeldField> held,
                                              const RecordLayout& layout,
                                              std::span<const FieldBinding> besides = {});

// The hidden attachment labels of an editor that keeps three attached files.
inline constexpr EditorField kAttachmentRows[] = {
    {"lblFile01", "File01"}, {"lblFile02", "File02"}, {"lblFile03", "File03"},
    {"lblDesc01", "Desc01"}, {"lblDesc02", "Desc02"}, {"lblDesc03", "Desc03"},
};

class EditorFields {
 public:
  // A row naming a field the layout does not have, or a field of the layout that no row
  // names, is a fault of the program: it stops at once. `more`: rows the editor shares with
  // others, such as the attachments.
  EditorFields(std::span<const EditorField> rows, const RecordLayout& layout,
               std::span<const EditorField> more = {});

  std::span<const CardEntry> entries() const { return entries_; }
  std::span<const FieldRule> rules() const { return rules_; }
  std::span<const FieldBinding> bindings() const { return bindings_; }
  std::span<const CommandHint> hints() const { return hints_; }
  // The rows not on the card: the panel makes a hidden label for each.
  std::span<const char* const> hiddenLabels() const { return hidden_; }

 private:
  std::vector<CardEntry> entries_;
  std::vector<const char*> hidden_;
  std::vector<FieldRule> rules_;
  std::vector<FieldBinding> bindings_;
  std::vector<CommandHint> hints_;
};
