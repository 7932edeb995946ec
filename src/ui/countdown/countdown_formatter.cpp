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

namespace {

CountdownUnitKeys Translate(const CountdownUnitKeys& keys, const CountdownTexts& texts) {
  const auto shown = [&](const std::string& key) { return texts.shown ? texts.shown(key) : std::string(); };
  return {shown(keys.days), shown(keys.hours), shown(keys.minutes), shown(keys.seconds)};
}

TimeLeftScript ScriptOf(const CountdownTexts& texts) {
  return texts.script ? texts.script() : TimeLeftScript{};
}

}  // namespace

TwoUnitCountdownFormatter::TwoUnitCountdownFormatter(CountdownUnitKeys keys, CountdownTexts texts)
    : _keys(std::move(keys)), _texts(std::move(texts)) {}

void TwoUnitCountdownFormatter::Reset() {
  _last.reset();
  _script = ScriptOf(_texts);
  _units = Translate(_keys, _texts);
}

bool TwoUnitCountdownFormatter::Format(base::TimeSpan left, std::string& result) {
  result.clear();
  const std::optional<TwoUnitTimeLeft> parts = SplitTimeLeft(left);
  if (!parts) {
    _last.reset();
    return false;
  }
  if (parts == _last) return true;
  _last = parts;
  using enum TimeLeftPeriod;
  const auto& [bigUnit, smallUnit] = parts->period == Days    ? std::tie(_units.days, _units.hours)
                                     : parts->period == Hours ? std::tie(_units.hours, _units.minutes)
                                                              : std::tie(_units.minutes, _units.seconds);
  result = WriteTwoUnits(parts->big, bigUnit, parts->small, smallUnit, _script);
  return false;
}

SingleUnitCountdownFormatter::SingleUnitCountdownFormatter(std::string mask, CountdownUnitKeys keys,
                                                           CountdownTexts texts, ExactHour exactHour)
    : _mask(std::move(mask)), _keys(std::move(keys)), _texts(std::move(texts)), _exactHour(exactHour) {}

void SingleUnitCountdownFormatter::Reset() {
  _last.reset();
  _script = ScriptOf(_texts);
  _units = Translate(_keys, _texts);
}

bool SingleUnitCountdownFormatter::Format(base::TimeSpan left, std::string& result) {
  result.clear();
  const std::optional<SingleUnitTimeLeft> parts = SplitTimeLeftSingle(left, _exactHour);
  if (!parts) {
    _last.reset();
    return false;
  }
  if (parts == _last) return true;
  _last = parts;
  using enum SingleUnitPeriod;
  const std::string& unit = parts->period == Hours     ? _units.hours
                            : parts->period == Minutes ? _units.minutes
                                                       : _units.seconds;
  result = _script.rightToLeft ? base::Format(_mask, unit, WriteTimeNumber(parts->value, _script))
                               : base::Format(_mask, parts->value, unit);
  return false;
}

}  // namespace tessaly::ui
