/*
 * Applies the player's auto-lock setting to the device's sleep timeout, once at the start and then
 * on each change, until it is unloaded.
 */
#include "shell/adapters/screen_auto_lock_adapter.h"

#include "engine/device/device.h"
#include "game/saving/user_profile_manager.h"

namespace tessaly::shell {

void ScreenAutoLockAdapter::OnInitialize() {
  _userProfileManager->IsAutolockChanged.Subscribe(this, &ScreenAutoLockAdapter::UpdateScreenState);
  // Applies the present value, without waiting for a change.
  UpdateScreenState(_userProfileManager->IsAutolock());
  SetInitialized();
}

void ScreenAutoLockAdapter::UpdateScreenState(bool isAutolock) {
  engine::Device::SetSleepTimeout(isAutolock ? engine::Device::kSystemSleepTimeout : engine::Device::kNeverSleep);
}

// Leaves the timeout as last set.
void ScreenAutoLockAdapter::Unload() {
  _isUnloaded = true;
  _userProfileManager->IsAutolockChanged.Unsubscribe(this, &ScreenAutoLockAdapter::UpdateScreenState);
}

}  // namespace tessaly::shell
