#include <gtest/gtest.h>

#include <functional>

#include "base/json.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/model/live_ops_event_progress.h"
#include "liveops/model/live_ops_level_progress.h"
#include "liveops/packs/cache_manager.h"
#include "support/engine/engine_test.h"

namespace tessaly::test {
namespace {

using namespace liveops;

// The live-ops dates log what they cannot read.
class LiveOpsStoredRecords : public EngineTest {};

/// Reads `json` as the player settings hand a stored record to the module.
template <class Record>
std::function<void()> Reading(std::string json) {
  return [json] { base::FromValue<Record>(base::ParseJson(json)); };
}

/// `changes` laid over `whole` as the module writes it: a map's members over its members, a list's first entry over
/// each entry, so that the record holds every field that it writes.
base::Value Over(const base::Value& whole, const base::Value& changes) {
  if (whole.IsMap() && changes.IsMap()) {
    base::Value merged = whole;
    for (const auto& [name, member] : changes.AsMap()) {
      const base::Value* mine = whole.Find(name);
      merged.Set(name, mine ? Over(*mine, member) : member);
    }
    return merged;
  }
  if (whole.IsList() && changes.IsList() && !whole.AsList().empty()) {
    base::Value merged = base::Value::List();
    for (const base::Value& entry : changes.AsList()) merged.AsList().push_back(Over(whole.AsList().front(), entry));
    return merged;
  }
  return changes;
}

template <class Record>
std::function<void()> Reading(const Record& whole, std::string_view changes) {
  return Reading<Record>(base::ToJson(Over(base::ToValue(whole), base::ParseJson(changes))));
}

// What the module writes reads back; a record that parses but holds a date, a state, a count or a name that its code
// cannot use reads as damaged, as text that is no JSON does, so that the settings set it aside.
TEST_F(LiveOpsStoredRecords, ThoseThatCannotBeUsedReadAsDamaged) {
  LiveOpsEventProgress progress = LiveOpsEventProgress::GetStartProgress(7);
  progress.StartTimeLong = 20260615070000;
  progress.FinishTimeLong = 20260622070000;
  EXPECT_NO_THROW(Reading<LiveOpsEventProgress>(base::ToJson(base::ToValue(progress)))());
  MapProgress map;
  map.Levels.push_back({.Stage = 1, .LevelNum = 1, .State = LiveOpsLevelState::Complete, .Progress = 1});
  EXPECT_NO_THROW(Reading<MapProgress>(base::ToJson(base::ToValue(map)))());
  LiveOpsCommonProgress common{.InstallDateLong = 20260601000000, .CurrentEventId = 7};
  common.FinishedEvents.push_back({.Id = 6, .FinishedTimeLong = 20260530000000, .State = LiveOpsEventState::Won});
  EXPECT_NO_THROW(Reading<LiveOpsCommonProgress>(base::ToJson(base::ToValue(common)))());
  CacheManagerData packs;
  packs.Versions["LevelsPack/11.zvr"] = "2026-06-01T00:00:00Z";
  packs.PackToUpdates.push_back({"Banner/3", "Banner/3_2", "2026-06-02T00:00:00Z"});
  EXPECT_NO_THROW(Reading<CacheManagerData>(base::ToJson(base::ToValue(packs)))());
  progress.NotVisitedRewards = {{{2001, LiveOpsRewardType::Medal, 1}, {0, LiveOpsRewardType::Custom4, 2}}};
  EXPECT_NO_THROW(Reading<LiveOpsEventProgress>(base::ToJson(base::ToValue(progress)))());
  LiveOpsStateData log;
  log.Events.push_back({.Uid = 7, .State = static_cast<std::int32_t>(AnalyticsEventState::state_active)});
  EXPECT_NO_THROW(Reading<LiveOpsStateData>(base::ToJson(base::ToValue(log)))());

  const struct {
    std::string_view what;
    std::function<void()> read;
  } damaged[] = {
      {"a state no table names", Reading(progress, R"({"EventId":"7","State":25})")},
      {"a finish that is no date", Reading(progress, R"({"EventId":"7","FinishTimeLong":20261399000000})")},
      {"a negative start", Reading(progress, R"({"EventId":"7","StartTimeLong":-5})")},
      {"a stage below the first", Reading(progress, R"({"EventId":"7","EventStage":-1})")},
      {"a level's progress past won", Reading(map, R"({"Levels":[{"LevelNum":1,"Progress":3}]})")},
      {"a level state no table names", Reading(map, R"({"Levels":[{"LevelNum":1,"State":9}]})")},
      {"a reward of no kind",
       Reading(progress, R"({"EventId":"7","NotVisitedRewards":[{"Id":0,"Type":150,"Data":1}]})")},
      {"a logged state no table names", Reading<LiveOpsStateData>(R"({"Events":[{"Uid":7,"State":99}]})")},
      {"an install date that is no date", Reading(common, R"({"InstallDateLong":99999999999999})")},
      {"a finished event without a date", Reading(common, R"({"FinishedEvents":[{"Id":6,"FinishedTimeLong":123}]})")},
      {"a current event below none", Reading(common, R"({"CurrentEventId":-9})")},
      {"a pack outside the cache", Reading(packs, R"({"Versions":{"../../settings.json":"v1"}})")},
      {"an update with a control character",
       Reading(packs, R"({"PackToUpdates":[{"OriginalPackPath":"a","UpdatedPackPath":"a\u0001"}]})")},
  };
  for (const auto& [what, read] : damaged) EXPECT_THROW(read(), base::DamagedRecordError) << what;
  // A field that the module always writes, missing: a renamed member.
  std::string renamed = base::ToJson(base::ToValue(map));
  renamed.replace(renamed.find("\"State\""), 7, "\"Stale\"");
  EXPECT_THROW(Reading<MapProgress>(renamed)(), base::FormatError);
}

}  // namespace
}  // namespace tessaly::test
