/*
 * Plays the whole application from outside, as a player would. TakeStep looks at the screen in
 * front, makes the one move that fits it and lets a quarter of a second run; PlayUntil repeats it
 * until a condition holds, reading the Standing before each step to notice when nothing moves any
 * more. ResetTo and Uninstall swap the stored data between runs, and environment variables set
 * which seeds a proof covers.
 */
#include "support/faults/fault_test.h"

#include <cstdlib>
#include <iostream>

#include "base/numbers.h"
#include "base/tasks.h"
#include "engine/canvas/screen_camera.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/time.h"
#include "game/match/game_ui_locker.h"
#include "game_screen/match/game_manager.h"

namespace tessaly::test {
namespace {

/// A lost or tied level has a result screen of its own, with the same buttons as a won one.
bool IsMenuOrResult(const std::string& screen) {
  return screen == "main_screen" || screen == "win_screen" || screen == "lose_screen" || screen == "tie_screen";
}

}  // namespace

bool IsFullRun() {
  return std::getenv("TESSALY_ALL_FAULTS") != nullptr;
}

// With `usual` 20 and only TESSALY_SEED_BASE=100 set, this gives 100 to 119, as the end of the
// range is left out. Text that is no number throws instead of falling back, so a mistyped setting
// cannot pass for the usual sample.
testing::internal::ParamGenerator<int> Seeds(int usual) {
  const auto setting = [](const char* name, int fallback) {
    const char* text = std::getenv(name);
    const std::optional<int> value = text ? base::ParseInt(text) : std::nullopt;
    if (text && (!value || *value < 0)) throw base::ArgumentError(std::string(name) + " is no whole number from 0 up");
    return value.value_or(fallback);
  };
  const int first = setting("TESSALY_SEED_BASE", 0);
  return testing::Range(first, first + setting("TESSALY_SEED_COUNT", usual));
}

void ReportCount(std::string_view name, int count) {
  std::cout << "counted " << count << ' ' << name << std::endl;
}

void FaultTest::ResetTo(const base::Path& folder) {
  Restart();
  // Saves still under way must end before the folder is swapped, or one could write old progress
  // into the new data.
  FinishSaving();
  UseDataFrom(folder);
}

void FaultTest::Uninstall() {
  ResetTo(TempFolder().Path());
}

bool FaultTest::IsPlayersTurn() {
  if (ActiveScreen() != "game_screen" || IsShown("rewarded")) return false;
  game_screen::GameManager& match = CurrentMatch();
  return !match.IsGameCompleted() && !match.IsBot() && !match.IsTutorialActive() &&
         !match.GameUiLocker()->AnyLockActive();
}

void FaultTest::TakeStep() {
  if (IsPlayersTurn()) {
    // A hint has put its word there.
    WaitForTilesToLand();
    SubmitWord(WordOnScreen().empty() ? FindWord() : "");
  } else if (ActiveScreen() == "rate_us") {
    Tap(FindNode("rate_us/no"));
  } else if (IsMenuOrResult(ActiveScreen())) {
    for (const char* button : {"buttons/next", "buttons/continue", "buttons/new_game"}) {
      if (!IsShown(button)) continue;
      Tap(FindNode(button));
      break;
    }
  } else if (IsShown("tutorial_hand")) {
    RunSeconds(1);
    // The hand may have gone during that second.
    if (IsShown("tutorial_hand")) Tap(engine::ScreenCamera::WorldToScreen(FindNode("tutorial_hand").WorldPosition()));
  } else if (const std::string screen = TopScreen(); !screen.empty() && screen != "game_screen") {
    // A feature's pop-up, such as the end of a tournament's calibration over the menu, is closed as a player would.
    PressBack();
  }
  RunSeconds(0.25);
}

void FaultTest::PlayUntil(const std::function<bool()>& isDone) {
  constexpr double kLongestPause = 60;
  Standing last = Standing::Read();
  for (double movedAt = engine::Time::SinceStartup(); !isDone(); TakeStep()) {
    const Standing now = Standing::Read();
    // Any change restarts the sixty seconds. A feature's field that goes from -1 to a known value
    // is no change, because the comparison passes over unknown fields.
    if (std::exchange(last, now) != now) movedAt = engine::Time::SinceStartup();
    if (engine::Time::SinceStartup() - movedAt > kLongestPause) {
      throw base::Error("The game is stuck at " + testing::PrintToString(now) + ":\n" + DescribeScene());
    }
  }
}

void FaultTest::SubmitWord(std::string_view word) {
  TapWord(word);
  TapSubmit();
}

void FaultTest::FinishSaving() {
  // This thread waits here, so it runs the main thread's queue meanwhile; a task that needs a turn
  // there could otherwise never end.
  base::WaitForAllTasks(engine::MainThread::RunQueued);
}

}  // namespace tessaly::test
