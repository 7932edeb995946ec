#pragma once

#include <cstdint>

#include "base/event.h"
#include "events/framework/records/master_config.h"

namespace tessaly::events {

/// One live event as the toolkit sees it; an event type's own instance class implements it.
class ICommonEventInstance {
 public:
  /// `IsCanShowFullUi` became true.
  base::Event<> CanShowFullUi;

  virtual ~ICommonEventInstance() = default;

  /// The master config's event id.
  virtual std::uint32_t EventId() const = 0;
  /// The event's level data passed its checks.
  virtual bool IsLevelsValid() const = 0;
  virtual bool IsCanShowBanner() const = 0;
  /// Its packages are ready for its full screen.
  virtual bool IsCanShowFullUi() const = 0;
  /// Once, right after the processor has stored the instance.
  virtual void Initialize() = 0;
  /// A newer config for the existing instance.
  virtual void UpdateConfig(const MasterConfigEvent& config) = 0;
};

}  // namespace tessaly::events
