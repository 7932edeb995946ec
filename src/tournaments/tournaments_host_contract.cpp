#include "tournaments/tournaments_host_contract.h"

#include "base/errors.h"
#include "net/http/backend_address.h"
#include "platform/config/config_controller.h"

namespace tessaly::tournaments {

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

TournamentsServerLink TournamentsServerLink::Release() {
  return {.Link = net::BackendAddress::Resolve(kReleaseLink)};
}

bool TournamentsSettings::GetTournamentsEnabled(const platform::IConfigController& config) const {
  return config.GetConfigValue("tournaments_enabled", IsTournamentsEnabled ? 1 : 0) == 1;
}

}  // namespace tessaly::tournaments
