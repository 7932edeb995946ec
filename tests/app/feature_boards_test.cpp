#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "backend/served_files.h"
#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "daily_challenge/content/day_boards.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "events/framework/paths/packages_utils.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "game/levels/levels_catalog_provider.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "shell/features/i_events_core_facade.h"
#include "shell/features/i_live_ops_facade.h"
#include "shell/modes/level_boards.h"
#include "storage/zvr/zvr_content.h"
#include "storage/zvr/zvr_package_parser.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/app/live_ops_journey.h"
#include "support/app/preparation_journey.h"
#include "support/net/renamed_in_package.h"

namespace tessaly::test {
namespace {

using base::DateTime;
using game::GameMode;

enum class Feature { Daily, Map, Square };

struct BoardsCase {
  Feature feature;
  /// Served as content was before levels had boards: with no board in them.
  bool withoutBoards;
  /// The first transfer of the package serves it with one byte changed in the name of its first level, or of the
  /// month's boards; the next one serves it whole.
  bool renamedOnce = false;
  /// Kept whole, the stored package then has one byte of its first level's name changed on the disk.
  bool renamedOnDisk = false;
};

std::string PrintTo(const BoardsCase& each) {
  const char* names[] = {"Daily", "Map", "Square"};
  return std::string(names[static_cast<int>(each.feature)]) + (each.withoutBoards ? "WithoutBoards" : "") +
         (each.renamedOnce ? "RenamedOnce" : "") + (each.renamedOnDisk ? "RenamedOnDisk" : "");
}

/// `package` as it was before levels had boards: without the months' boards, and each level record without its own.
base::Bytes WithoutBoards(const base::Bytes& package) {
  storage::ZVRPackageParser parser;
  EXPECT_TRUE(parser.Initialize(package));
  const auto manifestBytes = parser.ResourceBytes(storage::ZvrContentData::kResourceName);
  auto manifest = base::FromValue<storage::ZvrContentData>(base::ParseJson(base::AsText(manifestBytes.value())));
  std::erase_if(manifest.resources, [](const auto& resource) { return resource.name.ends_with("_boards"); });
  std::vector<storage::ZvrResource> resources{
      {storage::ZvrContentData::kResourceName, base::ToBytes(base::ToJson(base::ToValue(manifest)))}};
  for (const auto& resource : manifest.resources) {
    if (resource.name == storage::ZvrContentData::kResourceName) continue;
    base::Bytes bytes = parser.ResourceBytes(resource.name).value();
    if (resource.path.ends_with(".json")) {
      base::Value record = base::ParseJson(base::AsText(bytes));
      if (record.IsMap() && std::erase_if(record.AsMap(), [](const auto& field) { return field.first == "Board"; })) {
        bytes = base::ToBytes(base::ToJson(record));
      }
    }
    resources.push_back({resource.name, std::move(bytes)});
  }
  return storage::WriteZvrPackage(resources, manifest.compress, manifest.categories);
}

/// Three levels of each feature, from a fresh data folder, on a day when all three features run.
class FeatureBoards : public PreparationJourney, public testing::WithParamInterface<BoardsCase> {
 public:
  static std::string StoredBoard() {
    std::string letters;
    for (const game::CellData& cell : Service<game::MatchProfileManager>().MatchProfileData()->Board) {
      letters += static_cast<char>(std::tolower(static_cast<int>(cell.Character)));
    }
    return letters;
  }
  /// The board that the ladder deals the player now.
  static std::string LadderBoard() {
    auto& levels = Service<game::LevelsCatalogProvider>();
    return levels
        .GetLevel(GameMode::Default, levels.ActiveBalanceId(), Service<game::GameProfileManager>().DefaultModeLevelId())
        ->Level;
  }

  void Boot() {
    Clock().SetWall(std::chrono::system_clock::time_point(
        std::chrono::seconds(DateTime::Parse("2025-06-20T12:00:00")->ToUnixSeconds())));
    if (GetParam().withoutBoards) ServeWithoutBoards();
    if (GetParam().renamedOnce) ServeRenamedOnce();
    const auto hasMonth = [] { return !Daily().GetResourceString(kDays[0], "dc06_2025").empty(); };
    const auto hasBalance = [] { return Event() && Event()->Packages().Data().IsBalanceReady(); };
    switch (GetParam().feature) {
      case Feature::Daily:
        BootToMenu(12);
        if (GetParam().renamedOnce) {
          // Refused at download; the months after it come whole, so the next start fetches it again.
          RunSeconds(20);
          EXPECT_FALSE(hasMonth()) << "the month with its boards renamed is refused";
          Relaunch();
        }
        RunUntil(hasMonth, 60);
        break;
      case Feature::Map:
        BootToMenu();
        // A pack refused is fetched again from the other base, on the retry schedule.
        RunUntil([] { return Map().CurrentEvent() && Map().CurrentEvent()->CanShowFullUi(); },
                 GetParam().renamedOnce ? 180 : 60);
        ASSERT_EQ(Map().CurrentEvent()->EventType(), liveops::LiveOpsEventType::map);
        break;
      case Feature::Square:
        if (!GetParam().renamedOnce) {
          BootWithBalance();
          break;
        }
        BootToMenu();
        // Refused at download; the next start fetches it again.
        RunSeconds(20);
        EXPECT_FALSE(hasBalance()) << "the levels with their first level renamed are refused";
        Relaunch();
        RunUntil(hasBalance, 60);
        break;
    }
    if (GetParam().renamedOnDisk) RenameOnDiskAndRelaunch();
    if (GetParam().renamedOnce) {
      const std::string left = base::ReadTextFile(Backend().DataFolder() / SwitchFolder() / "failures.txt");
      EXPECT_LT(static_cast<std::size_t>(std::ranges::count(left, '\n')), _renamedServed)
          << "the week's package was served renamed";
    }
  }

  /// Asks for the feature's level `n` (from 0) as its screen does, and gives the board that its package holds for it.
  std::optional<std::string> Start(int n) {
    std::optional<game::GeneratedLevelData> board;
    switch (GetParam().feature) {
      case Feature::Daily: {
        const auto line =
            daily_challenge::DayBoardLine(kDays[n], Daily().GetResourceString(kDays[n], "dc06_2025_boards"));
        if (line) board = game::GeneratedLevelData::FromCsv(*line);
        Service<shell::IDailyChallengeFacade>().DailyChallengeAppStateSender()->RequestLevelStart(
            kDays[n], 0, daily_challenge::PlayClickSource::calendar, false);
        break;
      }
      case Feature::Map: {
        const std::string id = base::Format("m{0:00}", n + 1);
        board = Service<shell::ILiveOpsFacade>().LevelBoard(id);
        auto request = std::make_shared<liveops::PlayRequestData>();
        request->LevelId = id;
        Map().AppStateSender()->RequestLevelStart(request);
        break;
      }
      case Feature::Square: {
        // The festival's levels follow one another: the one before is won.
        if (n > 0) WinLevels(1);
        EXPECT_EQ(Event()->CurrentLevelIndex(), n);
        const std::string id = base::Format("holiday_{0:00}", n + 1);
        const auto record = Service<shell::IEventsCoreFacade>().PublicApi()->Levels.GetStringFromLevelPack(
            preparation_event::kEventTypeId, Event()->EventId(), id);
        board = shell::BoardOfLevelRecord(record.value_or(""), "test", id);
        Event()->LevelsStrategy().RequestLevel(std::nullopt);
        break;
      }
    }
    RunSeconds(2);
    AwaitScreen("game_screen");
    if (!board) return std::nullopt;
    return board->Level;
  }

  /// The last level asked for once more.
  void StartAgain() {
    if (GetParam().feature != Feature::Square) {
      Start(2);
      return;
    }
    Event()->LevelsStrategy().RequestLevel(std::nullopt);
    RunSeconds(2);
    AwaitScreen("game_screen");
  }
  static GameMode ModeOf(Feature feature) {
    return feature == Feature::Daily ? GameMode::DailyChallenge
           : feature == Feature::Map ? GameMode::LiveOps
                                     : GameMode::EventsCoreBase;
  }

 private:
  static daily_challenge::DailyChallengeController& Daily() {
    return *Service<shell::IDailyChallengeFacade>().DailyChallengeController();
  }
  static liveops::LiveOpsController& Map() { return LiveOpsJourney::Controller(); }

  /// The switches' folder of the feature's protocol.
  std::string SwitchFolder() const {
    return GetParam().feature == Feature::Daily ? "dc" : GetParam().feature == Feature::Map ? "liveops" : "events";
  }

  /// Every package that the feature deals its levels from, each week's or season's, by its folder and names.
  std::pair<std::string, std::vector<std::string>> LevelsPackages() {
    const auto [folder, packages] = [&]() -> std::pair<std::string, std::string> {
      switch (GetParam().feature) {
        case Feature::Daily:
          return {"dc/packages", "6_2025.zvr"};
        case Feature::Map:
          return {"liveops", "map_levels"};
        case Feature::Square:
          break;
      }
      return {"events/packages", "preparation_levels"};
    }();
    std::vector<std::string> names{packages};
    if (GetParam().feature != Feature::Daily) {
      names.clear();
      for (const std::string& name : backend::ListServedNames(Backend().Server().GetSite(), folder + "/" + packages)) {
        names.push_back(packages + "/" + name);
      }
    }
    EXPECT_FALSE(names.empty()) << folder << "/" << packages;
    return {folder, names};
  }

  /// Each package served once with the name of its first level changed, or for the month of its boards.
  void ServeRenamedOnce() {
    const auto [folder, names] = LevelsPackages();
    const char* first = GetParam().feature == Feature::Daily ? "dc06_2025_boards"
                        : GetParam().feature == Feature::Map ? "m01"
                                                             : "holiday_01";
    const base::Path switches = Backend().DataFolder() / SwitchFolder();
    base::CreateFolders(switches);
    std::string lines;
    for (std::size_t index = 0; index < names.size(); ++index) {
      const auto built = Backend().Server().GetSite().ReadServedFile(folder, names[index]);
      ASSERT_TRUE(built) << folder << "/" << names[index];
      const std::string renamed = "renamed-" + std::to_string(index);
      base::ReplaceFile(switches / renamed, RenamedResource(*built, first));
      const std::string route = GetParam().feature == Feature::Daily ? "/dc-cdn/a/6_2025*"
                                : GetParam().feature == Feature::Map ? "/liveops/cdn/a/" + names[index]
                                                                     : "/events/cdn/a/packages/" + names[index];
      lines += route + " status 200 body-file " + renamed + " times 1\n";
    }
    base::ReplaceFile(switches / "failures.txt", lines);
    _renamedServed = names.size();
  }

  /// Every package that the feature deals its levels from, as it was before they had boards.
  void ServeWithoutBoards() {
    const auto [folder, names] = LevelsPackages();
    for (const std::string& name : names) {
      const auto built = Backend().Server().GetSite().ReadServedFile(folder, name);
      ASSERT_TRUE(built) << folder << "/" << name;
      base::ReplaceFile(Backend().DataFolder() / folder / name, WithoutBoards(*built));
    }
  }

  /// The stored package of the current week's or season's levels.
  static base::Path StoredLevels() {
    if (GetParam().feature == Feature::Map) {
      const auto& pack = Map().CurrentEvent()->Config().level_pack;
      EXPECT_TRUE(pack);
      return Map()
          .ResourceManager()
          ->GetResourceFile(pack ? pack->id : 0, liveops::LiveOpsResourceType::LevelsPack)
          .value_or(base::Path());
    }
    const events::MasterConfigEventPackagePtr levels =
        Event()->Packages().CurrentPackage(events::EventPackageType::Levels);
    EXPECT_TRUE(levels);
    return events::PackagesUtils::GetPackagePathSaveFull(levels ? levels->PackageType : 0,
                                                         levels ? levels->PackageId : 0);
  }

  /// One byte of the stored levels' first level name changed on the disk, which leaves a package that reads whole: the
  /// next start forgets it and fetches it again.
  void RenameOnDiskAndRelaunch() {
    const base::Path stored = StoredLevels();
    const base::Bytes renamed =
        RenamedResource(base::ReadFile(stored), GetParam().feature == Feature::Map ? "m01" : "holiday_01");
    base::ReplaceFile(stored, renamed);
    Relaunch();
    RunUntil([&] { return base::FileExists(stored) && base::ReadFile(stored) != renamed; }, 60);
    if (GetParam().feature == Feature::Map) {
      RunUntil([] { return Map().CurrentEvent() && Map().CurrentEvent()->CanShowFullUi(); }, 60);
    } else {
      RunUntil([] { return Event() && Event()->Packages().IsPackageDownloaded(events::EventPackageType::Levels); }, 60);
    }
  }

  std::size_t _renamedServed = 0;

 public:
  inline static const DateTime kDays[] = {{2025, 6, 20}, {2025, 6, 19}, {2025, 6, 18}};
};

TEST_P(FeatureBoards, EachLevelDealsTheBoardOfItsPackageAndAPackageWithoutBoardsTheLadders) {
  Boot();
  const std::string ladder = LadderBoard();
  const int ladderLevel = Service<game::GameProfileManager>().DefaultModeLevelId();
  std::vector<std::string> dealt;
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    const std::optional<std::string> own = Start(n);
    dealt.push_back(StoredBoard());
    if (GetParam().withoutBoards) {
      EXPECT_FALSE(own) << "the served package holds no board";
      EXPECT_EQ(dealt.back(), ladder) << "the level plays the ladder's board, as it always did";
    } else {
      ASSERT_TRUE(own) << "the shipped package holds the level's board";
      EXPECT_EQ(dealt.back(), *own);
      EXPECT_NE(dealt.back(), ladder);
    }
  }
  if (!GetParam().withoutBoards) {
    EXPECT_NE(dealt[0], dealt[1]);
    EXPECT_NE(dealt[1], dealt[2]);
    EXPECT_NE(dealt[0], dealt[2]);
  }

  // Left unfinished, the last level's match is continued when that level is asked for again.
  Service<game::MatchProfileManager>().MatchProfileData()->Round = 3;
  Service<game::MatchProfileManager>().SaveData(*Service<game::MatchProfileManager>().MatchProfileData());
  StartAgain();
  EXPECT_EQ(Service<game::MatchProfileManager>().MatchProfileData()->Round, 3);
  EXPECT_EQ(StoredBoard(), dealt[2]);

  // Won, the level leaves the ladder where it was.
  StageLastMove(game_screen::WinStatus::Win);
  StartAgain();
  WaitForPlayerTurn();
  PlayWord(kLastWord);
  RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; });
  EXPECT_EQ(Service<game::GameProfileManager>().GetLevelsCompleted(ModeOf(GetParam().feature)), 1);
  EXPECT_EQ(Service<game::GameProfileManager>().DefaultModeLevelId(), ladderLevel);
}

// A month served without its boards cannot be told from one whose boards lost their name on the way: it is refused and
// fetched again, and its days never play the ladder's boards (below). The events' levels without boards still do.
INSTANTIATE_TEST_SUITE_P(Journeys, FeatureBoards,
                         testing::Values(BoardsCase{Feature::Daily, false}, BoardsCase{Feature::Map, false},
                                         BoardsCase{Feature::Square, false}, BoardsCase{Feature::Map, true},
                                         BoardsCase{Feature::Square, true}, BoardsCase{Feature::Daily, false, true},
                                         BoardsCase{Feature::Map, false, true},
                                         BoardsCase{Feature::Square, false, true},
                                         BoardsCase{Feature::Map, false, false, true},
                                         BoardsCase{Feature::Square, false, false, true}),
                         [](const auto& info) { return PrintTo(info.param); });

}  // namespace
}  // namespace tessaly::test
