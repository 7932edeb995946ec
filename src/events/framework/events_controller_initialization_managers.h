#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "events/framework/adapters/events_adapters.h"
#include "events/framework/types/i_event_type_controller.h"

namespace tessaly::platform {
class IZorAppController;
class IConfigController;
class IZorAbController;
class IZorUtils;
class IZorZendesk;
}  // namespace tessaly::platform
namespace tessaly::net {
class ZNetwork;
}
namespace tessaly::awards {
class AwardsManager;
}

namespace tessaly::events {

class EventCoreSettingsScriptable;

/// Everything the host hands the framework at start-up. The services are the host's and live for the whole run.
struct EventsControllerInitializationManagers {
  /// May be absent and may hold empty entries.
  std::optional<std::vector<std::shared_ptr<IEventTypeController>>> EventTypeControllers;
  base::Ref<EventCoreSettingsScriptable> Settings;
  std::shared_ptr<IEventsAdapterUi> AdapterUi;
  std::shared_ptr<IEventsAdapterLevels> AdapterLevels;
  std::shared_ptr<IEventsAdapterTutorial> AdapterTutorial;
  std::shared_ptr<IEventsAdapterBannerType> AdapterBanner;
  std::shared_ptr<IEventsAdapterRewards> AdapterRewards;
  std::shared_ptr<platform::IZorAppController> AppController;
  std::shared_ptr<platform::IConfigController> ConfigController;
  std::shared_ptr<platform::IZorAbController> AbController;
  std::shared_ptr<platform::IZorUtils> ZorUtils;
  std::shared_ptr<net::ZNetwork> ZNetwork;
  std::shared_ptr<platform::IZorZendesk> Zendesk;
  std::shared_ptr<awards::AwardsManager> Awards;
  /// Deletes the cached master config before anything is read.
  bool ClearCachedConfig = false;
  /// Type ids whose new events must not start; may be absent.
  std::optional<std::vector<std::uint32_t>> DisabledNewEventsSubs;

  /// Appends a message for each missing member, in the record's order ("Settings is null. " and so on).
  bool ValidateManagers(std::string& error) const;
};

}  // namespace tessaly::events
