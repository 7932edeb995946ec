#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "events/framework/types/event_type_features.h"
#include "events/framework/types/event_type_providers.h"

namespace tessaly::events {
class SubControllerPackages;
}

namespace tessaly::preparation_event {

class PreparationEvent;

/// The type's levels provider: passes the events' level requests to the host, serves level files from an event's
/// levels package, and routes the host's level reports to the event's levels strategy.
class SubControllerLevels final : public events::IEventTypeProviderLevels {
 public:
  using EventFinder = std::function<std::shared_ptr<PreparationEvent>(std::uint32_t eventId)>;

  SubControllerLevels(EventFinder find, std::function<std::shared_ptr<events::SubControllerPackages>()> packages)
      : _find(std::move(find)), _packages(std::move(packages)) {}

  void RequestLevel(events::EventPlayRequestPtr request) { RequestLevelStart.Raise(std::move(request)); }

  std::shared_ptr<const base::Bytes> GetBytesFromLevelPack(std::uint32_t eventId, std::uint32_t fileHash) override;
  /// Only a running event whose own levels are played in turn has a current level to ask for.
  bool RequestCurrentLevel(std::uint32_t eventId, std::uint32_t levelNum) override;
  void EventLevelStarted(const events::EventPlayRequestPtr& request) override;
  void EventLevelCompleted(const events::EventPlayRequestPtr& request, std::uint32_t timeSec,
                           const events::EventBoosters& boosters) override;
  void EventLevelLose(const events::EventPlayRequestPtr& request, std::uint32_t timeSec) override;
  void EventLevelProgressChanged(const events::EventPlayRequestPtr& request, float progress) override;

 private:
  EventFinder _find;
  std::function<std::shared_ptr<events::SubControllerPackages>()> _packages;
};

/// Levels of the host's other game modes count for every live event whose levels mode is any-level.
class PreparationEventFeatureAnyLevels final : public events::IEventTypeFeatureAnyLevels {
 public:
  PreparationEventFeatureAnyLevels(std::function<std::vector<std::shared_ptr<PreparationEvent>>()> events,
                                   std::vector<int> gameModes)
      : _events(std::move(events)), _gameModes(std::move(gameModes)) {}

  bool IsSuitableGameMode(int mode) const;
  void AnyLevelStarted(std::string_view id, int mode, int difficulty) override;
  void AnyLevelCompleted(std::string_view id, int mode, int difficulty) override;

 private:
  std::function<std::vector<std::shared_ptr<PreparationEvent>>()> _events;
  std::vector<int> _gameModes;
};

}  // namespace tessaly::preparation_event
