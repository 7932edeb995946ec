#include "ui/countdown/countdown_formatter.h"

#include <tuple>

#include "base/format.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::ui {

CountdownTexts CountdownTexts::Main() {
  return {[](const std::string& key) {
            const auto texts = presentation::LocalizationControllerBase::Instance();
            return texts ? texts->ForDisplay(texts->GetValueByKey(key)) : std::string();
          },
          [] {
            const auto texts = presentation::LocalizationControllerBase::Instance();
            return texts ? TimeLeftScript{texts->IsArabic(), texts->UseHindu()} : TimeLeftScript{};
          }};
}

std::string TwoUnitCountdownFormatter::Write(const TwoUnitTimeLeft& parts) const {
  using enum TimeLeftPeriod;
  const CountdownUnitKeys& units = Units();
  const auto& [bigUnit, smallUnit] = parts.period == Days    ? std::tie(units.days, units.hours)
                                     : parts.period == Hours ? std::tie(units.hours, units.minutes)
                                                             : std::tie(units.minutes, units.seconds);
  return WriteTwoUnits(parts.big, bigUnit, parts.small, smallUnit, Script());
}

std::string SingleUnitCountdownFormatter::Write(const SingleUnitTimeLeft& parts) const {
  using enum SingleUnitPeriod;
  const CountdownUnitKeys& units = Units();
  const std::string& unit = parts.period == Hours     ? units.hours
                            : parts.period == Minutes ? units.minutes
                                                      : units.seconds;
  return Script().rightToLeft ? base::Format(_mask, unit, WriteTimeNumber(parts.value, Script()))
                              : base::Format(_mask, parts.value, unit);
}

}  // namespace tessaly::ui
