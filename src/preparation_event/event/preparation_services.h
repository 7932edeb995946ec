#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "events/core/records/master_config.h"
#include "events/processing/public_api/event_play_records.h"

namespace tessaly::events {
class ICommonEventPackagesService;
class IEventStartCondition;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

class FinishTracker;
class IEventPreparationAdapter;
class PreparationDataFiles;
class PreparationEvent;

/// What an event reaches of the framework and of its type, gathered in one place so that the rules can be driven
/// without either. The type controller fills it; every member lives as long as the type controller.
struct PreparationServices {
  PreparationDataFiles* files = nullptr;
  std::shared_ptr<events::ICommonEventPackagesService> packages;
  /// The bytes of a named resource of a saved ZVR package; null when there is none.
  std::function<std::shared_ptr<const base::Bytes>(const events::MasterConfigEventPackage&, std::string_view)>
      readZvrResource;
  /// The start conditions the framework knows of a configuration; others are dropped.
  std::function<std::vector<std::shared_ptr<events::IEventStartCondition>>(const events::StartConditionsMap&,
                                                                           std::uint32_t eventId)>
      startConditions;
  std::function<void(std::uint32_t awardId)> claimAward;
  std::function<void(std::uint32_t awardId)> cacheAward;
  std::function<std::uint32_t()> segment;
  /// The local wall clock in seconds since 1970.
  std::function<std::uint32_t()> now;
  IEventPreparationAdapter* adapter = nullptr;
  std::function<void(PreparationEvent&)> requestShowBanner;
  std::function<void(std::uint32_t eventId)> requestHideBanner;
  std::function<void(events::EventPlayRequestPtr)> requestLevel;
  std::function<void()> requestShowPopup;
  FinishTracker* finish = nullptr;
  FinishTracker* autoFinish = nullptr;
  FinishTracker* vipFinish = nullptr;
};

}  // namespace tessaly::preparation_event
