/*
 * Declares a component that is initialised once, follows a setting of the user profile, and can be
 * unloaded.
 */
#pragma once

#include <memory>

#include "core/di/z_initialize_base.h"

namespace tessaly::game {
class UserProfileManager;
}

namespace tessaly::shell {

/// Keeps the screen awake while the auto-lock setting is off.
class ScreenAutoLockAdapter final : public core::ZInitializeBase, public core::IZUnload {
 public:
  // The manager is used unchecked from initialisation to unloading, so it must not be null.
  // Sharing ownership keeps it alive for the unsubscribing.
  explicit ScreenAutoLockAdapter(std::shared_ptr<game::UserProfileManager> userProfileManager)
      : _userProfileManager(std::move(userProfileManager)) {}

  void UpdateScreenState(bool isAutolock);

  bool IsUnloaded() const override { return _isUnloaded; }
  void Unload() override;

 private:
  void OnInitialize() override;

  std::shared_ptr<game::UserProfileManager> _userProfileManager;
  bool _isUnloaded = false;
};

}  // namespace tessaly::shell
