// The game as `tessaly` starts it, on the data folder that is its argument (then, optionally, "--events-off"). It
// announces every frame that it has drawn, and the moment at which the menu first takes input.

#include <string_view>

#include "core/di/project_context.h"
#include "desktop/backend/backend_choice.h"
#include "desktop/host.h"
#include "desktop/launch/launch_error.h"
#include "desktop/launch/plugin_options.h"
#include "desktop/start_game.h"
#include "engine/rendering/painter.h"
#include "engine/scene/node.h"
#include "shell/constants.h"
#include "support/announce.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::bench {
namespace {

class MenuWatch final : public engine::Component {
  void LateUpdate() override {
    const auto windows = core::ProjectContext::TryGetInstance<ui::IWindowsManager>();
    const ui::WindowRef top = windows ? windows->GetTop() : nullptr;
    if (!top || !top->IsSubscribed() || top->ScreenId() != shell::Constants::ScreenId::MainScreen) return;
    Announce("menu");
    SetEnabled(false);
  }
};

/// `eventsOff` switches the events framework off through the remote configuration, to measure what it adds.
void Play(const char* dataFolder, bool eventsOff) {
  desktop::Options options;
  options.dataFolder = dataFolder;
  desktop::Host host("Tessaly", options);
  const auto embeddedBackend = desktop::BackendChoice().Connect();
  desktop::PluginOptions plugins;
  if (eventsOff) plugins.plugins.remoteConfig.Set("events_core_enabled", 0);
  desktop::StartGame(plugins);

  engine::System<engine::Painter>().Drawn.Subscribe([](const engine::DrawingPlan&) { Announce("drawn"); });
  engine::Node& watcher = engine::Node::Create("watcher");
  watcher.KeepAcrossScenes();
  watcher.AddComponent<MenuWatch>();
  host.Run();
}

}  // namespace
}  // namespace tessaly::bench

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  const bool eventsOff = argc == 3 && std::string_view(argv[2]) == "--events-off";
  return tessaly::desktop::RunProgram(argv[0], [&] { tessaly::bench::Play(argv[1], eventsOff); });
}
