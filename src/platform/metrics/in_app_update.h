#pragma once

#include <string_view>

namespace tessaly::platform {

class IInAppUpdate {
 public:
  virtual ~IInAppUpdate() = default;
  virtual bool IsUpdateReadyToInstall(std::string_view logTag) const = 0;
  virtual bool TryToInstallUpdate(std::string_view logTag) const = 0;
};

class InAppUpdateAndroid final : public IInAppUpdate {
 public:
  bool IsUpdateReadyToInstall(std::string_view logTag) const override;
  bool TryToInstallUpdate(std::string_view logTag) const override;
};

/// For a platform without a store.
class InAppUpdateMock final : public IInAppUpdate {
 public:
  bool IsUpdateReadyToInstall(std::string_view) const override { return false; }
  bool TryToInstallUpdate(std::string_view) const override { return false; }
};

/// An update of the application that the store has downloaded.
class InAppUpdate {
 public:
  static bool IsUpdateReadyToInstall() { return InAppUpdateAndroid().IsUpdateReadyToInstall(kTag); }
  /// Whether the installation started.
  static bool TryToInstallUpdate() { return InAppUpdateAndroid().TryToInstallUpdate(kTag); }

 private:
  static constexpr std::string_view kTag = "[InAppUpdate]";
};

}  // namespace tessaly::platform
