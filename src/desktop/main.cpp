/*
 * Fills the option objects from the command line and, unless parsing says to stop, builds the
 * host, connects the chosen backend, starts the game and runs the host.
 */
#include "desktop/backend/backend_choice.h"
#include "desktop/host.h"
#include "desktop/launch/command_line.h"
#include "desktop/launch/launch_error.h"
#include "desktop/launch/plugin_options.h"
#include "desktop/start_game.h"

namespace tessaly::desktop {
namespace {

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

  Host host("Tessaly", options);
  // Not used again, but held so that it outlives Run; it is destroyed before `host`.
  const auto embeddedBackend = backendChoice.Connect();
  StartGame(pluginOptions);
  host.Run();
}

}  // namespace
}  // namespace tessaly::desktop

int main(int argc, char** argv) {
  return tessaly::desktop::RunProgram("tessaly", [&] { tessaly::desktop::Play(argc, argv); });
}
