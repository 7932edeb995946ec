#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/errors.h"

#include "support/app/app_test.h"
#include "support/measurement.h"
#include "support/program.h"

namespace tessaly::bench {
namespace {

/// The logo's way in.
constexpr double kSplashEntranceMs = 600;
/// The logo's way in and its way out.
constexpr double kSplashMs = kSplashEntranceMs + 300;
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

/// This build's launch beside another build's, in turns, each on its own copy of one data folder: the other build is
/// the folder that TESSALY_BENCH_OTHER_BUILD names, with its bin/ and content/ as build/release has them. Both are
/// measured in the same run and under the same load, which a figure from an earlier run is not.
MEASUREMENT(LaunchBesideAnotherBuild) {
  constexpr int kRounds = 15;
  const char* other = std::getenv("TESSALY_BENCH_OTHER_BUILD");
  if (!other) throw base::Error("TESSALY_BENCH_OTHER_BUILD names no build to launch beside this one");
  const UsedDataFolder data;
  const test::TempFolder copies;
  struct Side {
    std::string program;
    std::string data;
    Samples menus, features, mainThread, allThreads;
  } sides[] = {{Program::kGame, copies / "this", {}, {}, {}, {}},
               {(std::filesystem::path(other) / "bin" / Program::kGame).string(), copies / "other", {}, {}, {}, {}}};
  for (const Side& side : sides)
    std::filesystem::copy(data.Path(), side.data, std::filesystem::copy_options::recursive);
  const auto launch = [](Side& side) {
    Program game(side.program, {side.data});
    std::map<std::string, double> moments;
    for (const auto& [word, moment] : game.RecordUntil("menu")) moments.try_emplace(word, moment);
    side.mainThread.Add(game.MainThreadCpuTime());
    side.allThreads.Add(game.CpuTime());
    side.menus.Add(moments.at("menu"));
    side.features.Add(moments.at("ready features") - moments.at("drawn"));
  };
  Samples bareFrames;
  for (int round = 0; round < kRounds; ++round) {
    bareFrames.Add(Program(Program::kBare).Await("drawn"));
    launch(sides[round % 2]);
    launch(sides[1 - round % 2]);
  }
  const Quantity floor = Ms(bareFrames.Median() + kSplashMs + kMenuFadeMs);
  Report("the floor, as the launch's own", floor, Beside("the bare program's first frame", Ms(bareFrames.Median())));
  const char* names[] = {"this build", "the other build"};
  for (int index = 0; index < 2; ++index) {
    const Side& side = sides[index];
    Report(std::string(names[index]) + ": launch to a menu that takes input", Ms(side.menus.Median()),
           AtMostAbove(Ms(kAboveFloorMs), "the floor", floor));
    Report("  every feature ready, after the first frame", Ms(side.features.Median()),
           Beside("the splash's entrance", Ms(kSplashEntranceMs)));
    Report("  CPU of the main thread up to the menu", Ms(side.mainThread.Median()),
           Beside("of all threads", Ms(side.allThreads.Median())));
  }
  Report("this build's launch past the floor", Ms(sides[0].menus.Median() - floor.value),
         Beside("the other build's", Ms(sides[1].menus.Median() - floor.value)));
  Report("this build's features ready", Ms(sides[0].features.Median()),
         Beside("the other build's", Ms(sides[1].features.Median())));
  Report("this build's CPU of the main thread", Ms(sides[0].mainThread.Median()),
         Beside("the other build's", Ms(sides[1].mainThread.Median())));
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
