#pragma once

#include <memory>

#include "base/object.h"
#include "game/rules/version.h"

namespace tessaly::game {

class UserProfileManager;

/// Which rule set this install plays. Whoever began before 1.2.0 keeps the old rules through every update.
class NewFeaturesProvider final : public base::Object {
 public:
  static Version NewFeaturesVersion() { return {{1, 2, 0}}; }

  explicit NewFeaturesProvider(const std::shared_ptr<UserProfileManager>& userProfileManager);

  /// True for the new rule set.
  bool Enabled() const { return _enabled; }

 private:
  bool _enabled;
};

}  // namespace tessaly::game
