#include "desktop/host.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/device/wall_clock.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "support/base/temp_folder.h"
#include "support/engine/json_template.h"

namespace {
bool hasOpenedWindow = false;
}

/// Closing a window unloads the graphics driver, whose caches then look like leaks.
extern "C" int __lsan_is_turned_off() {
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
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  hasOpenedWindow = true;
  const test::TempFolder folder;
  std::vector<std::string> heard;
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
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  host.Run();

  EXPECT_THAT(heard, testing::ElementsAre("blur", "pause", "resume", "focus", "quit"));
}

/// Notes when each frame starts, asks for a scene in the third, and quits after the sixth.
class FrameWatch final : public engine::Component {
 public:
  std::vector<std::chrono::steady_clock::time_point> starts;

 private:
  void Update() override {
    starts.push_back(std::chrono::steady_clock::now());
    if (starts.size() == 3) engine::System<engine::Scenes>().Load("Next");
    if (starts.size() == 6) engine::Application::Current().Quit();
  }
};

TEST(Host, StartsTheFirstFrameOfANewSceneAtOnce) {
  using namespace std::chrono;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  hasOpenedWindow = true;
  const test::TempFolder folder;
  Host host("test", {.dataFolder = folder.Path()});
  const auto scene = test::BuildTemplate(R"({"children": [{"name": "next"}]})");
  engine::System<engine::Scenes>().SetSource([&](const std::string&) { return scene; });
  engine::Node& watcher = engine::Node::Create("watcher");
  watcher.KeepAcrossScenes();
  const auto& starts = watcher.AddComponent<FrameWatch>().starts;
  host.Run();

  ASSERT_EQ(starts.size(), 6u);
  // Ordinary frames keep to 60 a second; the one after the load waits for no tick.
  const auto tick = nanoseconds(std::nano::den / 60);
  EXPECT_GE(starts[2] - starts[1], tick * 9 / 10);
  EXPECT_LT(starts[3] - starts[2], tick / 2);
  EXPECT_GE(starts[5] - starts[4], tick * 9 / 10);
}

}  // namespace
}  // namespace tessaly::desktop
