/*
 * Gathers what tournament requests need to know about the application, with an empty value or a
 * fixed default where the host supplies no source. The identifiers and settings are copied once in
 * the constructor, while version, groups and update hours are asked of the host on each call.
 */
#include "tournaments/backend/app_info_provider.h"

#include "engine/device/device.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "platform/config/config_controller.h"

namespace tessaly::tournaments {

// The data is kept by reference and must outlive this object.
AppInfoProvider::AppInfoProvider(const TournamentsSettings& settings, const TournamentsInitializationData& data)
    : _data(data),
      _zaid(data.AppController ? data.AppController->Zaid() : std::string()),
      _zuid(data.AppController ? data.AppController->Zuid() : std::string()),
      _defaultBundleDataName(settings.DefaultBundleDataName),
      _useSwipeForLeaderboards(settings.UseSwipeForLeaderboards) {}

std::string AppInfoProvider::AppVersion() const {
  return _data.AppVersion ? _data.AppVersion() : std::string();
}

std::vector<std::string> AppInfoProvider::ActualGroups() const {
  return _data.AbController ? _data.AbController->ActualGroups() : std::vector<std::string>();
}

int AppInfoProvider::NextUpdateDefaultValueInHours() const {
  return _data.ConfigController ? _data.ConfigController->GetConfigValue("tournaments_next_update_h", 6) : 6;
}

}  // namespace tessaly::tournaments
