/*
 * Maps config keys to the feature's members; every key named here is optional, and the base
 * asset's fields are described first.
 */
#include "shell/features/tournaments/tournaments_feature_config.h"

#include "base/fields.h"
#include "shell/windows/win/widgets/feature_widget_adapters.h"

namespace tessaly::shell {

void TournamentsSettingsFields::Describe(base::Fields& fields) {
  // The wrapper adds no keys of its own; the module's settings describe theirs.
  value.Describe(fields);
}

void TournamentsFeatureConfig::Describe(base::Fields& fields) {
  DataAsset::Describe(fields);
  fields.Optional("settings", _settings);
  fields.Optional("bannerTemplate", _bannerTemplate);
  fields.Optional("bannersOrderPriority", _bannersOrderPriority);
  fields.Optional("widgetProvider", _widgetProvider);
  fields.Optional("avatarViewTemplate", _avatarViewTemplate);
  fields.Optional("avatarSprite", _avatarSprite);
}

}  // namespace tessaly::shell
