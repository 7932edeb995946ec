#include <gmock/gmock.h>

#include <cctype>

#include "backend/containers.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/strings.h"
#include "events/framework/records/master_config.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "game/saving/match_profile_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "shell/features/i_events_core_facade.h"
#include "shell/features/i_live_ops_facade.h"
#include "shell/modes/level_boards.h"
#include "storage/zvr/zvr_package_parser.h"
#include "support/app/live_ops_journey.h"
#include "support/app/preparation_journey.h"
#include "support/app/served_boards.h"

namespace tessaly::test {
namespace {

using base::DateTime;

/// Wednesday of the trail's week 76 and the festival's season 38, both begun on 2025-06-16.
const DateTime kMidWeek = *DateTime::Parse("2025-06-18T12:00:00");

/// The timed events across their editions, as a player meets them week after week.
class EventEditions : public PreparationJourney {
 public:
  static liveops::LiveOpsController& LiveOps() { return LiveOpsJourney::Controller(); }

  void SetClock(DateTime moment) {
    Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(moment.ToUnixSeconds())));
  }

  /// Runs until the current live-ops event is of that type and shows its screens.
  void AwaitLiveOps(liveops::LiveOpsEventType type) {
    RunUntil([type] { return LiveOpsJourney::ShowsEvent(type); }, 60);
  }
  /// The map done with, as its last level won would: the postcards follow.
  void RetireTheMap() {
    LiveOps().SetEventFinished(LiveOps().CurrentEvent()->Id());
    LiveOps().UpdateState(true);
    AwaitLiveOps(liveops::LiveOpsEventType::postcard);
  }

  /// The letters that each of the current live-ops event's levels deals, in its order.
  static std::vector<std::string> LiveOpsBoards(std::string_view prefix, int count) {
    std::vector<std::string> boards;
    for (int n = 1; n <= count; ++n) {
      const auto board = Service<shell::ILiveOpsFacade>().LevelBoard(base::Format("{0}{1:00}", prefix, n));
      boards.push_back(board ? board->Level : std::string());
    }
    return boards;
  }
  static std::vector<std::string> FestivalBoards() {
    std::vector<std::string> boards;
    for (int n = 1; n <= 12; ++n) {
      const std::string id = base::Format("holiday_{0:00}", n);
      const auto record = Service<shell::IEventsCoreFacade>().PublicApi()->Levels.GetStringFromLevelPack(
          preparation_event::kEventTypeId, Event()->EventId(), id);
      const auto board = shell::BoardOfLevelRecord(record.value_or(""), "test", id);
      boards.push_back(board ? board->Level : std::string());
    }
    return boards;
  }

  /// Asks for a level of the current live-ops event as its screen does, and runs until its match is on screen.
  void StartLiveOpsLevel(std::string id) {
    auto request = std::make_shared<liveops::PlayRequestData>();
    request->LevelId = std::move(id);
    LiveOps().AppStateSender()->RequestLevelStart(request);
    RunSeconds(2);
    AwaitScreen("game_screen");
  }
  /// The letters of the stored match.
  static std::string StoredBoard() {
    std::string letters;
    for (const game::CellData& cell : Service<game::MatchProfileManager>().MatchProfileData()->Board) {
      letters += static_cast<char>(std::tolower(static_cast<int>(cell.Character)));
    }
    return letters;
  }

  /// The level pack that the backend names for a live-ops event, below "liveops".
  std::string LiveOpsLevelPack(int eventId) {
    const base::Value config = base::ParseJson(base::AsText(Backend().Get("/liveops/api/v1/event").body));
    for (const base::Value& event : config.At("content").AsList()) {
      if (event.At("id").AsInteger() == eventId) return event.At("level_pack").At("url").AsText();
    }
    return {};
  }
  /// The levels package that the backend names for a season of the festival, below "events".
  std::string FestivalLevelsPackage(std::uint32_t season) {
    const auto config = backend::ReadContainer<events::MasterConfig>(
        Backend().Get("/events/api/v2/event_core", {{"X-Zor-Submodule-Version", "holiday=2.0.0"}}).body);
    for (const auto& event : config.Content) {
      if (event->Meta->EventId != season) continue;
      for (const auto& package : event->Packages) {
        if (package->PackageType == static_cast<std::uint32_t>(events::EventPackageType::Levels)) return package->Url;
      }
    }
    return {};
  }

  /// The board that the level's record in a served package holds.
  std::string ServedBoard(std::string_view folder, std::string_view package, std::string_view level) {
    return test::ServedBoard(Backend().Server().GetSite(), folder, package, level);
  }
};

/// No level of one edition deals the board of the same level in the other, and every level deals one.
void ExpectBoardsOfTheirOwn(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t n = 0; n < first.size(); ++n) {
    SCOPED_TRACE(n + 1);
    EXPECT_FALSE(first[n].empty());
    EXPECT_FALSE(second[n].empty());
    EXPECT_NE(first[n], second[n]);
  }
}

TEST_F(EventEditions, TwoWeeksOfTheTrailAndOfThePostcardsDealBoardsOfTheirOwn) {
  SetClock(kMidWeek);
  BootToMenu();
  AwaitLiveOps(liveops::LiveOpsEventType::map);
  const int map = LiveOps().CurrentEvent()->Id();
  const auto trail = LiveOpsBoards("m", 15);
  // Its first level begun, and left unfinished.
  StartLiveOpsLevel("m01");
  EXPECT_EQ(StoredBoard(), trail[0]);
  RetireTheMap();
  const auto postcards = LiveOpsBoards("p", 27);

  // The week after, once the week before is no longer listed.
  SetClock(kMidWeek.AddDays(7));
  Relaunch();
  AwaitLiveOps(liveops::LiveOpsEventType::map);
  EXPECT_EQ(LiveOps().CurrentEvent()->Id(), map + 2);
  const auto nextTrail = LiveOpsBoards("m", 15);
  ExpectBoardsOfTheirOwn(trail, nextTrail);
  // This week's first level is a match of its own, not last week's left unfinished.
  StartLiveOpsLevel("m01");
  EXPECT_EQ(StoredBoard(), nextTrail[0]);
  RetireTheMap();
  ExpectBoardsOfTheirOwn(postcards, LiveOpsBoards("p", 27));
}

TEST_F(EventEditions, TwoSeasonsOfTheSquareDealBoardsOfTheirOwn) {
  SetClock(kMidWeek);
  BootWithBalance();
  const std::uint32_t season = Event()->EventId();
  const auto boards = FestivalBoards();

  SetClock(kMidWeek.AddDays(14));
  Relaunch();
  RunUntil([&] { return Event() && Event()->EventId() == season + 1 && Event()->Packages().Data().IsBalanceReady(); },
           60);
  ExpectBoardsOfTheirOwn(boards, FestivalBoards());
}

// Before each week had levels of its own, every week's map and postcards named the one level pack that the backend
// served for all (ids 1 and 2, "map_levels.zvr" and "postcard_levels.zvr"). A player midway through a week's trail
// then updates: the week's levels become its own, and what they won stays won.
TEST_F(EventEditions, ATrailBegunWhenEveryWeekSharedItsLevelsKeepsItsProgress) {
  SetClock(kMidWeek);
  // The shared pack as that backend served it, with boards that are not this week's.
  const auto shared = Backend().Server().GetSite().ReadServedFile("liveops", "map_levels/0.zvr");
  ASSERT_TRUE(shared);
  base::ReplaceFile(Backend().DataFolder() / "liveops/map_levels.zvr", *shared);
  Launch();
  const std::size_t sharedSize = shared->size();
  Backend().Http().server = [this, sharedSize](const engine::HttpCall& call) -> std::optional<engine::HttpReply> {
    auto reply = Backend().Serve(call);
    if (!reply || !base::Contains(call.url, "/liveops/api/v1/event")) return reply;
    base::Value config = base::ParseJson(base::AsText(reply->body));
    for (base::Value& event : config.Find("content")->AsList()) {
      base::Value& pack = *event.Find("level_pack");
      if (!pack.At("url").AsText().starts_with("map_levels/")) continue;
      pack.Set("id", 1);
      pack.Set("url", "map_levels.zvr");
      pack.Set("size", static_cast<std::int64_t>(sharedSize));
    }
    reply->body = base::ToBytes(base::ToJson(config));
    return reply;
  };
  AwaitMenuAt(2);
  AwaitLiveOps(liveops::LiveOpsEventType::map);
  const int map = LiveOps().CurrentEvent()->Id();
  ASSERT_TRUE(base::FileExists(liveops::LiveOpsResourceManager::CacheRoot() / "LevelsPack/1.zvr"));
  const std::string before = LiveOpsBoards("m", 3)[2];
  ASSERT_EQ(before, ServedBoard("liveops", "map_levels.zvr", "m03"));
  LiveOps().CurrentEvent()->SetLevelComplete("m01");
  LiveOps().CurrentEvent()->SetLevelComplete("m02");
  RunSeconds(2);

  // The new backend, at this launch and the one after it, when the week's own pack is checked and built upon.
  std::filesystem::remove(Backend().DataFolder() / "liveops/map_levels.zvr");
  const std::string own = ServedBoard("liveops", LiveOpsLevelPack(map), "m03");
  ASSERT_NE(own, before);
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    Relaunch();
    AwaitLiveOps(liveops::LiveOpsEventType::map);
    ASSERT_EQ(LiveOps().CurrentEvent()->Id(), map);
    RunUntil([&] { return LiveOpsBoards("m", 3)[2] == own; }, 60);
    EXPECT_EQ(LiveOps().GetLevelsCount(liveops::LiveOpsLevelState::Complete), 2);
    EXPECT_EQ(LiveOps().CurrentEvent()->CompletePercent(), 2 * 100 / 15);
  }
}

// So too the festival's levels, which every season took from one "preparation_levels.zvr".
TEST_F(EventEditions, ASquareBegunWhenEverySeasonSharedItsLevelsKeepsItsProgress) {
  SetClock(kMidWeek);
  const auto shared = Backend().Server().GetSite().ReadServedFile("events/packages", "preparation_levels/0.zvr");
  ASSERT_TRUE(shared);
  base::ReplaceFile(Backend().DataFolder() / "events/packages/preparation_levels.zvr", *shared);
  // That backend's master config, as a developer's file that replaces the generated one.
  auto config = backend::ReadContainer<events::MasterConfig>(
      Backend().Get("/events/api/v2/event_core", {{"X-Zor-Submodule-Version", "holiday=2.0.0"}}).body);
  for (const auto& event : config.Content) {
    // Its files were made before this build's, and so was its version of the event.
    event->Meta->UpdatedAtUnix -= 24 * 3600;
    for (const auto& package : event->Packages) {
      if (package->PackageType != static_cast<std::uint32_t>(events::EventPackageType::Levels)) continue;
      package->Url = "packages/preparation_levels.zvr";
      package->SizeBytes = static_cast<std::uint32_t>(shared->size());
      package->UpdatedAtUnix -= 24 * 3600;
    }
  }
  base::ReplaceFile(Backend().DataFolder() / "events/master_config", backend::WriteContainer(config));
  BootWithBalance();
  const std::uint32_t season = Event()->EventId();
  const std::string before = FestivalBoards()[2];
  ASSERT_EQ(before, ServedBoard("events/packages", "preparation_levels.zvr", "holiday_03"));
  WinLevels(2);
  RunSeconds(2);
  ASSERT_EQ(Event()->CurrentLevelIndex(), 2);

  std::filesystem::remove(Backend().DataFolder() / "events/master_config");
  std::filesystem::remove(Backend().DataFolder() / "events/packages/preparation_levels.zvr");
  const std::string own = ServedBoard("events", FestivalLevelsPackage(season), "holiday_03");
  ASSERT_NE(own, before);
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    Relaunch();
    RunUntil([&] { return Event() && Event()->EventId() == season && FestivalBoards()[2] == own; }, 60);
    EXPECT_EQ(Event()->CurrentLevelIndex(), 2);
  }
}

}  // namespace
}  // namespace tessaly::test
