#pragma once

#include <memory>
#include <optional>

#include "base/date_time.h"
#include "base/object.h"
#include "platform/app/app_controller.h"

namespace tessaly::platform {
class IConfigController;
}

namespace tessaly::shell {

/// Sends the player back to the menu after a long time in the background.
class SleepController final : public base::Object {
 public:
  /// It acts only while this is set.
  bool EnableForceQuit = false;

  void Init(std::shared_ptr<platform::IConfigController> configController,
            std::shared_ptr<platform::IZorAppController> appController);
  void Dispose();

  /// In seconds.
  int Timeout() const;

 private:
  void OnAppStateChanged(platform::ZorAppState state);

  std::shared_ptr<platform::IConfigController> _configController;
  std::shared_ptr<platform::IZorAppController> _zorAppController;
  /// None while in the foreground.
  std::optional<base::DateTime> _enterInBackgroundTime;
};

}  // namespace tessaly::shell
