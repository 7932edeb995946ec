#pragma once

#include <string>

#include "engine/device/device.h"

namespace tessaly::test {

/// What the device of every `EngineTest` in this process starts out as. Only the gallery changes it.
struct Stage {
  /// A name that `--device` takes, or "narrow-phone".
  std::string device = "phone";
  /// The system's language.
  std::string language = "en-US";
};

Stage& CurrentStage();

/// The set-up of that device. A fixture that configures the device itself starts from this.
engine::DeviceSetup StagedDevice();

}  // namespace tessaly::test
