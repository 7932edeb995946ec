#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "base/errors.h"

#include "support/app/app_test.h"
#include "support/measurement.h"
#include "support/program.h"

namespace tessaly::bench {
namespace {

/// The logo's way in and its way out.
constexpr double kSplashMs = 600 + 300;
/// The menu's own fade, at whose end it takes input.
constexpr double kMenuFadeMs = 100;
/// How far past the floor a launch may come in: the splash's first frame, which makes the project context, and the
/// handing over from the splash to the menu.
constexpr double kAboveFloorMs = 50;

/// How far apart the launches were.
void ReportSpread(const Samples& launches) {
  Report("  the slowest of " + std::to_string(launches.Size()) + " launches", Ms(launches.Most()),
         Beside("the fastest", Ms(launches.Percentile(0))));
}

/// The data of a player who is past the tutorial, and so is shown the menu, with the content of the features' current
/// editions stored. It is made at the wall time at which the game will run: on the test's own date, the programs would
/// find a new edition of the event at every launch, download its package, and slide its banner in after the others.
class UsedDataFolder {
 public:
  UsedDataFolder() {
    Running<test::AppTest> game;
    game.Clock().SetWall(std::chrono::system_clock::now());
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
  Samples menusOffline;
  for (int launch = 0; launch < kLaunches; ++launch) {
    bareFrames.Add(Program(Program::kBare).Await("drawn"));
    {
      Program game(Program::kGame, {data.Path()});
      const double firstFrame = game.Await("drawn");
      const double menu = game.Await("menu");
      firstFrames.Add(firstFrame);
      menus.Add(menu);
      splashes.Add(menu - firstFrame);
    }
    menusOffline.Add(Program(Program::kGame, {data.Path(), "--backend-down"}).Await("menu"));
  }
  Report("launch to the first frame", Ms(firstFrames.Median()),
         AtMostTimes(2, "the bare program", Ms(bareFrames.Median())));
  // No launch can take input sooner: the bare program's first frame, then the splash's entrance and fade and the
  // menu's fade, which run for their set times.
  const Quantity floor = Ms(bareFrames.Median() + kSplashMs + kMenuFadeMs);
  const std::string floorName = "the floor";
  Report("the floor: the bare program's first frame, the splash's 0.9 s and the menu's 0.1 s fade", floor,
         Beside("the bare program's first frame", Ms(bareFrames.Median())));
  Report("launch to a menu that takes input, all features on", Ms(menus.Median()),
         AtMostAbove(Ms(kAboveFloorMs), floorName, floor));
  ReportSpread(menus);
  Report("  of that, after the first frame", Ms(splashes.Median()),
         Beside("the splash and the menu's fade", Ms(kSplashMs + kMenuFadeMs)));
  Report("the same with the backend down", Ms(menusOffline.Median()), AtMostAbove(Ms(kAboveFloorMs), floorName, floor));
  ReportSpread(menusOffline);
  Report("  the backend up beside down", Ms(menus.Median()), AtMostAbove(Ms(50), "down", Ms(menusOffline.Median())));
}

/// When each step of the launch came, after the first frame: the scenes, the features that the splash or the first
/// menu waits for, and the longest the window went without a frame while the splash was up.
MEASUREMENT(LaunchProfile) {
  constexpr int kLaunches = 7;
  const std::vector<std::string> steps = {"ready daily",    "ready tournaments", "ready live-ops", "ready awards",
                                          "ready features", "ready events",      "scene Menu",     "menu"};
  const UsedDataFolder data;
  std::map<std::string, Samples> afterFirstFrame;
  Samples longestGaps;
  Samples longestGapEnds;
  Samples longestMenuGaps;
  for (int launch = 0; launch < kLaunches; ++launch) {
    Program game(Program::kGame, {data.Path()});
    std::map<std::string, double> moments;
    double firstFrame = -1;
    double lastFrame = -1;
    double longestGap = 0;
    double longestGapEnd = 0;
    double menuScene = -1;
    double longestMenuGap = 0;
    for (const auto& [word, moment] : game.RecordUntil("menu")) {
      if (word == "drawn") {
        if (firstFrame < 0) firstFrame = moment;
        if (lastFrame >= 0 && moment - lastFrame > longestGap) {
          longestGap = moment - lastFrame;
          longestGapEnd = moment;
        }
        if (menuScene >= 0) longestMenuGap = std::max(longestMenuGap, moment - std::max(lastFrame, menuScene));
        lastFrame = moment;
      }
      if (word == "scene Menu") menuScene = moment;
      moments.try_emplace(word, moment);
    }
    longestMenuGaps.Add(longestMenuGap);
    for (const std::string& step : steps) {
      if (!moments.contains(step)) throw base::Error("the launch reached the menu without " + step);
      afterFirstFrame[step].Add(moments[step] - firstFrame);
    }
    longestGaps.Add(longestGap);
    longestGapEnds.Add(longestGapEnd - firstFrame);
  }
  for (const std::string& step : steps) {
    Report("  after the first frame: " + step, Ms(afterFirstFrame[step].Median()),
           Beside("the splash animation", Ms(kSplashMs)));
  }
  Report("  the longest time without a frame before the menu", Ms(longestGaps.Median()),
         Beside("the slowest launch's", Ms(longestGaps.Most())));
  Report("  the frame that ended it, after the first frame", Ms(longestGapEnds.Median()),
         Beside("the splash animation", Ms(kSplashMs)));
  Report("  the longest time without a frame from the Menu scene on", Ms(longestMenuGaps.Median()),
         Beside("the slowest launch's", Ms(longestMenuGaps.Most())));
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
