#pragma once

#include <functional>
#include <memory>

#include "base/event.h"
#include "base/object.h"
#include "game/rules/version.h"
#include "game/saving/profile_data.h"

namespace tessaly::platform {
class IZorAppController;
}

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::game {

class UserProfileDataWrapper;

/// The player's settings, and the date and version of the first run. Every change is queued for writing at once.
class UserProfileManager final : public base::Object {
 public:
  base::Event<bool> IsSoundChanged;
  base::Event<bool> IsAutolockChanged;

  UserProfileManager(const std::shared_ptr<storage::LocalStorage>& localStorage,
                     const std::shared_ptr<platform::IZorAppController>& appController);

  bool IsSound() const { return Data().IsSound; }
  void SetIsSound(bool value);
  bool IsAutolock() const { return Data().IsAutolock; }
  void SetIsAutolock(bool value);
  bool HasAnyZendeskTickets() const { return Data().HasAnyZendeskTickets; }
  void SetHasAnyZendeskTickets(bool value) { Store(Data().HasAnyZendeskTickets, value); }

  const Version& InstallVersion() const { return _installVersion; }
  /// For this run only.
  void SetInstallVersion(Version version) { _installVersion = std::move(version); }

  void SaveData();
  /// Deletes this profile, and no other, and goes on with a fresh one.
  void ClearAllUserData(const std::function<void()>& callback);

 private:
  UserProfileData& Data() const;
  void InitInstallValues(platform::IZorAppController& appController);
  /// Whether the value was new.
  bool Store(bool& field, bool value);

  std::shared_ptr<UserProfileDataWrapper> _wrapper;
  Version _installVersion;
};

}  // namespace tessaly::game
