// A match on 36 tiles in the whole application, reached from the menu by the pointer.

#include <unistd.h>

#include <algorithm>

#include "base/errors.h"
#include "engine/rendering/painter.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/time.h"
#include "game/match/game_ui_locker.h"
#include "game_screen/match/game_manager.h"
#include "shell/constants.h"
#include "support/app/journey_test.h"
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

/// Measured in this process, so the figure includes the test fixture and the benchmarks' own code.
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

/// The same by way of the menu and a feature screen between matches: the daily challenge's calendar, opened from the
/// menu's tab and left again, so that its windows and pictures are made and freed 200 times. A run whose memory is
/// already far past the limit stops there rather than take an hour to say so.
MEASUREMENT(MemoryWithFeatureScreens) {
  constexpr int kMatches = 200;
  constexpr int kSettlingMatches = 20;
  Program bare(Program::kBare);
  bare.Await("drawn");

  Screen screen;
  Game game;
  screen.Attach();
  game.BootToMenu(kLevel);
  const auto visitTheCalendar = [&](bool isFirstVisit) {
    test::Tap(test::FindNode(test::IsShown("daily_challenge_tablet") ? "daily_challenge_tablet" : "daily_challenge"));
    game.RunUntil([] { return test::TryFindNode("dc_calendar") && test::IsShown("dc_calendar"); }, 30);
    game.RunSeconds(1);
    if (isFirstVisit) {
      test::PressBack();  // the calendar's tutorial
      game.RunSeconds(1);
    }
    test::Tap(test::FindNode("dc_calendar/tabs/main"));
    game.AwaitScreen(shell::Constants::ScreenId::MainScreen);
  };
  const double bareMiB = ResidentMiB(bare.Id());
  const double hopelessMiB = bareMiB + 80 + 200;
  double settled = 0;
  double most = 0;
  int played = 0;
  for (int match = 1; match <= kMatches && most < hopelessMiB; ++match, ++played) {
    visitTheCalendar(match == 1);
    game.StartLevel();
    game.PlayToResultScreen();
    game.EscapeAndAwait(shell::Constants::ScreenId::MainScreen);
    if (match == kSettlingMatches) settled = ResidentMiB(getpid());
    most = std::max(most, ResidentMiB(getpid()));
  }
  Report("memory over matches, menus and calendars", MiB(most), AtMostAbove(MiB(80), "the bare program", MiB(bareMiB)));
  Report("  matches played, stopping at 280 MiB over the bare program", Count(played), AtLeast(Count(kMatches)));
  if (played >= kSettlingMatches) {
    Report("  after them", MiB(ResidentMiB(getpid())), AtMostAbove(MiB(2), "after 20", MiB(settled)));
  }
}

}  // namespace
}  // namespace tessaly::bench
