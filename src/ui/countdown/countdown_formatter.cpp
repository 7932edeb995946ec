/*
 * Writes the parts of a time left as label text, using the unit texts and script that `Reset`
 * read, so `Reset` must come first or the units are still empty. The base's `Format` calls `Write`
 * only when the parts have changed.
 */
#include "ui/countdown/countdown_formatter.h"

#include "base/format.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::ui {

CountdownTexts CountdownTexts::Main() {
  // The controller is looked up at each call, not captured, so these texts can be made before it
  // exists. Without one, texts are empty and the script is the default.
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
  const CountdownUnitKeys& units = Units();
  return WriteTwoUnits(parts, {units.days, units.hours, units.minutes, units.seconds}, Script());
}

std::string SingleUnitCountdownFormatter::Write(const SingleUnitTimeLeft& parts) const {
  using enum SingleUnitPeriod;
  const CountdownUnitKeys& units = Units();
  const std::string& unit = parts.period == Hours     ? units.hours
                            : parts.period == Minutes ? units.minutes
                                                      : units.seconds;
  // The mask stays the same and its arguments swap: with "+{0}{1}", 2 and "h" give "+2h" left to
  // right, and "+h" followed by the number right to left.
  return Script().rightToLeft ? base::Format(_mask, unit, WriteTimeNumber(parts.value, Script()))
                              : base::Format(_mask, parts.value, unit);
}

}  // namespace tessaly::ui
