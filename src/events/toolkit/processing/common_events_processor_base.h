#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/event.h"
#include "events/framework/records/master_config.h"
#include "events/framework/types/event_type_providers.h"
#include "events/toolkit/processing/common_event_instance.h"

namespace tessaly::events {

/// Keeps the live instances of one event type, one per event id, in step with the master config, and answers the
/// framework's questions about their states. What an event means (valid, finished, removed) is the deriving type's:
/// this base fixes only the order of the steps and the collections.
template <std::derived_from<ICommonEventInstance> T>
class CommonEventsProcessorBase : public IEventTypeProviderEventsStates {
 public:
  using Instance = std::shared_ptr<T>;

  /// After an instance was added to or removed from the collection.
  base::Event<> OnEventCollectionModified;

  /// In creation order.
  const std::vector<Instance>& Events() const { return _eventsCollection; }
  std::uint32_t EventTypeId() const { return _eventTypeId; }
  Instance GetEvent(std::uint32_t eventId) const {
    const auto found = _eventsMap.find(eventId);
    return found == _eventsMap.end() ? nullptr : found->second;
  }

  /// The events of this type in the current master config, none standing for an empty list.
  void SetEvents(const std::vector<MasterConfigEventPtr>& configs) {
    OnBeforeSetEvents();
    if (configs.empty()) return MarkEventsFinishedAsRemoved();
    MarkEventsFinishedAsRemoved(configs);
    for (const MasterConfigEventPtr& config : configs) {
      if (!config) continue;
      if (!IsConfigValid(*config)) {
        WorkWithInvalidConfig(*config);
        continue;
      }
      bool byRemove = false;
      bool fully = false;
      if (IsEventFinished(*config, byRemove, fully)) {
        // A fully finished event is never made again; one finished by its removal comes back.
        if (byRemove) {
          RestoreRemovedEvent(*config);
        } else if (fully) {
          continue;
        }
      }
      if (const Instance existing = FindEvent(*config)) {
        existing->UpdateConfig(*config);
      } else {
        CreateEvent(*config);
      }
    }
  }

  /// Retires an instance for good.
  void MoveToFullyFinished(const Instance& ev) {
    if (!ev) return;
    MoveEventToFullyFinished(*ev);
    std::erase(_eventsCollection, ev);
    _eventsMap.erase(ev->EventId());
    OnEventCollectionModified.Raise();
  }

  void InvokeLaunched(std::uint32_t eventId, std::uint32_t segment) {
    EventLaunched.Raise(_eventTypeId, eventId, segment);
  }
  void InvokeFinished(std::uint32_t eventId, std::uint32_t segment) {
    EventFinished.Raise(_eventTypeId, eventId, segment);
  }
  void InvokeLevelsValidated(std::uint32_t eventId, std::uint32_t segment) {
    EventLevelsValidated.Raise(_eventTypeId, eventId, segment);
  }

  bool IsLevelsValidated(std::uint32_t eventId) override {
    const Instance ev = GetEvent(eventId);
    return ev && ev->IsLevelsValid();
  }

  /// Empty for an empty processor; instances without info are left out.
  std::vector<EventPlayInfo> GetEventsInfos() override {
    std::vector<EventPlayInfo> infos;
    for (const Instance& ev : _eventsCollection) {
      if (!ev) continue;
      if (std::optional<EventPlayInfo> info = GetEventInfo(*ev)) infos.push_back(std::move(*info));
    }
    return infos;
  }

 protected:
  explicit CommonEventsProcessorBase(std::uint32_t eventTypeId) : _eventTypeId(eventTypeId) {}

  virtual std::optional<EventPlayInfo> GetEventInfo(T& ev) = 0;
  virtual void OnBeforeSetEvents() {}
  /// The config holds no event of this type at all.
  virtual void MarkEventsFinishedAsRemoved() = 0;
  virtual bool IsConfigValid(const MasterConfigEvent& config) = 0;
  virtual void WorkWithInvalidConfig(const MasterConfigEvent& /*config*/) {}
  /// Events missing from `presentedConfigs` are to be marked finished by their removal.
  virtual void MarkEventsFinishedAsRemoved(const std::vector<MasterConfigEventPtr>& presentedConfigs) = 0;
  virtual bool IsEventFinished(const MasterConfigEvent& config, bool& byRemove, bool& fully) = 0;
  virtual void RestoreRemovedEvent(const MasterConfigEvent& config) = 0;
  virtual Instance CreateEventInstance(const MasterConfigEvent& config) = 0;
  virtual void MoveEventToFullyFinished(T& ev) = 0;

  /// Stored under the config's event id. A second config of an id already held replaces nothing: the map keeps one
  /// instance per id, and the later one is not made.
  void CreateEvent(const MasterConfigEvent& config) {
    const std::uint32_t eventId = config.Meta ? config.Meta->EventId : 0;
    if (_eventsMap.contains(eventId)) return;
    Instance ev = CreateEventInstance(config);
    if (!ev) return;
    _eventsMap.emplace(eventId, ev);
    _eventsCollection.push_back(ev);
    ev->Initialize();
    OnEventCollectionModified.Raise();
  }
  Instance FindEvent(const MasterConfigEvent& config) const {
    return config.Meta ? FindEvent(config.Meta->EventId) : nullptr;
  }
  /// Event id 0 is never found.
  Instance FindEvent(std::uint32_t eventId) const { return eventId == 0 ? nullptr : GetEvent(eventId); }

 private:
  std::map<std::uint32_t, Instance> _eventsMap;
  std::vector<Instance> _eventsCollection;
  std::uint32_t _eventTypeId;
};

}  // namespace tessaly::events
