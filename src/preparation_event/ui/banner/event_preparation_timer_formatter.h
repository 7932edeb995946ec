#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "events/toolkit/localization/timer_formatter.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::events {
class IEventTranslations;
}

namespace tessaly::preparation_event {

/// The countdown of the VIP extra time: one unit in the event's mask, "{0}" the number and "{1}" the unit (swapped in
/// Arabic). Hours only above 60 minutes, so exactly an hour reads 60 minutes. The unit texts are the event's.
class EventPreparationTimerFormatter final : public events::KitTimerFormatter<ui::SingleUnitCountdownFormatter> {
 public:
  /// The unit texts are `translations`' texts of the event; null gives none.
  EventPreparationTimerFormatter(const presentation::OutsideText& mask,
                                 std::shared_ptr<const events::IEventTranslations> translations);

  /// The day key is not used.
  void Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays, std::string keyHours,
                  std::string keyMinutes, std::string keySeconds) override;

 private:
  std::string _mask;
  std::shared_ptr<const events::IEventTranslations> _localization;
};

}  // namespace tessaly::preparation_event
