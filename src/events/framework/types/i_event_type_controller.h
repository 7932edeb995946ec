#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "events/framework/records/master_config.h"
#include "events/framework/types/event_initialization_data.h"
#include "events/framework/types/event_type_providers.h"
#include "net/packages/package_contents.h"

namespace tessaly::events {

/// One kind of event, as the framework sees it. The host makes the types and hands them to the events controller; the
/// framework never knows a concrete one. Ids of the types handed over must be distinct.
///
/// When the framework calls what: `Initialize` once, in array order, at start-up; `IsEnabled` before every other
/// call (a disabled type is skipped everywhere); `EventTypeName`, `Version` and `GetCachedEvents` on every
/// master-config request; `SetEvents` on every master config, cached or fresh, changed or not, and when the type's new
/// events are switched off or on.
class IEventTypeController {
 public:
  virtual ~IEventTypeController() = default;

  /// In request headers and as "lo_type".
  virtual std::string EventTypeName() const = 0;
  /// Matches `MasterConfigEventMeta::EventType` of the type's events.
  virtual std::uint32_t EventTypeId() const = 0;
  /// The type's module version, for the backend and analytics.
  virtual std::string Version() const = 0;
  virtual bool IsEnabled() const = 0;

  virtual IEventTypeProviderBanner& ProviderBanner() = 0;
  virtual IEventTypeProviderUi& ProviderUi() = 0;
  virtual IEventTypeProviderLevels& ProviderLevels() = 0;
  virtual IEventTypeProviderEventsStates& ProviderEventsStates() = 0;

  /// `needClearConfig` true asks the framework to delete its cached master config before reading it.
  virtual void Initialize(const EventInitializationData& initializationData, bool& needClearConfig) = 0;

  /// The feature object registered under exactly the interface `T`, or null.
  template <class T>
  std::shared_ptr<T> GetFeature() {
    return std::static_pointer_cast<T>(FindFeature(typeid(T)));
  }

  /// The type's valid events in master-config order, or nothing when it has none.
  virtual void SetEvents(const std::optional<std::vector<MasterConfigEventPtr>>& events) = 0;
  /// Ids of the events the type keeps locally.
  virtual std::vector<std::uint32_t> GetCachedEvents() = 0;

  /// What the type's screens read of a package of that `EventPackageType`, beyond its reading whole: a stored or
  /// downloaded package that lacks one is refused and fetched again. Asked once, before the stored packages are
  /// checked at start-up, whether the type is enabled or not.
  virtual net::PackageNeeds PackageNeeds(std::uint32_t /*packageType*/) const { return {}; }

 protected:
  /// What `GetFeature` looks up; a type supports no feature unless it says so.
  virtual std::shared_ptr<void> FindFeature(std::type_index /*feature*/) { return nullptr; }
};

}  // namespace tessaly::events
