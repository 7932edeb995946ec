/*
 * Binds the named entries of the asset's data to the config's fields, which the facade later reads
 * through the getters.
 */
#include "shell/features/daily_challenge/daily_challenge_feature_config.h"

#include "daily_challenge/daily_challenge_settings.h"
#include "engine/scene/template.h"
#include "ui/catalogs/ui_scene_settings_base.h"

namespace tessaly::shell {

void DailyChallengeFeatureConfig::Describe(base::Fields& fields) {
  // The quoted keys belong to the data, so renaming a field must leave them alone. Only
  // dailySettings is required; code that reads the others has to allow for an empty reference.
  fields.Optional("dailyProgressBarScriptableSettings", _dailyProgressBarScriptableSettings);
  fields.Required("dailySettings", _dailySettings);
  fields.Optional("dailySoundSettings", _dailySoundSettings);
  fields.Optional("dailyChallengeWindowsManagerTemplate", _dailyChallengeWindowsManagerTemplate);
  fields.Optional("tabBarTemplate", _tabBarTemplate);
  fields.Optional("dcBannerTemplate", _dcBannerTemplate);
  fields.Optional("bannerOrderPriority", _bannerOrderPriority);
  fields.Optional("gameSceneScreens", _gameSceneScreens);
}

}  // namespace tessaly::shell
