// Text from outside at its worst, in the whole application: rivals named with 10,000 characters of tags, overrides,
// emoji and NUL bytes, and a daily package whose one title is 10 MB, or one whose one title does not read.

#include <unistd.h>
#include <fstream>

#include "base/date_time.h"
#include "base/errors.h"
#include "base/files.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_host.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/app/journey_test.h"
#include "support/app/tournaments_journey.h"
#include "support/engine/scene_queries.h"
#include "support/frame_meter.h"
#include "support/measurement.h"
#include "support/screen.h"
#include "tournaments/ui/leaderboards/leaderboard_view.h"

namespace tessaly::bench {
namespace {

/// The most memory that the process has held, from its start.
double PeakMiB() {
  std::ifstream status("/proc/" + std::to_string(getpid()) + "/status");
  for (std::string field; status >> field;) {
    if (double kibibytes = 0; field == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
  }
  throw base::IoError("cannot read the memory of the process");
}

std::string HostileName() {
  std::string name;
  for (int round = 0; round < 233; ++round)
    name += std::string("<size=500><color=red>BIG</color></size>\u202E\U0001F98A\0 ", 48);
  return name;
}

class Boards : public Running<test::TournamentsJourney> {
 public:
  Boards() {
    BootToTournaments();
    Qualify();
    OpenBoardAfterQualifying();
  }

  /// A board of 1,000 places with each rival's name made by `name`, the player on the middle one.
  static tournaments::LeaderboardData MadeBoard(const std::function<std::string(int)>& name) {
    constexpr int kCount = 1000;
    tournaments::LeaderboardData board{.type = tournaments::LeaderboardType::total_score};
    for (int place = 0; place < kCount; ++place) {
      auto row = std::make_shared<tournaments::TournamentsResponseTournamentLeaderboardData>();
      row->P = place == kCount / 2;
      row->U = row->P ? "" : name(place);
      row->Ts = kCount - place;
      board.data.emplace_back(std::move(row), false);
      board.data.back().Pos = place;
    }
    return board;
  }

  /// The CPU of the slowest of the first frames that show `board`, centred on the player.
  double FirstFrames(const tournaments::LeaderboardData& board) {
    auto& view = test::FindComponent<tournaments::LeaderboardView>("board_0");
    view.Init({}, -1, 500, board, false);
    Samples times;
    for (int frame = 0; frame < 3; ++frame) times.Add(CpuTimeOf([&] { RunFrames(1); }));
    return times.Most();
  }
};

MEASUREMENT(LeaderboardOfHostileNames) {
  Boards app;
  PlanWithoutDrawing();
  const std::string hostile = HostileName();
  const double ordinary =
      app.FirstFrames(Boards::MadeBoard([](int place) { return "Rival " + std::to_string(place); }));
  const double worst = app.FirstFrames(Boards::MadeBoard([&](int) { return hostile; }));
  Report("a board of 1,000 names of 10,000 characters of tags: CPU of its first frame", Ms(worst), AtMost(Ms(33)));
  Report("  beside the same board of ordinary names", Ms(worst), AtMostTimes(2, "ordinary names", Ms(ordinary)));
  Report("  the most memory of the run", MiB(PeakMiB()), AtMost(MiB(300)));
}

/// A player on 31 May 2024 whose May package holds `titles`, starting that day's level from the menu.
void MeasureDailyOpening(const std::string& titles, const std::string& what) {
  Running<test::JourneyTest> app;
  PlanWithoutDrawing();
  const base::Path served = app.Backend().DataFolder() / "dc/packages/5_2024.zvr";
  base::CreateFolders(served.parent_path());
  base::WriteFile(served, storage::WriteZvrPackage({{"dc05_2024", base::ToBytes(std::string_view(titles))}}, true));
  const auto now = base::DateTime::Parse("2024-05-31T14:00:00");
  app.Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(now->ToUnixSeconds())));
  app.BootToMenu(12);
  auto& module = *test::JourneyTest::Service<shell::IDailyChallengeFacade>().DailyChallengeController();
  app.RunUntil([&] { return module.CacheManager()->IsPackExist("5_2024"); }, 30);
  app.RunSeconds(1);

  const auto open = [&](base::DateTime day) {
    FrameMeter meter;
    module.AppStateSender()->RequestLevelStart(day, 0, daily_challenge::PlayClickSource::banner, false);
    app.AwaitScreen("game_screen", 30);
    app.RunSeconds(2);
    return meter.times.Most();
  };
  const double worst = open(base::DateTime(2024, 5, 31));
  test::Tap(test::FindNode("navigation/back"));
  app.RunSeconds(2);
  const double ordinary = open(base::DateTime(2024, 5, 29));
  Report("a daily match whose title " + what + ": CPU of the slowest frame, its opening included", Ms(worst),
         AtMostTimes(2, "a frame", Ms(kFrameMs)));
  Report("  beside another day of the month, opened next", Ms(worst), AtMostTimes(2, "that day", Ms(ordinary)));
  Report("  the most memory of the run", MiB(PeakMiB()), AtMost(MiB(300)));
}

MEASUREMENT(DailyMatchWithAHugeTitle) {
  MeasureDailyOpening(R"([{"key":"29.05.2024","value":"Kept"},{"key":"31.05.2024","value":"<size=500>)" +
                          std::string(10'000'000, 'w') + R"("}])",
                      "is 10 MB");
}

MEASUREMENT(DailyMatchWithAnUnreadableTitle) {
  MeasureDailyOpening(R"([{"key":"29.05.2024","value":"Kept"},{"key":"31.05.2024","value":"\ud800"}])",
                      "does not read");
}

}  // namespace
}  // namespace tessaly::bench
