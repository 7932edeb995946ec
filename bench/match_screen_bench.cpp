// A match on 36 tiles in the whole application, reached from the menu by the pointer.

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "base/errors.h"
#include "engine/drawing/texture.h"
#include "engine/rendering/painter.h"
#include "engine/scene/asset.h"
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
#include "support/mappings.h"
#include "support/measurement.h"
#include "support/program.h"
#include "support/screen.h"
#include "ui/feature_data/closed_screen_assets.h"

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

/// The bare program drawing, and the game at the menu in a window of its own: where each memory figure starts.
struct MemoryScene {
  MemoryScene() {
    bare.Await("drawn");
    screen.Attach();
    game.BootToMenu(kLevel);
  }

  Program bare{Program::kBare};
  Screen screen;
  Game game;
};

/// Measured in this process, so the figure includes the test fixture and the benchmarks' own code. Of that, the heap
/// holds little: the stand-in backend that the fixture answers from keeps under 0.1 MiB. The growth is told by the
/// process's own pages: on a shared machine the kernel drops and reads again tens of MiB of the libraries' pages, the
/// GL's compiler among them, which moved a resident figure by as much between two readings.
MEASUREMENT(Memory) {
  constexpr int kMatches = 200;
  constexpr int kSettlingMatches = 20;
  MemoryScene scene;
  Game& game = scene.game;
  game.StartLargeMatch();
  test::PlayWord("uncopyrightable");
  Report("memory in a match", MiB(ResidentMiB(getpid())),
         AtMostAbove(MiB(80), "the bare program", MiB(ResidentMiB(scene.bare.Id()))));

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
    if (match == kSettlingMatches) settled = OwnResidentMiB(getpid());
    if (match < kMatches) game.StartLevel();
  }
  Report("memory after 200 matches, its own pages", MiB(OwnResidentMiB(getpid())),
         AtMostAbove(MiB(2), "after 20", MiB(settled)));
}

/// Runs `steps` with the painter idle, then draws a frame of where they end: a match's moves, which the software GL
/// would spend most of a long run drawing, while the screen they play on was drawn as it opened.
void Undrawn(Game& game, const std::function<void()>& steps) {
  System<Painter>().SetScreenArea(std::nullopt);
  steps();
  PlanWithoutDrawing();
  game.RunFrames();
}

/// From a feature screen. The tutorials of a first visit are turned by their buttons, the rest goes back.
void BackToMenu(Game& game, const std::string& from) {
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
}

/// Whether the screen came; one whose feature has nothing running now is left out of this turn.
bool TapBanner(Game& game, const std::function<base::Ref<engine::Node>()>& findButton) {
  base::Ref<engine::Node> button;
  for (int wait = 0; wait < 50 && !(button = findButton()); ++wait) game.RunSeconds(0.1);
  if (!button) return false;
  game.TapCarouselBanner(*button);
  game.RunSeconds(1.5);
  return true;
}

using Visits = std::vector<std::pair<std::string, std::function<bool()>>>;

/// The menu's feature screens, each reached as a player does: the daily challenge's calendar from the menu's tab, the
/// awards window, the live-ops event's screen, the preparation event's screen and the tournaments' screen from their
/// banners. Each answers whether its screen came; `BackToMenu` leaves it.
Visits FeatureVisits(Game& game) {
  const auto visitTheCalendar = [&game] {
    test::Tap(test::FindNode(test::IsShown("daily_challenge_tablet") ? "daily_challenge_tablet" : "daily_challenge"));
    game.RunUntil([] { return test::TryFindNode("dc_calendar") && test::IsShown("dc_calendar"); }, 30);
    game.RunSeconds(1);
    if (test::AppTest::TopScreen() != "dc_calendar") BackToMenu(game, "the calendar's tutorial");
    if (test::TryFindNode("dc_calendar/tabs/main")) {
      test::Tap(test::FindNode("dc_calendar/tabs/main"));
      game.AwaitScreen(shell::Constants::ScreenId::MainScreen);
    }
    return true;
  };
  const auto visitTheAwards = [&game] {
    game.TapAndAwait("bar/awards", "awards_screen");
    game.RunSeconds(1);
    return true;
  };
  const auto visitTheLiveOpsEvent = [&game] {
    return TapBanner(game, []() -> base::Ref<engine::Node> {
      const auto banner = test::TryFindNode("liveops");
      const auto view = banner ? banner->GetComponent<liveops::LiveOpsBanner>() : nullptr;
      if (!view || view->State() != liveops::LiveOpsBannerState::Active) return nullptr;
      return test::TryFindNode("liveops/banner/play");
    });
  };
  const auto visitThePreparationEvent = [&game] {
    return TapBanner(game, []() -> base::Ref<engine::Node> {
      const auto banner = test::PreparationJourney::Banner();
      if (!banner || !banner->GetNode().IsActiveInHierarchy() || !banner->PlayButton()) return nullptr;
      return banner->PlayButton();
    });
  };
  const auto visitTheTournaments = [&game] {
    return TapBanner(game, []() -> base::Ref<engine::Node> { return test::TryFindNode("tournaments/card"); });
  };
  return {{"the calendar", visitTheCalendar},
          {"the awards", visitTheAwards},
          {"the live-ops event", visitTheLiveOpsEvent},
          {"the preparation event", visitThePreparationEvent},
          {"the tournaments", visitTheTournaments}};
}

/// The process's own pages at the menu from match to match, read once the menu has gone still: the game gives back
/// what its last screens freed only after a run of drawn frames, and a reading while the transition draws counted 1.5
/// to 3.8 MiB of such pages. Even still, a single reading catches the allocator in one of its states, so each end of
/// the growth is the median of the ten matches up to it.
class SettledOwnPages {
 public:
  static constexpr int kWindow = 10;

  void Read(Game& game, int match, int settlingMatch) {
    game.RunSeconds(2);
    const double mib = OwnResidentMiB(getpid());
    if (match > settlingMatch - kWindow && match <= settlingMatch) _settled.Add(mib);
    _latest.push_back(mib);
    if (_latest.size() > kWindow) _latest.erase(_latest.begin());
  }

  double Settled() const { return _settled.Median(); }
  double Latest() const {
    Samples latest;
    for (const double mib : _latest) latest.Add(mib);
    return latest.Median();
  }

 private:
  Samples _settled;
  std::vector<double> _latest;
};

/// The same by way of the menu and a feature screen between matches, each of `FeatureVisits` in turn. Their windows
/// and pictures are made and freed again and again. The most is read with each screen open and at the menu after each
/// match. Every frame is drawn but those of a match's moves, which would take most of the run: the match screen is
/// drawn as it opens, and the result screen as it comes. A run whose memory is already far past the limit stops there
/// rather than take an hour to say so.
MEASUREMENT(MemoryWithFeatureScreens) {
  constexpr int kMatches = 200;
  constexpr int kSettlingMatches = 20;
  MemoryScene scene;
  Game& game = scene.game;
  const Visits visits = FeatureVisits(game);
  std::vector<int> visited(visits.size());
  std::vector<double> mostWithScreen(visits.size());

  const double bareMiB = ResidentMiB(scene.bare.Id());
  const double hopelessMiB = bareMiB + 80 + 200;
  SettledOwnPages ownPages;
  double most = 0;
  double mostAtTheMenu = 0;
  // What the highest reading was made of: the process's own pages, the rest being those of files (code, libraries and
  // mapped data), and of them the heap's blocks in use.
  double ownPagesAtTheMost = 0;
  double heapAtTheMost = 0;
  const auto read = [&] {
    const double mib = ResidentMiB(getpid());
    if (mib > most) {
      most = mib;
      ownPagesAtTheMost = OwnResidentMiB(getpid());
      heapAtTheMost = HeapMiB();
    }
    return mib;
  };
  int played = 0;
  for (int match = 1; match <= kMatches && most < hopelessMiB; ++match, ++played) {
    const std::size_t turn = (match - 1) % visits.size();
    if (visits[turn].second()) {
      ++visited[turn];
      mostWithScreen[turn] = std::max(mostWithScreen[turn], read());
    }
    BackToMenu(game, visits[turn].first);
    game.StartLevel();
    Undrawn(game, [] { test::PlayToEnd(); });
    game.PlayToResultScreen();
    game.EscapeAndAwait(shell::Constants::ScreenId::MainScreen);
    mostAtTheMenu = std::max(mostAtTheMenu, read());
    ownPages.Read(game, match, kSettlingMatches);
  }
  Report("memory over matches, menus and feature screens", MiB(most),
         AtMostAbove(MiB(80), "the bare program", MiB(bareMiB)));
  Report("  the most at the menu after a match", MiB(mostAtTheMenu), Beside("the bare program", MiB(bareMiB)));
  Report("  at the most, its own pages", MiB(ownPagesAtTheMost),
         Beside("the heap's blocks in use", MiB(heapAtTheMost)));
  for (std::size_t turn = 0; turn < visits.size(); ++turn) {
    Report("  the most with the screen of " + visits[turn].first + " open", MiB(mostWithScreen[turn]),
           Beside("the bare program", MiB(bareMiB)));
  }
  Report("  matches played, stopping at 280 MiB over the bare program", Count(played), AtLeast(Count(kMatches)));
  if (played >= kSettlingMatches) {
    Report("  after them, its own pages at the still menu, median of the last 10", MiB(ownPages.Latest()),
           AtMostAbove(MiB(2), "of the 11th to the 20th", MiB(ownPages.Settled())));
  }
  for (std::size_t turn = 0; turn < visits.size(); ++turn) {
    Report("  visits to " + visits[turn].first, Count(visited[turn]), AtLeast(Count(played / int(visits.size()))));
  }
}

/// The pictures alive now, and their size in memory.
std::pair<int, double> LivePictures() {
  std::pair<int, double> pictures;
  engine::ForEachLiveAsset([&](const engine::Asset& asset) {
    if (const auto* texture = dynamic_cast<const engine::Texture*>(&asset)) {
      ++pictures.first;
      pictures.second += texture->Width() * texture->Height() * 4.0 / (1 << 20);
    }
  });
  return pictures;
}

/// Where the resident pages lie, mapping by mapping, beside the same file in the bare program; with the part of each
/// that is this process's alone. Only what holds a quarter of a MiB or more in either is listed.
void ReportMappings(const std::vector<MappedPages>& game, const std::vector<MappedPages>& bare) {
  constexpr double kListedMiB = 0.25;
  for (const MappedPages& mapping : game) {
    const double bareMiB = ResidentOf(bare, mapping.name);
    if (std::max(mapping.residentMiB, bareMiB) < kListedMiB) continue;
    Report("  mapped: " + mapping.name, MiB(mapping.residentMiB), Beside("the bare program", MiB(bareMiB)));
    Report("    of which its own", MiB(mapping.privateMiB), Beside("none", MiB(0)));
  }
}

/// What the menu holds once it has gone still, to tell what the game holds anyway from what a closed screen leaves:
/// after the boot, after a match, after the first visit to each feature screen in turn, and after four more rounds of
/// them. Each reading gives the resident pages beside the bare program's, and the process's own pages beside the
/// heap's blocks in use, the rest of them being stacks, the driver's own mappings and the heap's free room; and the
/// pictures alive, whose copies in the driver are among those blocks.
MEASUREMENT(MemoryAtTheMenu) {
  constexpr int kRounds = 5;
  MemoryScene scene;
  Game& game = scene.game;
  const double bareMiB = ResidentMiB(scene.bare.Id());
  const auto read = [&](const std::string& after) {
    game.RunSeconds(ui::ClosedScreenAssets::kSettleSeconds + 2);
    Report("at the still menu after " + after, MiB(ResidentMiB(getpid())), Beside("the bare program", MiB(bareMiB)));
    Report("  its own pages", MiB(OwnResidentMiB(getpid())), Beside("the heap's blocks in use", MiB(HeapMiB())));
    Report("  the pictures alive, at four bytes a pixel", MiB(LivePictures().second), Beside("none", MiB(0)));
  };
  read("the boot");
  game.StartLevel();
  game.PlayToResultScreen();
  game.EscapeAndAwait(shell::Constants::ScreenId::MainScreen);
  read("a match");
  const Visits visits = FeatureVisits(game);
  for (int round = 1; round <= kRounds; ++round) {
    for (const auto& [screen, visit] : visits) {
      const bool came = visit();
      if (came) BackToMenu(game, screen);
      if (round == 1) read(came ? "a first visit to " + screen : screen + ", which did not come");
    }
  }
  read(std::to_string(kRounds) + " rounds of them");
  ReportMappings(ResidentByMapping(getpid()), ResidentByMapping(scene.bare.Id()));
}

/// What each feature screen keeps once it has closed, by a count of the live assets rather than by resident memory,
/// which is noisy: after a first visit, whose windows a windows manager may keep, and what a second visit adds.
MEASUREMENT(MemoryKeptByFeatureScreens) {
  Game game;
  game.BootToMenu(kLevel);
  game.StartLevel();
  game.PlayToResultScreen();
  game.EscapeAndAwait(shell::Constants::ScreenId::MainScreen);
  const auto visitAndLeave = [&](const std::pair<std::string, std::function<bool()>>& visit) {
    if (!visit.second()) throw base::Error("the screen of " + visit.first + " did not come");
    BackToMenu(game, visit.first);
    game.RunSeconds(ui::ClosedScreenAssets::kSettleSeconds + 1);
  };
  for (const auto& visit : FeatureVisits(game)) {
    const auto [pictures, size] = LivePictures();
    const int assets = engine::CountLiveAssets<engine::Asset>();
    visitAndLeave(visit);
    const auto [picturesAfter, sizeAfter] = LivePictures();
    const int assetsAfter = engine::CountLiveAssets<engine::Asset>();
    visitAndLeave(visit);
    Report("pictures kept once the screen of " + visit.first + " closed", Count(picturesAfter - pictures),
           Beside("assets", Count(assetsAfter - assets)));
    Report("  their size", MiB(sizeAfter - size), Beside("none", MiB(0)));
    Report("  assets more after a second visit", Count(engine::CountLiveAssets<engine::Asset>() - assetsAfter),
           AtMost(Count(0)));
  }
}

}  // namespace
}  // namespace tessaly::bench
