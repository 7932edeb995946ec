/*
 * Runs the desktop host on an offscreen video driver and checks that its options reach the device
 * and the clock, and that window events reach the application in order. The events are queued
 * before the loop starts, with the quit last so that the loop ends. A second test checks the frame
 * timing rule as a plain function, with no window.
 */
#include "desktop/host.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/device/wall_clock.h"
#include "support/base/temp_folder.h"

namespace {
// Set by the test that opens a window and read by the leak checker's hook when the process ends.
bool hasOpenedWindow = false;
}

/// Closing a window unloads the graphics driver, whose caches then look like leaks.
extern "C" int __lsan_is_turned_off() {
  // A non-zero result makes LeakSanitizer skip its check, so a run that opened no window is still
  // checked.
  return hasOpenedWindow;
}

namespace tessaly::desktop {
namespace {

void PostWindowEvent(SDL_WindowEventID id) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
  SDL_PushEvent(&event);
}

TEST(Host, AppliesTheOptionsAndPassesOnFocusPauseAndQuit) {
  using namespace std::chrono;
  // Has to come before the Host starts the video system. The override priority wins over an
  // SDL_VIDEODRIVER environment variable, so no display is needed.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  hasOpenedWindow = true;
  const test::TempFolder folder;
  std::vector<std::string> heard;
  // Noon leaves hours on both sides, so the date still reads 4 May while the clock runs on.
  Host host("test", {.dataFolder = folder.Path(), .language = "ar", .now = sys_days(2031y / May / 4) + 12h});
  EXPECT_EQ(engine::Device::Languages().front(), "ar");
  EXPECT_EQ(engine::Device::DataFolder(), folder.Path());
  EXPECT_EQ(engine::WallClock::UtcNow().Date(), base::DateTime(2031, 5, 4));

  engine::Application& application = engine::Application::Current();
  application.FocusChanged.Subscribe([&](bool isFocused) { heard.push_back(isFocused ? "focus" : "blur"); });
  application.PauseChanged.Subscribe([&](bool isPaused) { heard.push_back(isPaused ? "pause" : "resume"); });
  application.Quitting.Subscribe([&] { heard.push_back("quit"); });
  for (const auto id : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                        SDL_WINDOWEVENT_FOCUS_GAINED}) {
    PostWindowEvent(id);
  }
  // Queued after the window events, so they are all heard before the quit ends Run().
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  host.Run();

  EXPECT_THAT(heard, testing::ElementsAre("blur", "pause", "resume", "focus", "quit"));
}

TEST(Host, PlansEachFrameAtItsTickUnlessItIsLateOrOpensANewScene) {
  using namespace std::chrono;
  const steady_clock::time_point planned{seconds(10)};
  // Whole nanoseconds, 16,666,666 for 60 frames a second, with the remainder cut; the expected
  // start is compared exactly.
  const auto tick = nanoseconds(std::nano::den / 60);
  const struct {
    const char* name;
    nanoseconds now;
    int rate;
    bool isSceneNew;
    steady_clock::time_point start;
  } cases[] = {
      {"on time: the next tick", milliseconds(3), 60, false, planned + tick},
      {"at ten a second", milliseconds(3), 10, false, planned + milliseconds(100)},
      {"late: at once, not hurrying after", milliseconds(40), 60, false, planned + milliseconds(40)},
      {"a new scene: at once", milliseconds(3), 60, true, planned + milliseconds(3)},
  };
  for (const auto& c : cases) {
    // At 3 ms the tick of about 16.7 ms is still ahead, so the frame waits for it. At 40 ms it has
    // passed, and the frame starts now without making up the missed ones.
    EXPECT_EQ(NextFrameStart(planned, planned + c.now, c.rate, c.isSceneNew), c.start) << c.name;
  }
}

}  // namespace
}  // namespace tessaly::desktop
