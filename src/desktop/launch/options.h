#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/device/device_profile.h"
#include "engine/device/system_defaults.h"
#include "engine/scene/clock.h"

namespace tessaly::desktop {

class CommandLine;

/// How a program sets up the device that the engine runs on.
struct Options {
  engine::DeviceProfile device = engine::DeviceProfile::Phone();
  std::filesystem::path dataFolder = engine::DefaultDataFolder();
  /// The system's when absent.
  std::optional<std::string> language;
  std::optional<std::uint64_t> seed;
  /// Where the wall clock starts.
  std::optional<engine::Clock::WallTime> now;

  /// Lets `commandLine` fill these in; they must outlive its parsing.
  void AddTo(CommandLine& commandLine);
  /// Only that one of them.
  void AddSeedTo(CommandLine& commandLine);
  /// Apart, for a program whose window is no phone or tablet.
  void AddDeviceTo(CommandLine& commandLine);
};

}  // namespace tessaly::desktop
