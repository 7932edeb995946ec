#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/server/loopback_server.h"

namespace tessaly::desktop {

class CommandLine;

/// Which servers the game talks to: those at `--backend URL`, or by default a stand-in inside this process.
class BackendChoice {
 public:
  /// The stand-in's own folder, inside the game's data folder.
  static constexpr const char* kFolderName = "backend";

  /// This must outlive the parsing.
  void AddTo(CommandLine& commandLine);

  /// Sets `net::BackendAddress`, and returns the stand-in if it started one. That one reads the application's clock, so
  /// it must end first. Where no port can be had, the game goes on as if its servers were down.
  [[nodiscard]] std::unique_ptr<backend::LoopbackServer> Connect() const;

 private:
  std::optional<std::string> _address;
};

}  // namespace tessaly::desktop
