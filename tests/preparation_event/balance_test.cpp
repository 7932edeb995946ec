/*
 * Checks the balance of a preparation event from single levels up to the whole. Small balances are
 * put together by the helpers below and then go one of two ways: IsDataValid() collects every
 * fault into one text, and Prepare() derives the rewards and start items that later lookups need.
 * A balance passes two checks, one on its own and one against the items, lights and sprites of a
 * scene. VIP settings change several answers, so they are tested both as data and in their effect
 * on modes, items and icons.
 */
#include <gtest/gtest.h>

#include "preparation_event/records/event_balance.h"
#include "preparation_event/records/event_packages_persistant_data.h"
#include "preparation_event/settings/items_settings.h"
#include "preparation_event/settings/sprites_settings.h"

namespace tessaly::preparation_event {
namespace {

// Makes a list that is present. An IdList left at {} is absent instead, and the checks treat the
// two differently; an empty text stays in the list as an empty id.
IdList Ids(std::initializer_list<const char*> ids) {
  std::vector<std::optional<std::string>> list;
  for (const char* id : ids) list.emplace_back(id);
  return list;
}

// Sets only what is given. The icon and the VIP variants stay absent until a test adds them.
LevelBalancePtr Level(std::string id, IdList show = {}, IdList hide = {}, IdList finalHide = {}) {
  auto level = std::make_shared<LevelBalance>();
  level->levelId = std::move(id);
  level->showItemIds = std::move(show);
  level->hideItemIds = std::move(hide);
  level->finalHideItemIds = std::move(finalHide);
  return level;
}

// The segment is not prepared, so a test can check it raw or call Prepare() itself.
SegmentBalance Segment(std::vector<LevelBalancePtr> levels, IdList start = {}) {
  SegmentBalance segment;
  segment.balance = std::move(levels);
  segment.startItemIds = std::move(start);
  return segment;
}

// The benefits are optional, because settings without them are one of the faults to be found.
std::shared_ptr<VipSettings> Vip(VipMode mode, std::optional<VipBenefits> benefits) {
  auto vip = std::make_shared<VipSettings>();
  vip->mode = mode;
  vip->benefits = std::move(benefits);
  return vip;
}

// Segments may be absent, empty or filled, and the first two are reported as different faults.
EventBalance Balance(std::optional<std::vector<SegmentBalancePtr>> segments, LevelsMode mode = LevelsMode::Default,
                     std::shared_ptr<VipSettings> vip = nullptr) {
  EventBalance balance;
  balance.segmentsBalance = std::move(segments);
  balance.levelsMode = mode;
  balance.vipSettings = std::move(vip);
  return balance;
}

SegmentBalancePtr Shared(SegmentBalance segment) {
  return std::make_shared<SegmentBalance>(std::move(segment));
}

// Only the number of awards matters to these tests, so each is left at its defaults.
events::MasterConfigEvent ConfigWithAwards(std::size_t count) {
  events::MasterConfigEvent config;
  for (std::size_t i = 0; i < count; ++i) config.Awards.push_back(std::make_shared<events::MasterConfigEventAward>());
  return config;
}

TEST(PreparationBalance, RewardsCoverTheLevelsSinceThePreviousReward) {
  // A level that shows or hides something carries a reward, here "b" and "d". The first reward
  // covers levels 0 to 1, the second 2 to 3, and "e" comes after the last one.
  SegmentBalance segment =
      Segment({Level("a"), Level("b", Ids({"x"})), Level("c"), Level("d", {}, Ids({"y"})), Level("e")});
  segment.Prepare();
  ASSERT_EQ(segment.RewardsInfo->size(), 2u);
  // The lookups below are compared with these addresses: they give the stored reward itself, not a
  // copy, so preparing again could leave such pointers dangling.
  const RewardInfo& first = (*segment.RewardsInfo)[0];
  const RewardInfo& second = (*segment.RewardsInfo)[1];
  EXPECT_EQ(std::tuple(first.Index, first.LevelIndexFrom, first.LevelIndexTo), std::tuple(0, 0, 1));
  EXPECT_EQ(std::tuple(second.Index, second.LevelIndexFrom, second.LevelIndexTo), std::tuple(1, 2, 3));

  // Level 4 has no reward ahead of it and is given the last one.
  const struct {
    int level;
    const RewardInfo* reward;
    bool isLast;
  } cases[] = {{0, &first, false}, {1, &first, false}, {2, &second, true}, {3, &second, true}, {4, &second, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(segment.GetRewardInfoByLevelIndex(c.level), std::pair(c.reward, c.isLast)) << c.level;
  }
  EXPECT_EQ(segment.GetLevelIndexById("d"), 3);
  // An unknown or empty id gives -1, and an index outside the list, such as that -1, gives no
  // level.
  EXPECT_EQ(segment.GetLevelIndexById("z"), -1);
  EXPECT_EQ(segment.GetLevelIndexById(""), -1);
  EXPECT_EQ(segment.LevelAt(5), nullptr);
  EXPECT_EQ(segment.LevelAt(-1), nullptr);

  // The level has an item to show, but without Prepare() there are no rewards to find.
  SegmentBalance unprepared = Segment({Level("a", Ids({"x"}))});
  EXPECT_EQ(unprepared.GetRewardInfoByLevelIndex(0).first, nullptr);
}

TEST(PreparationBalance, ItemsHiddenBeforeBeingShownArePresentAtTheStart) {
  // "C" is hidden at level 0 without having been shown, so it must have stood there from the
  // start. "B" is shown first and is not added. "A" is a start item already and must not appear
  // twice when its final hiding is met.
  SegmentBalance segment =
      Segment({Level("0", Ids({"B"}), Ids({"C"})), Level("1", {}, Ids({"B"}), Ids({"A"}))}, Ids({"A"}));
  segment.Prepare();
  EXPECT_EQ(*segment.StartItemIds, (std::vector<std::string>{"A", "C"}));
}

TEST(PreparationBalance, ChecksNameEveryFault) {
  // Each row gives a balance, what surrounds it, and the exact text of its faults. A fault does
  // not stop the check: names are joined with commas in the order of checking, and the numbers in
  // them are positions, so "same_level_id_0_1" means the first two levels. Equal ids are allowed
  // in any-level mode.
  const struct {
    const char* name;
    EventBalance balance;
    // Too few awards are a fault only once VIP is switched on; the last row has 1 and is told so.
    std::size_t awards;
    bool supportsVip;
    // An empty text stands for a valid balance.
    const char* error;
  } cases[] = {
      {"valid", Balance(std::vector{Shared(Segment({Level("a"), Level("b")}))}), 1, false, ""},
      {"segments absent", Balance(std::nullopt), 1, false, "segments_null"},
      {"segments empty", Balance(std::vector<SegmentBalancePtr>{}), 1, false, "segments_empty"},
      {"same level ids", Balance(std::vector{Shared(Segment({Level("a"), Level("a")}))}), 1, false,
       "segment_0_balance_same_level_id_0_1"},
      {"same level ids in any-level mode",
       Balance(std::vector{Shared(Segment({Level("a"), Level("a")}))}, LevelsMode::AnyLevel), 1, false, ""},
      {"empty ids",
       Balance(std::vector{Shared(Segment({Level("", Ids({"x", ""}), Ids({""})), nullptr}, Ids({"s", ""})))}), 1, false,
       "segment_0_balance_0_level_id_null,hide_item_0_id_null,show_item_1_id_null,balance_1_null,"
       "start_item_id_1_empty"},
      {"absent segment", Balance(std::vector<SegmentBalancePtr>{nullptr}), 1, false, "segment_0_balances_null"},
      {"vip settings without benefits",
       Balance(std::vector{Shared(Segment({Level("a")}))}, LevelsMode::Default, Vip(VipMode::Disabled, std::nullopt)),
       1, false, "vip_settings_benefits_null"},
      {"vip settings missing a benefit",
       Balance(std::vector{Shared(Segment({Level("a")}))}, LevelsMode::Default,
               Vip(VipMode::Disabled, VipBenefits{{0, "a"}, {2, "c"}})),
       1, false, "vip_settings_no_benefit_1"},
      {"vip on a host without it",
       Balance(std::vector{Shared(Segment({Level("a", {}, Ids({"x"}))}))}, LevelsMode::Default,
               Vip(VipMode{1}, VipBenefits{{0, "a"}, {1, "b"}, {2, "c"}})),
       1, false, "not_supports_vip,vip_extra_time_null,vip_need_awards,segment_0_balance_0_vip_hide_item_ids_not_null"},
  };
  for (const auto& c : cases) {
    // Starts with old text, so that a valid balance must clear it and a bad one must not append to
    // it.
    std::string error = "stale";
    // The expected result is taken from the expected text: valid exactly when its first character
    // is the terminator.
    EXPECT_EQ(c.balance.IsDataValid(ConfigWithAwards(c.awards), nullptr, c.supportsVip, error), *c.error == 0)
        << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
}

TEST(PreparationBalance, VipForcesOwnLevelsAndAnEndByTime) {
  EventBalance balance;
  balance.levelsMode = LevelsMode::AnyLevel;
  balance.finishEventMode = FinishEventMode::Default;
  // Without VIP settings the methods return the fields as they are, and the VIP mode counts as
  // disabled.
  EXPECT_EQ(balance.LevelsMode(), LevelsMode::AnyLevel);
  EXPECT_EQ(balance.VipMode(), VipMode::Disabled);
  balance.vipSettings = Vip(VipMode{3}, VipBenefits{{0, "a"}, {1, "b"}, {2, "c"}});
  // The field still says AnyLevel; the method overrides it while VIP is on. Code that reads the
  // field directly would get the wrong mode.
  EXPECT_EQ(balance.LevelsMode(), LevelsMode::Default);
  EXPECT_EQ(balance.FinishEventMode(), FinishEventMode::ByTime);

  // Own levels, so their ids must be there and distinct.
  balance.segmentsBalance = std::vector{std::make_shared<SegmentBalance>(Segment({Level("a"), Level("a")}))};
  // The specific data and the second award meet the other demands of VIP, so the equal ids remain
  // as the only fault.
  PreparationEventSpecificConfig specific{600};
  std::string error;
  EXPECT_FALSE(balance.IsDataValid(ConfigWithAwards(2), &specific, true, error));
  EXPECT_EQ(error, "segment_0_balance_same_level_id_0_1");
}

TEST(PreparationBalance, VipVariantsChooseItemsAndIcons) {
  auto level = Level("a", Ids({"regular"}));
  level->iconId = "icon0";
  auto first = std::make_shared<VipItems>(VipItems{Ids({"v1"}), "icon1"});
  auto second = std::make_shared<VipItems>(VipItems{Ids({"v2a", "v2b"}), "icon2"});
  // Variant 0 means the regular items, and variants 1 and 2 are the entries of this list, so
  // variant n is found at position n - 1.
  level->showItemsVip = std::vector{first, second};
  EXPECT_EQ(level->GetShowItemsIds(0), (std::vector<std::string>{"regular"}));
  EXPECT_EQ(level->GetShowItemsIds(2), (std::vector<std::string>{"v2a", "v2b"}));
  // There is no third variant, and the regular items are used instead of an error.
  EXPECT_EQ(level->GetShowItemsIds(3), (std::vector<std::string>{"regular"}));
  EXPECT_EQ(level->GetIconId(1), "icon1");
  EXPECT_EQ(level->GetIconsIds(), (std::vector<std::string>{"icon0", "icon1", "icon2"}));

  std::string error;
  // One variant is too few, and the regular icon, needed in VIP mode, is gone as well.
  level->showItemsVip = std::vector{first};
  level->iconId.reset();
  EXPECT_FALSE(level->IsDataValid(false, true, error));
  EXPECT_EQ(error, "icon_Id_null,show_items_vip_wrong_count");
  // The count is right now, but the second variant is empty; its position, 1, is part of the
  // fault's name.
  level->showItemsVip = std::vector{first, std::make_shared<VipItems>(VipItems{std::nullopt, std::nullopt})};
  level->iconId = "icon0";
  EXPECT_FALSE(level->IsDataValid(false, true, error));
  EXPECT_EQ(error, "vip_items_1_item_ids_null,icon_id_null");
}

TEST(PreparationBalance, SceneCheckFindsUnknownItems) {
  // "glow" is an item of the scene but a light by its animation, which makes a difference in the
  // VIP check further down.
  ItemSettingsList items{
      std::make_shared<EventPreparationItemSettings>("tree", engine::Vec2{}),
      std::make_shared<EventPreparationItemSettings>("glow", engine::Vec2{}, 1, AnimationType::Lighting)};
  LightingSettingsList lighting{std::make_shared<EventPreparationLightingSettings>("night", 5)};
  // "nowhere" and "ghost" exist neither as items nor as lights. The empty id in the last list is
  // not reported by this check.
  auto level = Level("a", Ids({"tree", "night", "ghost"}), Ids({"glow", "nowhere"}), Ids({"", "tree"}));
  std::string error;
  EXPECT_FALSE(level->IsDataValid(items, &lighting, nullptr, nullptr, false, error));
  EXPECT_EQ(error, "hide_item_1_id_invalid,show_item_2_id_invalid");
  // Without the lighting list, "night" is unknown too.
  EXPECT_FALSE(level->IsDataValid(items, nullptr, nullptr, nullptr, false, error));
  EXPECT_EQ(error, "hide_item_1_id_invalid,show_item_1_id_invalid,show_item_2_id_invalid");
  // In VIP mode only objects may be shown, and an icon must be a known sprite.
  level->hideItemIds.reset();
  level->showItemIds = Ids({"tree", "glow", "night"});
  level->iconId = "star";
  // No list of sprites is passed, so "star" cannot be known.
  EXPECT_FALSE(level->IsDataValid(items, &lighting, nullptr, nullptr, true, error));
  EXPECT_EQ(error, "show_item_1_id_invalid,show_item_2_id_invalid,icon_id_invalid");

  // The segment puts the level's position before each of its faults; the first level is in order
  // and adds nothing.
  SegmentBalance segment = Segment({Level("ok", Ids({"tree"})), Level("bad", Ids({"tree", "ghost"}))});
  EXPECT_FALSE(segment.IsDataValid(items, &lighting, nullptr, nullptr, false, error));
  EXPECT_EQ(error, "balance_1_show_item_1_id_invalid");
}

TEST(PreparationBalance, PreparingNeedsSegments) {
  EventBalance balance;
  balance.segmentsBalance = std::vector<SegmentBalancePtr>{};
  // Preparing an empty list is allowed but leaves the balance not ready.
  balance.Prepare();
  EXPECT_FALSE(balance.IsReady());
  balance.segmentsBalance = std::vector{std::make_shared<SegmentBalance>(Segment({Level("a", Ids({"x"}))}))};
  balance.Prepare();
  EXPECT_TRUE(balance.IsReady());
  // There is no segment 7, and the first takes its place, so a player with an unknown segment
  // still gets levels.
  EXPECT_EQ(balance.SegmentOrFirst(7), balance.segmentsBalance->front());
}

}  // namespace
}  // namespace tessaly::preparation_event
