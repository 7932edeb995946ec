#pragma once

#include "engine/device/device_host.h"

namespace tessaly::desktop {

class Window;

/// Answers the device's requests with the desktop's own clipboard, browser and screen saver.
class WindowDeviceHost final : public engine::DeviceHost {
 public:
  /// `window` must outlive it.
  explicit WindowDeviceHost(Window& window) : _window(window) {}

  std::string Clipboard() override;
  void SetClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  void Minimize() override;
  void KeepScreenAwake(bool isAwake) override;

 private:
  Window& _window;
};

}  // namespace tessaly::desktop
