/*
 * Turns the --backend option into the address that the game's network code uses. A given address
 * is set as it is and no server starts. Without one, a loopback server is made on the device's
 * data and content folders, and its own address is set instead. The returned pointer owns that
 * server, and it is null both for an outside address and after a failed start.
 */
#include "desktop/backend/backend_choice.h"

#include "desktop/launch/command_line.h"
#include "engine/device/device.h"
#include "engine/device/wall_clock.h"
#include "engine/scene/log.h"
#include "net/http/backend_address.h"

namespace tessaly::desktop {
namespace {

/// Paths are appended to it, so it can have no query.
bool IsBaseAddress(std::string_view text) {
  if (!text.starts_with("http://") && !text.starts_with("https://")) return false;
  const std::string_view rest = text.substr(text.find("//") + 2);
  return !rest.empty() && !rest.starts_with('/') && rest.find_first_of(" ?#") == rest.npos;
}

}  // namespace

void BackendChoice::AddTo(CommandLine& commandLine) {
  commandLine.AddOption("--backend", "URL", "Use the servers at this address (default: a stand-in inside the game)",
                        "an address such as http://127.0.0.1:4000",
                        [this](const std::string& value) { return IsBaseAddress(*(_address = value)); });
}

std::unique_ptr<backend::LoopbackServer> BackendChoice::Connect() const {
  if (_address) {
    net::BackendAddress::Set(*_address);
    return nullptr;
  }
  try {
    auto server = std::make_unique<backend::LoopbackServer>(
        backend::ServerOptions{.dataFolder = engine::Device::DataFolder() / kFolderName,
                               .contentFolder = engine::Device::ContentFolder(),
                               .utcNow = engine::WallClock::UtcNow});
    net::BackendAddress::Set(server->Address());
    return server;
  } catch (const base::IoError& error) {
    // Only an IoError counts as servers being down; any other exception goes on to the caller.
    engine::Log::Warning(error.what());
    return nullptr;
  }
}

}  // namespace tessaly::desktop
