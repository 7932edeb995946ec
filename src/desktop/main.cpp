#include "desktop/backend/backend_choice.h"
#include "desktop/host.h"
#include "desktop/launch/command_line.h"
#include "desktop/launch/launch_error.h"
#include "desktop/launch/plugin_options.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "shell/register_all_components.h"

namespace tessaly::desktop {
namespace {

void LoadFirstScene() {
  const auto isBootScene = [](const std::string& name) { return name.ends_with("/scenes/Bootstrap"); };
  const bool hasBootScene = std::ranges::any_of(engine::Resources::Names(), isBootScene);
  if (!hasBootScene) engine::Resources::Mount(engine::Resources::kShowcaseBundle);
  engine::System<engine::Scenes>().Load(hasBootScene ? "Bootstrap" : "Showcase");
}

void Play(int argc, char** argv) {
  Options options;
  PluginOptions pluginOptions;
  BackendChoice backendChoice;
  CommandLine commandLine("tessaly", "A word duel: capture the board's tiles by spelling words.");
  options.AddDeviceTo(commandLine);
  options.AddTo(commandLine);
  pluginOptions.AddTo(commandLine);
  backendChoice.AddTo(commandLine);
  if (!commandLine.Parse(argc, argv)) return;

  shell::RegisterAllComponents(engine::TypeRegistry::Instance());
  Host host("Tessaly", options);
  pluginOptions.Apply();
  const auto embeddedBackend = backendChoice.Connect();
  LoadFirstScene();
  host.Run();
}

}  // namespace
}  // namespace tessaly::desktop

int main(int argc, char** argv) {
  return tessaly::desktop::RunProgram("tessaly", [&] { tessaly::desktop::Play(argc, argv); });
}
