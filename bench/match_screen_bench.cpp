// A match on 36 tiles in the whole application, reached from the menu by the pointer.

#include <unistd.h>

#include <algorithm>

#include "base/errors.h"
#include "engine/rendering/painter.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/time.h"
#include "game/match/game_ui_locker.h"
#include "game_screen/match/game_manager.h"
#include "liveops/ui/banner/live_ops_banner.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "shell/constants.h"
#include "support/app/journey_test.h"
#include "support/app/preparation_journey.h"
#include "support/frame_meter.h"
#include "support/game/match_driver.h"
#include "support/game_screen/match_test.h"
#include "support/measurement.h"
#include "support/program.h"
#include "support/screen.h"

namespace tessaly::bench {
namespace {

using engine::Painter;
using engine::System;

constexpr int kLevel = 12;

class Game : public Running<test::JourneyTest> {
 public:
  /// From the menu or a result screen.
  void StartLargeMatch() {
    test::StoreNewMatch(test::Levels::kLarge, game::GameConstants::Player1Id);
    StartLevel();
  }

  /// Also turns down a request for a rating, and closes what a feature puts over the result screen, such as the end of
  /// a tournament's calibration.
  void PlayToResultScreen() {
    test::PlayToEnd();
    RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; }, 30);
    RunSeconds(3);
    if (test::IsShown("rate_us")) {
      test::Tap(test::FindNode("buttons/no"));
      RunSeconds(1);
    }
    for (int presses = 0; presses < 4 && !IsResultScreen(ActiveScreen()); ++presses) {
      test::PressBack();
      RunSeconds(1);
    }
    if (!IsResultScreen(ActiveScreen())) throw base::Error("the result screen stays covered by " + ActiveScreen());
  }

  static bool IsResultScreen(const std::string& screen) {
    return screen == "win_screen" || screen == "lose_screen" || screen == "tie_screen";
  }

  /// From the menu and back. Each frame of the capture is run by a call to `runFrame`.
  void CaptureFifteenLetters(const std::function<void()>& runFrame) {
    StartLargeMatch();
    test::TapWord("uncopyrightable");
    test::CurrentMatch().Submit();
    do {
      runFrame();
    } while (test::CurrentMatch().GameUiLocker()->IsLockActive(game::GameUiLockType::BoardAnimation));
    test::WaitForPlayerTurn();
    LeaveMatch();
  }
};

MEASUREMENT(CaptureBeforeGl) {
  Samples times;
  Samples drawCalls;
  int latestDrawCalls = 0;
  Game game;
  PlanWithoutDrawing();
  System<Painter>().Drawn.Subscribe([&](const engine::DrawingPlan& plan) { latestDrawCalls = plan.DrawCallCount(); });
  game.BootToMenu(kLevel);
  for (int capture = 0; capture < 10; ++capture) {
    game.CaptureFifteenLetters([&] {
      times.Add(CpuTimeOf([&] { game.RunFrames(); }));
      drawCalls.Add(latestDrawCalls);
    });
  }
  Report("a capture frame: CPU before GL, 99th percentile", Ms(times.Percentile(99)), AtMost(Ms(2)));
  Report("a capture frame: most draw calls", Count(drawCalls.Most()), AtMost(Count(20)));
}

MEASUREMENT(CaptureOnScreen) {
  Screen screen;
  FloorRace race;
  Game game;
  game.BootToMenu(kLevel);
  screen.Attach();
  for (int capture = 0; capture < 2; ++capture) {
    game.CaptureFifteenLetters([&] { race.Lap([&] { game.RunFrames(); }); });
  }
  Report("a capture frame, drawn and shown", Ms(race.frameTimes.Median()),
         AtMostTimes(2, "the bare program", Ms(race.floorTimes.Median())));
}

/// The first of its process, so that nothing is in a cache that a player's first match would not find there.
MEASUREMENT(WholeMatch) {
  int drawnCount = 0;
  Game game;
  PlanWithoutDrawing();
  System<Painter>().Drawn.Subscribe([&](const engine::DrawingPlan&) { ++drawnCount; });
  game.BootToMenu(kLevel);
  game.RunSeconds(1);

  FrameMeter meter;
  game.StartLargeMatch();
  Report("opening the first match: CPU of the slowest frame", Ms(meter.times.Most()),
         AtMostTimes(2, "a frame", Ms(kFrameMs)));

  test::PlayWord("copy");
  game.RunSeconds(1);
  drawnCount = 0;
  game.RunSeconds(3);
  Report("while the player thinks: frames drawn in 3 s", Count(drawnCount), AtMost(Count(0)));

  game.PlayToResultScreen();
  Report("a whole match: CPU of the slowest frame", Ms(meter.times.Most()), AtMostTimes(2, "a frame", Ms(kFrameMs)));
}

/// Measured in this process, so the figure includes the test fixture and the benchmarks' own code. Of that, the heap
/// holds little: the stand-in backend that the fixture answers from keeps under 0.1 MiB.
MEASUREMENT(Memory) {
  constexpr int kMatches = 200;
  constexpr int kSettlingMatches = 20;
  Program bare(Program::kBare);
  bare.Await("drawn");

  Screen screen;
  Game game;
  screen.Attach();
  game.BootToMenu(kLevel);
  game.StartLargeMatch();
  test::PlayWord("uncopyrightable");
  Report("memory in a match", MiB(ResidentMiB(getpid())),
         AtMostAbove(MiB(80), "the bare program", MiB(ResidentMiB(bare.Id()))));

  // Drawing every frame would take an hour. One of each screen keeps the renderer's caches in use.
  const auto drawOneFrame = [&] {
    PlanWithoutDrawing();
    game.RunFrames();
    System<Painter>().SetScreenArea(std::nullopt);
  };
  double settled = 0;
  for (int match = 1; match <= kMatches; ++match) {
    drawOneFrame();
    game.PlayToResultScreen();
    drawOneFrame();
    if (match == kSettlingMatches) settled = ResidentMiB(getpid());
    if (match < kMatches) game.StartLevel();
  }
  Report("memory after 200 matches", MiB(ResidentMiB(getpid())), AtMostAbove(MiB(2), "after 20", MiB(settled)));
}

/// The same by way of the menu and a feature screen between matches, each in turn: the daily challenge's calendar
/// from the menu's tab, the awards window, the live-ops event's screen, the preparation event's screen and the
/// tournaments' screen from their banners. Their windows and pictures are made and freed again and again. A run whose
/// memory is already far past the limit stops there rather than take an hour to say so.
MEASUREMENT(MemoryWithFeatureScreens) {
  constexpr int kMatches = 200;
  constexpr int kSettlingMatches = 20;
  Program bare(Program::kBare);
  bare.Await("drawn");

  Screen screen;
  Game game;
  screen.Attach();
  game.BootToMenu(kLevel);
  const auto backToMenu = [&](const std::string& from) {
    // The tutorials of a first visit are turned by their buttons, the rest goes back.
    for (int presses = 0; presses < 8 && test::AppTest::TopScreen() != shell::Constants::ScreenId::MainScreen;
         ++presses) {
      const std::string top = test::AppTest::TopScreen();
      if (top == "event_tutorial_popup") {
        test::Tap(test::FindNode("panel/next"));
      } else if (top == "events_tutorial_common") {
        test::Tap(test::FindNode("events_tutorial_popup/panel/button"));
      } else {
        test::PressBack();
      }
      game.RunSeconds(1);
    }
    const std::string top = test::AppTest::TopScreen();
    if (top != shell::Constants::ScreenId::MainScreen)
      throw base::Error("from " + from + ", the menu stays under " + top);
  };
  /// Whether the screen came; one whose feature has nothing running now is left out of this turn.
  const auto tapBanner = [&](const std::function<base::Ref<engine::Node>()>& findButton) {
    base::Ref<engine::Node> button;
    for (int wait = 0; wait < 50 && !(button = findButton()); ++wait) game.RunSeconds(0.1);
    if (!button) return false;
    game.TapCarouselBanner(*button);
    game.RunSeconds(1.5);
    return true;
  };
  const auto visitTheCalendar = [&] {
    test::Tap(test::FindNode(test::IsShown("daily_challenge_tablet") ? "daily_challenge_tablet" : "daily_challenge"));
    game.RunUntil([] { return test::TryFindNode("dc_calendar") && test::IsShown("dc_calendar"); }, 30);
    game.RunSeconds(1);
    if (test::AppTest::TopScreen() != "dc_calendar") backToMenu("the calendar's tutorial");
    if (test::TryFindNode("dc_calendar/tabs/main")) {
      test::Tap(test::FindNode("dc_calendar/tabs/main"));
      game.AwaitScreen(shell::Constants::ScreenId::MainScreen);
    }
    return true;
  };
  const auto visitTheAwards = [&] {
    game.TapAndAwait("bar/awards", "awards_screen");
    game.RunSeconds(1);
    return true;
  };
  const auto visitTheLiveOpsEvent = [&] {
    return tapBanner([]() -> base::Ref<engine::Node> {
      const auto banner = test::TryFindNode("liveops");
      const auto view = banner ? banner->GetComponent<liveops::LiveOpsBanner>() : nullptr;
      if (!view || view->State() != liveops::LiveOpsBannerState::Active) return nullptr;
      return test::TryFindNode("liveops/banner/play");
    });
  };
  const auto visitThePreparationEvent = [&] {
    return tapBanner([]() -> base::Ref<engine::Node> {
      const auto banner = test::PreparationJourney::Banner();
      if (!banner || !banner->GetNode().IsActiveInHierarchy() || !banner->PlayButton()) return nullptr;
      return banner->PlayButton();
    });
  };
  const auto visitTheTournaments = [&] {
    return tapBanner([]() -> base::Ref<engine::Node> { return test::TryFindNode("tournaments/card"); });
  };
  const std::vector<std::pair<std::string, std::function<bool()>>> visits = {
      {"the calendar", visitTheCalendar},
      {"the awards", visitTheAwards},
      {"the live-ops event", visitTheLiveOpsEvent},
      {"the preparation event", visitThePreparationEvent},
      {"the tournaments", visitTheTournaments}};
  std::vector<int> visited(visits.size());

  const double bareMiB = ResidentMiB(bare.Id());
  const double hopelessMiB = bareMiB + 80 + 200;
  double settled = 0;
  double most = 0;
  int played = 0;
  for (int match = 1; match <= kMatches && most < hopelessMiB; ++match, ++played) {
    const std::size_t turn = (match - 1) % visits.size();
    if (visits[turn].second()) ++visited[turn];
    backToMenu(visits[turn].first);
    game.StartLevel();
    game.PlayToResultScreen();
    game.EscapeAndAwait(shell::Constants::ScreenId::MainScreen);
    if (match == kSettlingMatches) settled = ResidentMiB(getpid());
    most = std::max(most, ResidentMiB(getpid()));
  }
  Report("memory over matches, menus and feature screens", MiB(most),
         AtMostAbove(MiB(80), "the bare program", MiB(bareMiB)));
  Report("  matches played, stopping at 280 MiB over the bare program", Count(played), AtLeast(Count(kMatches)));
  if (played >= kSettlingMatches) {
    Report("  after them", MiB(ResidentMiB(getpid())), AtMostAbove(MiB(2), "after 20", MiB(settled)));
  }
  for (std::size_t turn = 0; turn < visits.size(); ++turn) {
    Report("  visits to " + visits[turn].first, Count(visited[turn]), AtLeast(Count(played / int(visits.size()))));
  }
}

}  // namespace
}  // namespace tessaly::bench
