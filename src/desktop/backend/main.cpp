// tessaly-backend: the stand-in for the game's servers, on its own, for `tessaly --backend URL`.

#include <csignal>
#include <cstdio>

#include "base/numbers.h"
#include "desktop/backend/backend_choice.h"
#include "desktop/launch/command_line.h"
#include "desktop/launch/data_folder_lock.h"
#include "desktop/launch/launch_error.h"
#include "engine/device/system_defaults.h"

namespace tessaly::desktop {
namespace {

// The readers keep a reference to `options`, so it must outlive the parsing. Its data folder must
// be filled in beforehand, because the help text quotes it as the default.
void AddOptions(CommandLine& commandLine, backend::ServerOptions& options) {
  commandLine.AddOption("--port", "N", "The port on 127.0.0.1 (default: that of the last run, or a free one)",
                        "a number from 0 to 65535", [&](const std::string& value) {
                          const auto port = base::ParseUInt64(value);
                          // Checked before the narrowing to int: 65535 passes, 65536 is refused.
                          if (!port || *port > UINT16_MAX) return false;
                          options.port = static_cast<int>(*port);
                          return true;
                        });
  commandLine.AddOption(
      "--data-dir", "DIR",
      "Where its records go; files in DIR/assets are served (default: " + options.dataFolder.string() + ")", "a folder",
      [&](const std::string& value) { return !(options.dataFolder = value).empty(); });
}

// With --help or --version it returns before it touches a signal, a folder or a port.
void Serve(int argc, char** argv) {
  backend::ServerOptions options{.dataFolder = engine::DefaultDataFolder() / BackendChoice::kFolderName,
                                 .contentFolder = engine::DefaultContentFolder()};
  CommandLine commandLine("tessaly-backend",
                          "The stand-in for Tessaly's servers. It prints its address and runs until interrupted.");
  AddOptions(commandLine, options);
  if (!commandLine.Parse(argc, argv)) return;

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit this mask. In a thread that had them unblocked, either signal would take
  // its default action and end the process without running the destructors below.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Taken before the server is made and, as locals end in reverse order, let go only after the
  // server is gone.
  const DataFolderLock lock(options.dataFolder);
  const backend::LoopbackServer server(options);
  std::puts(server.Address().c_str());
  // Standard output is buffered in full when it goes to a pipe, so a program waiting for the
  // address would otherwise see nothing while this one sleeps.
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace tessaly::desktop

int main(int argc, char** argv) {
  return tessaly::desktop::RunProgram("tessaly-backend", [&] { tessaly::desktop::Serve(argc, argv); });
}
