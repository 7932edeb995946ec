/*
 * Checks the services that the host hands over at start, resolves the backend link and reads the
 * module's settings from named fields. The settings' text keys sit in one table of member
 * pointers, which both the reading of the settings and the gathering of the bundle's text keys
 * walk, so a key cannot be known to one and missed by the other. Whether the module is enabled is
 * asked of remote configuration, with the settings supplying the default.
 */
#include "tournaments/tournaments_host_contract.h"

#include "base/errors.h"
#include "base/fields.h"
#include "engine/text/font.h"
#include "net/http/backend_address.h"
#include "platform/config/config_controller.h"

namespace tessaly::tournaments {

// AvatarController and AppVersion are absent from the table because both may be unset. A newly
// required service needs its own entry, or its null passes unnoticed. With several missing, table
// order decides which is named: UiAdapter is reported before AbController.
void TournamentsInitializationData::CheckRequired() const {
  const std::pair<bool, const char*> required[] = {
      {AppStateSender != nullptr, "appStateSender"},     {UiAdapter != nullptr, "uiAdapter"},
      {AbController != nullptr, "abController"},         {SoundsAdapter != nullptr, "soundsAdapter"},
      {DataProvider != nullptr, "dataProvider"},         {LocalStorage != nullptr, "localStorage"},
      {RequestsProvider != nullptr, "requestsProvider"}, {ResourcesProvider != nullptr, "resourcesProvider"},
      {AwardsManager != nullptr, "awardsManager"},       {AppController != nullptr, "appController"},
      {ConfigController != nullptr, "configController"}, {Zendesk != nullptr, "zendesk"},
  };
  for (const auto& [isSet, name] : required) {
    if (!isSet) throw base::ArgumentError(std::string(name) + " is null");
  }
}

// Only Link is filled in; the target, the develop link and the timeout of 5 keep their defaults.
TournamentsServerLink TournamentsServerLink::Release() {
  return {.Link = net::BackendAddress::Resolve(kReleaseLink)};
}

void AwardInfo::Describe(base::Fields& fields) {
  fields.Optional("resourceId", resourceId);
  fields.Optional("type", type);
  fields.Optional("leaderboardType", leaderboardType);
}

// Each row sets either key or keys and leaves the other null, which is how the loops below tell a
// single text from a list.
const std::array<TournamentsSettings::TextKeyField, 7> TournamentsSettings::kTextKeyFields = {{
    {.name = "calibrationFinishKey", .key = &TournamentsSettings::CalibrationFinishKey},
    {.name = "calibrationOneLevelLeftKey", .key = &TournamentsSettings::CalibrationOneLevelLeftKey},
    {.name = "calibrationManyLevelsLeftKey", .key = &TournamentsSettings::CalibrationManyLevelsLeftKey},
    {.name = "bannerDescKey", .key = &TournamentsSettings::BannerDescKey},
    {.name = "widgetCalibrationSingleLevelKey", .key = &TournamentsSettings::WidgetCalibrationSingleLevelKey},
    {.name = "widgetCalibrationLevelKey", .key = &TournamentsSettings::WidgetCalibrationLevelKey},
    {.name = "tutorialDescKey", .keys = &TournamentsSettings::TutorialDescKey},
}};

std::vector<std::string> TournamentsSettings::TextKeys() const {
  std::vector<std::string> keys;
  for (const TextKeyField& field : kTextKeyFields) {
    if (field.key) keys.push_back(this->*field.key);
    if (field.keys) keys.insert(keys.end(), (this->*field.keys).begin(), (this->*field.keys).end());
  }
  // The defaults give nine keys, six single ones and three of the tutorial; with BannerDescKey
  // empty, eight remain. Duplicates stay.
  std::erase(keys, std::string());
  return keys;
}

void TournamentsSettings::Describe(base::Fields& fields) {
  fields.Optional("isTournamentsEnabled", IsTournamentsEnabled);
  fields.Optional("mediumPlainFont", MediumPlainFont);
  fields.Optional("defaultPlainFont", DefaultPlainFont);
  fields.Optional("leaderboardsSwipeAndroid", UseSwipeForLeaderboards);
  fields.Optional("defaultBundleDataName", DefaultBundleDataName);
  for (const TextKeyField& field : kTextKeyFields) {
    if (field.key) fields.Optional(field.name, this->*field.key);
    if (field.keys) fields.Optional(field.name, this->*field.keys);
  }
  fields.Optional("tutorialIsStars", TutorialIsStars);
  fields.Optional("useSpecialIconOnPlayers", UseSpecialIconOnPlayers);
  fields.Optional("popUpSortingOrder", PopUpSortingOrder);
  fields.Optional("screenSortingOrder", ScreenSortingOrder);
  fields.Optional("customAwards", CustomAwards);
  fields.Optional("isNewWidget", IsNewWidget);
  fields.Optional("isAnimatedWidget", IsAnimatedWidget);
}

// Any value but 1 turns the module off, so a configured 2 counts as disabled.
bool TournamentsSettings::GetTournamentsEnabled(const platform::IConfigController& config) const {
  return config.GetConfigValue("tournaments_enabled", IsTournamentsEnabled ? 1 : 0) == 1;
}

}  // namespace tessaly::tournaments
