// An editor's field rows make its card entries, its Enter ring and its record bindings.
#include "common/ui/editor_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr FieldDef kFields[] = {{"Nome", 20}, {"Prezzo", 10, 2}, {"Attivo", 2}, {"File01", 250}};
constexpr RecordLayout kLayout{kFields};

// Rows in Enter-ring order, which is not the record's.
const EditorField kRows[] = {
    {"txtPrezzo2", "Prezzo", {"Prezzo 2:", 0, 0, 0, 80}, {KeyRule::Amount}, nullptr, 1},
    {"txtNome", "Nome", {"Nome:", 0, 0, 100, 200}, {.maxLength = 0}},
    {"txtPrezzo1", "Prezzo", {"Prezzo 1:", 0, 1, 0, 80}, {.key = KeyRule::Amount, .inRing = false}},
    {"chkAttivo", "Attivo", {"Attivo", 0, 1, 100, 90, EntryKind::CheckBox}, {}, "Segna la scheda."},
    {"txtCalcolo", {}, {"Calcolo:", 0, 2, 0, 80}},
    {"lblFile01", "File01"},
};

std::vector<std::string> Components(auto span) {
  std::vector<std::string> names;
  for (const auto& item : span) {
    if constexpr (requires { item.component; })
      names.emplace_back(item.component);
    else
      names.emplace_back(item.field);
  }
  return names;
}

TEST(EditorFieldsTest, RowsMakeTheCardTheRingAndTheBindingsInTheirOwnOrders) {
  const EditorFields fields(kRows, kLayout);
  // The card: every row with a caption, in row order.
  EXPECT_EQ(
      Components(fields.entries()),
      (std::vector<std::string>{"txtPrezzo2", "txtNome", "txtPrezzo1", "chkAttivo", "txtCalcolo"}));
  // The ring: no check box and no row kept out of it; the limit is the record field's capacity
  // unless the row sets one (0: none), and a component the record does not hold has none.
  ASSERT_EQ(Components(fields.rules()),
            (std::vector<std::string>{"txtPrezzo2", "txtNome", "txtCalcolo"}));
  EXPECT_EQ(fields.rules()[0].maxLength, 10);
  EXPECT_EQ(fields.rules()[0].key, KeyRule::Amount);
  EXPECT_EQ(fields.rules()[1].maxLength, 0);
  EXPECT_EQ(fields.rules()[2].maxLength, 0);
  // The bindings: the record's order, a repeated run field by field.
  ASSERT_EQ(
      Components(fields.bindings()),
      (std::vector<std::string>{"txtNome", "txtPrezzo1", "txtPrezzo2", "chkAttivo", "lblFile01"}));
  EXPECT_EQ(fields.bindings()[2].field, "Prezzo");
  EXPECT_EQ(fields.bindings()[2].repeat, 1);
  ASSERT_EQ(Components(fields.hints()), std::vector<std::string>{"chkAttivo"});
}

TEST(EditorFieldsDeathTest, ARecordFieldWithoutAComponentOrAFieldOutsideTheRecordStops) {
  const EditorField missing[] = {{"txtNome", "Nome"}};
  EXPECT_DEATH(EditorFields(missing, kLayout), "No component for Prezzo");
  const EditorField unknown[] = {{"txtNome", "Cognome"}};
  EXPECT_DEATH(EditorFields(unknown, kLayout), "No record field for Cognome");
  const EditorField twice[] = {{"txtNome", "Nome"}, {"txtNome2", "Nome"},
                               {"a", "Prezzo"},     {"b", "Prezzo", {}, {}, nullptr, 1},
                               {"c", "Attivo"},     {"d", "File01"}};
  EXPECT_DEATH(EditorFields(twice, kLayout), "Two components for Nome");
}

}  // namespace
