/*
 * Checks the configuration of a live event from its JSON form onward: validation, parsing of start
 * conditions, reading of start dates, comparison of two configs and merging of a newer one.
 * EventJson holds one valid event and patches it, and ReadEvent deserializes the outcome, so each
 * case states only what differs from a valid event. Comparison and merging treat the packs as what
 * matters: differences in other fields, such as the duration, neither make configs unequal nor get
 * copied by Update.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/json/json_provider.h"
#include "liveops/model/live_ops_config.h"
#include "support/engine/engine_test.h"

namespace tessaly::test {
namespace {

using namespace liveops;

/// A valid map event, as the backend sends it; each case changes one thing.
std::string EventJson(std::string_view change = "") {
  std::string json = R"({"id":7,"updated_at":"v1","local_prefix":"lo","analytics_id":"spring","start_event":false,
      "duration":604800,"duration_min":86400,"is_preview":false,"is_universal":false,
      "conditions":{"start_date":"2026-06-15T07:00:00Z","levels_need":"3"},"seasonal_type":0,
      "custom_awards":{"id":1,"updated_at":"a","awards":[{"external_id":2001,"value":1}]},
      "level_pack":{"id":11,"updated_at":"2026-06-01T00:00:00Z","url":"levels.zvr","size":100},
      "resource_pack":{"id":12,"updated_at":"2026-06-01T00:00:00Z","url":"res","size":100},
      "localization":{"id":13,"updated_at":"2026-06-01T00:00:00Z","url":"loc","size":100},
      "banner_pack":{"id":14,"updated_at":"2026-06-01T00:00:00Z","url":"banner","size":100}})";
  // A change replaces whole members; null removes one.
  nlohmann::json event = nlohmann::json::parse(json);
  // merge_patch descends into nested objects, so a change to conditions touches only the keys it
  // names: setting levels_need to "ten" leaves start_date in place. The braces are added here, so
  // a change is a bare list of members.
  event.merge_patch(nlohmann::json::parse("{" + std::string(change) + "}"));
  return event.dump();
}

LiveOpsEventConfig ReadEvent(std::string_view change = "") {
  // The result is dereferenced unchecked, so a change may make the event invalid but must still
  // let it deserialize.
  return *core::DotNetJsonProvider().FromJson<LiveOpsEventConfig>(EventJson(change));
}

using LiveOpsEventConfigTest = EngineTest;

TEST_F(LiveOpsEventConfigTest, IsValidNamesTheFirstFailingField) {
  // The second text is the field IsValid should name, or nothing for a valid event. The order of
  // checks matters when several fields fail: with both resource_pack and localization gone,
  // resource_pack is named. A duration of 0 fails even when the minimum is 0 too, and spaces
  // around a number, as in " 4 ", are accepted.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {R"("banner_pack":null)", ""},
      {R"("custom_awards":null)", "custom_awards"},
      {R"("duration":3600,"duration_min":7200)", "duration"},
      {R"("duration":0,"duration_min":0)", "duration"},
      {R"("seasonal_type":2)", "seasonal_type"},
      {R"("id":0)", "id"},
      {R"("analytics_id":"")", "analytics_id"},
      {R"("resource_pack":null,"localization":null)", "resource_pack"},
      {R"("conditions":{"start_date":""})", "start_date"},
      {R"("conditions":null)", ""},
      // Mended: values that do not read as their type, and pack stamps outside the server form.
      {R"("conditions":{"levels_need":"ten"})", "levels_need"},
      {R"("conditions":{"after_completing_tutorial":"1"})", "after_completing_tutorial"},
      {R"("conditions":{"days_since_install":" 4 "})", ""},
      {R"("level_pack":{"id":11,"updated_at":"2026-06-01","url":"l","size":1})", "level_pack"},
      {R"("banner_pack":{"id":14,"updated_at":"yesterday","url":"b","size":1})", "banner_pack"},
      {R"("localization":{"id":13,"updated_at":"2026-06-01 00:00:00","url":"l","size":1})", "localization"},
  };
  for (const auto& [change, expected] : cases) {
    LiveOpsEventConfig config = ReadEvent(change);
    std::string error;
    EXPECT_EQ(config.IsValid(error), expected.empty()) << change;
    EXPECT_EQ(error, expected) << change;
  }
}

TEST_F(LiveOpsEventConfigTest, ConditionsAreParsedOnceAndRankedByTheirRealValues) {
  LiveOpsEventConfig config = ReadEvent();
  // Set before the first GetConditions call, so that the parse sees these four entries. The
  // results keep this order, which is not alphabetical, and the indexes below rely on it.
  config.conditions = {{"after_completing_tutorial", "False"},
                       {"levels_need", "0"},
                       {"level_need", "4"},
                       {"sessions_since_install", "2"}};
  const auto& conditions = config.GetConditions();
  ASSERT_EQ(conditions.size(), 4u);
  // A condition that demands nothing, such as "False" or a count of "0", is still listed but is
  // not real.
  EXPECT_FALSE(conditions[0].IsReal);
  EXPECT_FALSE(conditions[1].IsReal);
  // The key level_need is not levels_need; an unknown key keeps its place in the list with the
  // type None rather than being dropped.
  EXPECT_EQ(conditions[2].ConditionType, LiveOpsConditionType::None);
  EXPECT_TRUE(conditions[3].IsReal);
  // The same address comes back, so a reference from an earlier call still refers to the current
  // list.
  EXPECT_EQ(&config.GetConditions(), &conditions);
  const LiveopsEventConditionsMeta meta = config.GetConditionsMeta();
  EXPECT_EQ(meta.levels_need, 0);
  EXPECT_EQ(meta.sessions_since_install, 2);
  EXPECT_FALSE(meta.after_completing_tutorial);
}

TEST_F(LiveOpsEventConfigTest, StartDatesReadAsLocalTimeInEveryAcceptedForm) {
  for (const std::string_view text :
       {"2024-03-01T07:00:00Z", "2024-03-01T07:00:00+00:00", "2024-03-01 07:00:00", "2024-03-01T07:00:00"}) {
    LiveopsEventConditionsMeta meta{.start_date = std::string(text)};
    base::DateTime date;
    ASSERT_TRUE(meta.GetStartDate(date)) << text;
    // The device of the tests lives in UTC, so all four are the same moment.
    EXPECT_EQ(date, base::DateTime(2024, 3, 1, 7, 0, 0)) << text;
  }
  LiveopsEventConditionsMeta bad{.start_date = "soon"};
  base::DateTime date;
  EXPECT_FALSE(bad.GetStartDate(date));
  // After a failed read the date holds MinValue, so callers need the returned flag to tell failure
  // from a real date.
  EXPECT_EQ(date, base::DateTime::MinValue());
}

TEST_F(LiveOpsEventConfigTest, EqualityLooksOnlyAtStampsOfEventsAndPacks) {
  const auto config = [](std::vector<std::string_view> changes) {
    LiveOpsConfig result;
    int id = 1;
    for (const std::string_view change : changes) {
      result.content.push_back(ReadEvent(change));
      // ReadEvent gives every event the id 7, and Equals pairs events by id, so each gets its own
      // number here unless a test wants them shared.
      result.content.back().id = id++;
    }
    return result;
  };
  const LiveOpsConfig base = config({"", R"("seasonal_type":1)"});
  LiveOpsConfig reordered = base;
  std::swap(reordered.content[0], reordered.content[1]);
  EXPECT_TRUE(LiveOpsConfig::Equals(&base, &reordered));
  // Only the duration of the first event differs, and its stamps do not, so the configs count as
  // equal.
  const LiveOpsConfig longer = config({R"("duration":100)", R"("seasonal_type":1)"});
  EXPECT_TRUE(LiveOpsConfig::Equals(&base, &longer));
  LiveOpsConfig newerPack = base;
  newerPack.content[1].level_pack->updated_at = "2026-06-02T00:00:00Z";
  EXPECT_FALSE(LiveOpsConfig::Equals(&base, &newerPack));
  // A pack present on one side only is a difference, even though an event without a banner pack is
  // valid.
  const LiveOpsConfig withoutBanner = config({"", R"("banner_pack":null)"});
  EXPECT_FALSE(LiveOpsConfig::Equals(&base, &withoutBanner));
  EXPECT_FALSE(LiveOpsConfig::Equals(&base, nullptr));
  EXPECT_TRUE(LiveOpsConfig::Equals(static_cast<const LiveOpsConfig*>(nullptr), nullptr));

  // Events that share an id, whatever their stamps, pair one to one.
  LiveOpsConfig sharedId = base;
  // With one id for both events, the id alone no longer says which belongs to which; the differing
  // level pack stamps must settle it.
  sharedId.content[1].id = sharedId.content[0].id;
  sharedId.content[1].level_pack->updated_at = "2026-06-02T00:00:00Z";
  EXPECT_TRUE(LiveOpsConfig::Equals(&sharedId, &sharedId));
  LiveOpsConfig swapped = sharedId;
  std::swap(swapped.content[0], swapped.content[1]);
  EXPECT_TRUE(LiveOpsConfig::Equals(&sharedId, &swapped));
  LiveOpsConfig twice = sharedId;
  // Now both events carry the newer stamp while sharedId has one of each. The second copy finds no
  // unused partner, so a comparison that let two events match the same one would wrongly pass.
  twice.content[0] = twice.content[1];
  EXPECT_FALSE(LiveOpsConfig::Equals(&twice, &sharedId));
}

TEST_F(LiveOpsEventConfigTest, UpdateTakesChangedPacksAndNothingElse) {
  LiveOpsEventConfig current = ReadEvent();
  // The newer event changes one thing of each kind: its own stamp, a plain field, a removed pack
  // and a replaced pack.
  LiveOpsEventConfig newer = ReadEvent(
      R"("updated_at":"v2","duration":100,"banner_pack":null,"level_pack":{"id":21,"updated_at":"2026-06-02T00:00:00Z","url":"l2","size":5})");
  current.Update(&newer);
  EXPECT_EQ(current.updated_at, "v2");
  EXPECT_FALSE(current.banner_pack);
  EXPECT_EQ(current.level_pack->id, 21);
  // The new duration of 100 is ignored; the event keeps the length it had.
  EXPECT_EQ(current.duration, 604800);
  // ElementsAre checks order too: resources, levels, localization. The removed banner pack leaves
  // no entry behind.
  EXPECT_THAT(current.GetPackIds(), testing::ElementsAre(PackId{LiveOpsResourceType::ResourcePack, 12},
                                                         PackId{LiveOpsResourceType::LevelsPack, 21},
                                                         PackId{LiveOpsResourceType::Localization, 13}));
}

}  // namespace
}  // namespace tessaly::test
