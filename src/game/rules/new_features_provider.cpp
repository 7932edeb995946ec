/*
 * Compares the install version with the threshold once, at construction; `Enabled` then returns
 * that stored answer.
 */
#include "game/rules/new_features_provider.h"

#include "game/saving/user_profile_manager.h"

namespace tessaly::game {

NewFeaturesProvider::NewFeaturesProvider(const std::shared_ptr<UserProfileManager>& userProfileManager)
    : _enabled(userProfileManager->InstallVersion() >= NewFeaturesVersion()) {}

}  // namespace tessaly::game
