#include "shell/features/tournaments/tournaments_feature_config.h"

#include "base/fields.h"
#include "shell/windows/win/widgets/feature_widget_adapters.h"

namespace tessaly::shell {

void TournamentsSettingsFields::Describe(base::Fields& fields) {
  tournaments::TournamentsSettings& s = value;
  fields.Optional("isTournamentsEnabled", s.IsTournamentsEnabled);
  fields.Optional("useSwipeForLeaderboards", s.UseSwipeForLeaderboards);
  fields.Optional("defaultBundleDataName", s.DefaultBundleDataName);
  fields.Optional("calibrationFinishKey", s.CalibrationFinishKey);
  fields.Optional("calibrationOneLevelLeftKey", s.CalibrationOneLevelLeftKey);
  fields.Optional("calibrationManyLevelsLeftKey", s.CalibrationManyLevelsLeftKey);
  fields.Optional("bannerDescKey", s.BannerDescKey);
  fields.Optional("widgetCalibrationSingleLevelKey", s.WidgetCalibrationSingleLevelKey);
  fields.Optional("widgetCalibrationLevelKey", s.WidgetCalibrationLevelKey);
  fields.Optional("tutorialIsStars", s.TutorialIsStars);
  fields.Optional("useSpecialIconOnPlayers", s.UseSpecialIconOnPlayers);
  fields.Optional("popUpSortingOrder", s.PopUpSortingOrder);
  fields.Optional("screenSortingOrder", s.ScreenSortingOrder);
  fields.Optional("isNewWidget", s.IsNewWidget);
  fields.Optional("isAnimatedWidget", s.IsAnimatedWidget);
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
