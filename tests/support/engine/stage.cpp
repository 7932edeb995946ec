/*
 * Holds one `Stage` for the whole process and turns its names into a device set-up, read afresh on
 * each call.
 */
#include "support/engine/stage.h"

#include "base/errors.h"

namespace tessaly::test {

Stage& CurrentStage() {
  static Stage stage;
  return stage;
}

engine::DeviceSetup StagedDevice() {
  const Stage& stage = CurrentStage();
  const engine::DeviceProfile narrow = engine::DeviceProfile::NarrowPhone();
  // The narrow phone is matched by its own name first; other names go to `Find`.
  const auto profile = stage.device == narrow.name ? narrow : engine::DeviceProfile::Find(stage.device);
  if (!profile) throw base::ArgumentError("There is no device called " + stage.device);
  return {.profile = *profile, .languages = {stage.language}};
}

}  // namespace tessaly::test
