// The game as `tessaly` starts it, on the data folder that is its argument (then, optionally, "--events-off" or
// "--daily-off"). It announces every frame that it has drawn, and the moment at which the menu first takes input.

#include <string_view>

#include "base/fields.h"
#include "base/json.h"
#include "core/di/project_context.h"
#include "desktop/backend/backend_choice.h"
#include "desktop/host.h"
#include "desktop/launch/launch_error.h"
#include "desktop/launch/plugin_options.h"
#include "desktop/start_game.h"
#include "engine/assets/resources.h"
#include "engine/rendering/painter.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "shell/boot/template_project_context.h"
#include "shell/constants.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "support/announce.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::bench {
namespace {

class MenuWatch final : public engine::Component {
 public:
  /// Whether the menu must have come without the daily challenge's module.
  bool isDailyLeftOut = false;

 private:
  void LateUpdate() override {
    const auto windows = core::ProjectContext::TryGetInstance<ui::IWindowsManager>();
    const ui::WindowRef top = windows ? windows->GetTop() : nullptr;
    if (!top || !top->IsSubscribed() || top->ScreenId() != shell::Constants::ScreenId::MainScreen) return;
    const bool hasDaily = static_cast<bool>(
        core::ProjectContext::GetInstance<shell::IDailyChallengeFacade>()->DailyChallengeController());
    // Never announced otherwise, so the measurement fails rather than compare two equal launches.
    if (hasDaily == isDailyLeftOut) return;
    Announce("menu");
    SetEnabled(false);
  }
};

/// The shipped project context without the daily challenge's config, as a build without the feature has it.
void LeaveOutTheDailyChallenge() {
  const auto& description = engine::Resources::Require<engine::Template>("ProjectContext");
  const auto context = description.Root().GetComponent<shell::TemplateProjectContext>();
  if (!context) throw base::Error("the project context has no TemplateProjectContext");
  base::ReadContext references;
  base::FromValue(base::ParseJson(R"({"dcFeatureConfig": null})"), *context, references);
}

enum class Switch { none, eventsOff, dailyOff };

/// `eventsOff` switches the events framework off through the remote configuration, and `dailyOff` leaves the daily
/// challenge out, to measure what each adds.
void Play(const char* dataFolder, Switch off) {
  desktop::Options options;
  options.dataFolder = dataFolder;
  desktop::Host host("Tessaly", options);
  const auto embeddedBackend = desktop::BackendChoice().Connect();
  desktop::PluginOptions plugins;
  if (off == Switch::eventsOff) plugins.plugins.remoteConfig.Set("events_core_enabled", 0);
  desktop::StartGame(plugins);
  if (off == Switch::dailyOff) LeaveOutTheDailyChallenge();

  engine::System<engine::Painter>().Drawn.Subscribe([](const engine::DrawingPlan&) { Announce("drawn"); });
  engine::Node& watcher = engine::Node::Create("watcher");
  watcher.KeepAcrossScenes();
  watcher.AddComponent<MenuWatch>().isDailyLeftOut = off == Switch::dailyOff;
  host.Run();
}

}  // namespace
}  // namespace tessaly::bench

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  using tessaly::bench::Switch;
  const std::string_view option = argc == 3 ? argv[2] : "";
  const Switch off = option == "--events-off"  ? Switch::eventsOff
                     : option == "--daily-off" ? Switch::dailyOff
                                               : Switch::none;
  if (argc == 3 && off == Switch::none) return 2;
  return tessaly::desktop::RunProgram(argv[0], [&] { tessaly::bench::Play(argv[1], off); });
}
