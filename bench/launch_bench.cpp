#include <string>

#include "support/app/app_test.h"
#include "support/measurement.h"
#include "support/program.h"

namespace tessaly::bench {
namespace {

/// The logo's way in and its way out.
constexpr double kSplashMs = 600 + 300;

/// The data of a player who is past the tutorial, and so is shown the menu.
class UsedDataFolder {
 public:
  UsedDataFolder() {
    Running<test::AppTest> game;
    game.BootToMenu(12);
    game.Relaunch();
    game.CopyDataTo(Path());
  }

  std::string Path() const { return _folder / "data"; }

 private:
  test::TempFolder _folder;
};

MEASUREMENT(Launch) {
  constexpr int kLaunches = 9;
  const UsedDataFolder data;
  Samples bareFrames;
  Samples firstFrames;
  Samples menus;
  Samples splashes;
  for (int launch = 0; launch < kLaunches; ++launch) {
    bareFrames.Add(Program(Program::kBare).Await("drawn"));
    Program game(Program::kGame, {data.Path()});
    const double firstFrame = game.Await("drawn");
    const double menu = game.Await("menu");
    firstFrames.Add(firstFrame);
    menus.Add(menu);
    splashes.Add(menu - firstFrame);
  }
  Report("launch to the first frame", Ms(firstFrames.Median()),
         AtMostTimes(2, "the bare program", Ms(bareFrames.Median())));
  Report("launch to a menu that takes input", Ms(menus.Median()),
         AtMostAbove(Ms(200), "the splash animation", Ms(kSplashMs)));
  Report("  of that, after the first frame", Ms(splashes.Median()), Beside("the splash animation", Ms(kSplashMs)));
}

/// The launch to the menu with a feature on, beside launches with `option` taking it away, in turns.
void CompareLaunchWithout(const std::string& option, const std::string& figure, const std::string& reference) {
  constexpr int kLaunches = 7;
  const UsedDataFolder data;
  Samples on;
  Samples off;
  for (int launch = 0; launch < kLaunches; ++launch) {
    on.Add(Program(Program::kGame, {data.Path()}).Await("menu"));
    off.Add(Program(Program::kGame, {data.Path(), option}).Await("menu"));
  }
  Report(figure, Ms(on.Median()), AtMostAbove(Ms(50), reference, Ms(off.Median())));
}

MEASUREMENT(LaunchWithEvents) {
  CompareLaunchWithout("--events-off", "launch to the menu with the events framework on", "switched off");
}

MEASUREMENT(LaunchWithDailyChallenge) {
  CompareLaunchWithout("--daily-off", "launch to the menu with the daily challenge on", "left out");
}

MEASUREMENT(StillMenu) {
  constexpr double kSettlingMs = 2000;
  constexpr double kWatchMs = 5000;
  const UsedDataFolder data;
  Program bare(Program::kBare);
  bare.Await("drawn");
  Program game(Program::kGame, {data.Path()});
  game.Await("menu");
  game.CountDuring("drawn", kSettlingMs);

  const double cpuBefore = game.CpuTime();
  const double bareCpuBefore = bare.CpuTime();
  const int drawnCount = game.CountDuring("drawn", kWatchMs);
  const Quantity share = Percent(100 * (game.CpuTime() - cpuBefore) / kWatchMs);
  const Quantity bareShare = Percent(100 * (bare.CpuTime() - bareCpuBefore) / kWatchMs);
  Report("a still menu: frames drawn in 5 s", Count(drawnCount), AtMost(Count(0)));
  Report("a still menu: share of a core", share, AtMost(Percent(1)));
  Report("  the same, beside only waking 60 times a second", share, Beside("the bare program", bareShare));
}

}  // namespace
}  // namespace tessaly::bench
