#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "events/framework/types/event_type_providers.h"
#include "platform/app/app_controller.h"
#include "preparation_event/event/preparation_services.h"
#include "preparation_event/records/preparation_event_enums.h"
#include "preparation_event/sub_controllers/finish_tracker.h"

namespace tessaly::preparation_event {

class EventsDataController;
class PreparationEvent;

/// The live preparation events, kept in step with the master config and with what the common data remembers of
/// earlier ones; the type's events-states provider towards the framework. Main thread only.
class SubControllerProcessor final : public base::Object, public events::IEventTypeProviderEventsStates {
 public:
  using EventPtr = std::shared_ptr<PreparationEvent>;

  /// `services` must carry the files; the trackers are filled in by `Initialize`.
  explicit SubControllerProcessor(PreparationServices services);
  ~SubControllerProcessor() override;

  /// Takes `services` in place of those it was made with (the framework's part added to them), makes the trackers,
  /// compares the saved module version, and follows the session's states. The processor stays the one that the
  /// framework was handed as the type's events-states provider, and that it follows.
  void Initialize(PreparationServices services, platform::IZorAppInfo* appInfo);
  bool IsNewModuleVersion() const { return _isNewModuleVersion; }

  void SetEvents(const std::optional<std::vector<events::MasterConfigEventPtr>>& configEvents);
  std::vector<std::uint32_t> GetCachedEventsIds(PreparationEventState state);
  /// In creation order.
  const std::vector<EventPtr>& Events() const { return _events; }
  EventPtr GetEvent(std::uint32_t eventId) const;
  EventsDataController& Data();

  bool IsLevelsValidated(std::uint32_t eventId) override;
  std::vector<events::EventPlayInfo> GetEventsInfos() override;

  /// The services an event gets, with the trackers.
  const PreparationServices& Services() const { return _services; }

 private:
  void RemoveVanishedCachedEvents(const std::vector<events::MasterConfigEventPtr>& candidates);
  void RemovePackages(std::uint32_t eventId, bool clearPersistantData);
  void UpdateCache(const std::vector<events::MasterConfigEventPtr>& candidates);
  void CreateOrUpdateEvent(const events::MasterConfigEventPtr& candidate);
  void OnEventStateChanged(const std::weak_ptr<PreparationEvent>& event, PreparationEventState state);
  void RemoveEventsMissingFrom(const std::vector<events::MasterConfigEventPtr>& candidates);
  void OnSessionStateChanged(platform::ZorSessionState state);

  void OnFinishElapsed(const EventPtr& event);
  void OnAutoFinishElapsed(const EventPtr& event);
  void OnVipFinishElapsed(const EventPtr& event);

  PreparationServices _services;
  std::vector<EventPtr> _events;
  std::unique_ptr<FinishTracker> _finishController;
  std::unique_ptr<FinishTracker> _autoFinishController;
  std::unique_ptr<FinishTracker> _vipFinishController;
  bool _isFirstSetEvents = true;
  bool _isNewModuleVersion = false;
};

}  // namespace tessaly::preparation_event
