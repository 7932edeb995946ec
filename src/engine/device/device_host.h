#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tessaly::engine {

/// What only the program around the engine can do. Called on the main thread.
class DeviceHost {
 public:
  virtual ~DeviceHost() = default;

  virtual std::string Clipboard() = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  /// Hands the address to the system as it is, never through a shell.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Minimize() = 0;
  virtual void KeepScreenAwake(bool isAwake) = 0;
};

/// The host when there is no window. It only remembers what it was asked.
struct HeadlessHost final : DeviceHost {
  std::string clipboard;
  std::vector<std::string> openedUrls;
  int minimizeCount = 0;
  bool isScreenKeptAwake = false;

  std::string Clipboard() override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void Minimize() override { ++minimizeCount; }
  void KeepScreenAwake(bool isAwake) override { isScreenKeptAwake = isAwake; }
};

}  // namespace tessaly::engine
