/*
 * Keeps one stored record behind `_wrapper` and changes it in place. The constructor fills in the
 * install values that are missing, so later runs find those of the first. The setters for sound
 * and autolock go through `Store`, which queues a write, and raise their event after it.
 */
#include "game/saving/user_profile_manager.h"

#include "engine/device/device.h"
#include "game/saving/data_wrappers.h"
#include "platform/app/app_controller.h"

namespace tessaly::game {

UserProfileManager::UserProfileManager(const std::shared_ptr<storage::LocalStorage>& localStorage,
                                       const std::shared_ptr<platform::IZorAppController>& appController)
    : _wrapper(UserProfileDataWrapper::CreateWrapper(*localStorage)) {
  appController->RemoveUserData.Subscribe(this, &UserProfileManager::ClearAllUserData);
  InitInstallValues(*appController);
}

UserProfileData& UserProfileManager::Data() const {
  return *_wrapper->Data();
}

void UserProfileManager::InitInstallValues(platform::IZorAppController& appController) {
  UserProfileData& data = Data();
  const bool lacksDate = data.InstallData.empty();
  // Text that does not parse counts as missing too, and is replaced by the version now running.
  const bool lacksVersion = !Version::Parse(data.InstallVersion);
  if (lacksDate) data.InstallData = std::to_string(appController.InstallDate().ToBinary());
  if (lacksVersion) data.InstallVersion = engine::Device::Version();
  _installVersion = Version::Parse(data.InstallVersion).value_or(Version{});
  // One write covers both values, and a complete record causes none.
  if (lacksDate || lacksVersion) SaveData();
}

void UserProfileManager::SetIsSound(bool value) {
  if (Store(Data().IsSound, value)) IsSoundChanged.Raise(value);
}

void UserProfileManager::SetIsAutolock(bool value) {
  if (Store(Data().IsAutolock, value)) IsAutolockChanged.Raise(value);
}

bool UserProfileManager::Store(bool& field, bool value) {
  // The field takes the value before the comparison; setting the same value again neither writes
  // nor raises an event.
  if (std::exchange(field, value) == value) return false;
  SaveData();
  return true;
}

void UserProfileManager::SaveData() {
  _wrapper->WriteAsync();
}

void UserProfileManager::ClearAllUserData(const std::function<void()>& callback) {
  _wrapper->Delete();
  if (callback) callback();
}

}  // namespace tessaly::game
