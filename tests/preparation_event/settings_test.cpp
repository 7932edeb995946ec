/*
 * Checks the validation of the event's settings assets and the lookups on its sprites and groups.
 * Validation writes its faults into one comma-separated string of short codes, and the tests
 * compare that whole string, so both the wording and the order of the codes are fixed here. Small
 * builders make items, lightings and a sprite, and most checks go through a helper that also
 * compares the returned flag with the text.
 */
#include <gtest/gtest.h>

#include "engine/drawing/texture.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/settings/items_settings.h"
#include "preparation_event/settings/sprites_settings.h"
#include "support/engine/engine_test.h"

namespace tessaly::preparation_event {
namespace {

using PreparationSettings = test::EngineTest;

// The default sorting of 0 is shared by many items in these tests without a fault; only a clash
// with a lighting's sorting is reported.
std::shared_ptr<EventPreparationItemSettings> Item(std::string id, engine::Vec2 position = {}, int sorting = 0) {
  return std::make_shared<EventPreparationItemSettings>(std::move(id), position, sorting);
}
// Sorting has no default here, because a lighting at 0 would clash with an item built by Item's
// defaults.
std::shared_ptr<EventPreparationLightingSettings> Light(std::string id, int sorting) {
  return std::make_shared<EventPreparationLightingSettings>(std::move(id), sorting);
}

// The sprite covers the whole 4 by 4 texture.
base::Ref<engine::Sprite> SomeSprite() {
  return engine::CreateAsset<engine::Sprite>(engine::CreateAsset<engine::Texture>(4, 4), engine::Rect{0, 0, 4, 4});
}

// Starts from a non-empty text, so a check that finds no fault must clear it; otherwise the
// comparison of flag and text fails.
std::string Error(const EventPreparationSettings& settings) {
  std::string error = "stale";
  const bool valid = settings.IsDataValid(error);
  EXPECT_EQ(valid, error.empty());
  return error;
}

TEST_F(PreparationSettings, ItemsCheckNamesEveryFault) {
  // Indices in the codes count from zero, and a clashing pair is reported once, under the lower
  // index: "b" at 1 and 4 gives item_1_same_4_id. A missing or empty item list ends the check
  // before lighting is looked at. Two empty ids, as in "bad entries", are reported as empty but
  // not as equal to each other.
  const struct {
    const char* name;
    std::optional<ItemSettingsList> items;
    std::optional<LightingSettingsList> lighting;
    const char* error;
  } cases[] = {
      {"no array", std::nullopt, LightingSettingsList{nullptr}, "items_null"},
      {"empty, lighting not looked at", ItemSettingsList{}, LightingSettingsList{nullptr}, "items_empty"},
      {"same ids", ItemSettingsList{Item("a"), Item("b"), Item("c"), Item("d"), Item("b")}, std::nullopt,
       "item_1_same_4_id"},
      {"item and lighting share id and sorting", ItemSettingsList{Item("a", {}, 3)},
       LightingSettingsList{Light("x", 1), Light("y", 2), Light("a", 3)},
       "item_0_same_lighting_2_id,item_0_same_lighting_2_sort"},
      {"bad entries", ItemSettingsList{nullptr, Item("", {-1, 0})}, LightingSettingsList{nullptr, Light("", 9)},
       "item_0_null,item_1_id_null,pos_x_negative,lighting_0_null,lighting_1_id"},
      {"same lighting ids", ItemSettingsList{Item("a", {0, 0}, 9)}, LightingSettingsList{Light("l", 1), Light("l", 2)},
       "lighting_0_same_1_id"},
      {"valid", ItemSettingsList{Item("a", {1, 2})}, LightingSettingsList{Light("l", 1)}, ""},
  };
  // A new settings object for each row keeps data from one case out of the next.
  for (const auto& c : cases) {
    EventPreparationItemsSettings settings;
    settings.SetData(c.items, c.lighting);
    EXPECT_EQ(Error(settings), c.error) << c.name;
  }
}

TEST_F(PreparationSettings, VipItemsMayShareNoIdWithTheField) {
  EventPreparationItemsSettings vip;
  vip.SetData(ItemSettingsList{Item("a"), Item("b")}, LightingSettingsList{Light("l", 1)});
  EventPreparationItemsSettings field;
  field.SetData(ItemSettingsList{Item("b"), nullptr}, LightingSettingsList{Light("a", 2), Light("l", 3)});
  std::string error;
  EXPECT_FALSE(vip.IsDataValid(field, error));
  // The first index belongs to the VIP settings and the second to the field's. VIP item 0 "a"
  // meets field lighting 0, item 1 "b" meets field item 0, and lighting 0 "l" meets field lighting
  // 1. The null field item is passed over without a code.
  EXPECT_EQ(error, "item_0_same_lighting_0_id,item_1_same_0_id,lighting_0_same_1_id");
}

TEST_F(PreparationSettings, SpritesAndGroups) {
  const auto sprite = SomeSprite();
  EventPreparationSpritesSettings sprites;
  EXPECT_EQ(Error(sprites), "sprites_null");
  sprites.SetSprites(
      SpriteSettingsList{std::make_shared<EventPreparationSpriteSettings>("b", sprite),
                         std::make_shared<EventPreparationSpriteSettings>("b", base::Ref<engine::Sprite>{})});
  EXPECT_EQ(Error(sprites), "sprite_0_same_1_id,sprite_1_sprite_null");
  std::string error;
  const std::vector<std::string> ids{"a", "b"};
  EXPECT_FALSE(sprites.IsDataValid(&ids, error));
  // The missing id comes first, by its place in ids ("a" is 0), followed by the ordinary faults.
  EXPECT_EQ(error, "need_sprite_id_0,sprite_0_same_1_id,sprite_1_sprite_null");
  // Without a list of ids the call passes, even though the same sprites failed just above.
  EXPECT_TRUE(sprites.IsDataValid(nullptr, error));
  // With two entries named "b", the first one wins.
  EXPECT_EQ(sprites.GetSprite("b"), sprite);
  // The result keeps one place per requested id; the unknown "a" leaves a null reference in its
  // place.
  EXPECT_EQ(sprites.GetSprites({"a", "b"}), (std::vector<base::Ref<engine::Sprite>>{{}, sprite}));

  using Group = EventPreparationSpritesGroupSettings;
  EventPreparationSpritesGroupsSettings groups;
  EXPECT_EQ(Error(groups), "sprites_groups_empty");
  groups.SetSpritesGroups(std::vector{std::make_shared<Group>("G1", std::vector<std::string>{"a", "c"}),
                                      std::make_shared<Group>("G2", std::vector<std::string>{"b"}),
                                      std::make_shared<Group>("G2", std::vector<std::string>{""}),
                                      std::make_shared<Group>("", std::nullopt)});
  // Only the faults with "group_2" and "group_3" carry an index; the repeated name and the missing
  // id list do not.
  EXPECT_EQ(Error(groups),
            "sprites_groups_same_names,sprites_group_2_sprite_id_null,sprites_group_3_name_null,"
            "sprites_ids_null");
  // Each group is named once, in the order first met: "a" and "c" both belong to G1.
  EXPECT_EQ(groups.GetGroupsNames({"a", "b", "c"}), (std::vector<std::optional<std::string>>{"G1", "G2"}));
  // Unknown ids are folded together in the same way: "z" and "y" share one empty entry, which
  // stays where "z" was.
  EXPECT_EQ(groups.GetGroupsNames({"z", "a", "y"}), (std::vector<std::optional<std::string>>{std::nullopt, "G1"}));
  EXPECT_FALSE(groups.IsDataValid(std::vector<std::string>{"a", "zz"}, error));
  // This overload reports just the id found in no group, not the faults listed above.
  EXPECT_EQ(error, "sprites_groups_no_id_zz");
}

TEST_F(PreparationSettings, FieldNeedsBackgroundAndValidItems) {
  EventPreparationFieldSettings field;
  std::string error;
  EXPECT_FALSE(field.IsDataValid(error));
  EXPECT_EQ(error, "sprite_center_null,items_settings_null");
  const auto items = engine::CreateAsset<EventPreparationItemsSettings>();
  items->SetData(ItemSettingsList{}, std::nullopt);
  field.SetData(SomeSprite(), {100, 50}, items);
  EXPECT_FALSE(field.IsDataValid(error));
  // The fault found by the items settings is passed on unchanged by the field settings.
  EXPECT_EQ(error, "items_empty");

  EventPreparationFieldTabletSettings tablet;
  // Unlike the plain field settings, the tablet ones are valid with nothing set.
  EXPECT_EQ(Error(tablet), "");
  // Holds for an empty item list, where no item can lack a sprite.
  EXPECT_TRUE(items->HasSprites());
}

}  // namespace
}  // namespace tessaly::preparation_event
