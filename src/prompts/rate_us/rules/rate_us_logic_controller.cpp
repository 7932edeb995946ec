/*
 * Decides when to ask for a rating from stored counters, the ages of the last crash, ANR and
 * prompt, and the remote configuration. Game events enter through RegisterEvent, which updates the
 * wins, the failure counts or the schedule; NeedShowRateUs then combines three checks and caches
 * the answer. Both begin with GetConfigFromNative, which has to precede the checks because it
 * refreshes the waits and sizes the failure array they read. Most counters are read from the store
 * on each use, while the failure counts live in memory and are saved after a change.
 */
#include "prompts/rate_us/rules/rate_us_logic_controller.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/errors.h"
#include "base/numbers.h"
#include "core/data/data_provider.h"
#include "core/json/json_provider.h"
#include "core/utils/z_time.h"
#include "engine/device/device.h"
#include "prompts/rate_us/native_rate_us_provider.h"

namespace tessaly::prompts {
namespace {

using base::DateTime;
using base::TimeSpan;

/// Holds the wins plus one.
constexpr char kSuccessKey[] = "rate_showing_count";
constexpr char kImpressionIndexKey[] = "rate_actual_impression_index";
// These keys name data already saved on devices, so even the capital "I" must stay or the stored
// value is lost.
constexpr char kLastShowKey[] = "rate_last_show_Index";
constexpr char kAlreadyRatedKey[] = "rate_already_rated";
/// The packed moment of the last prompt, in decimal.
constexpr char kTimeKey[] = "rate_time";
/// A `FailedCounter` as JSON.
constexpr char kFailuresKey[] = "rate_actual_level_fail_array";

// Places in the failure counts.
constexpr std::size_t kLevelInPlay = 0;
constexpr std::size_t kLevelWonLast = 1;
// First of the `PrevLevelCounted` places, so with a count of 3 the array holds 5 numbers.
constexpr std::size_t kEarlierLevels = 2;

/// An age below this stands for "never".
constexpr float kNoAgeSeconds = 0.1f;

// The moment `days` after something that happened `age` ago. A crash 2 days ago with a 5-day wait
// gives now plus 3 days; one 7 days ago gives a moment 2 days past, so the wait is over.
DateTime WaitEnd(TimeSpan age, int days) {
  // The absolute value keeps a negative age, as after the clock was set back, from being taken for
  // "never". MinValue lies before any current time, so it never holds a prompt back.
  if (std::abs(age.TotalSeconds()) < kNoAgeSeconds) return DateTime::MinValue();
  return core::ZTime::Now().AddSaturating(TimeSpan::FromDays(days) - age);
}

}  // namespace

RateUsLogicController::RateUsLogicController(std::shared_ptr<core::IDataProvider> dataProvider,
                                             std::shared_ptr<platform::IConfigController> configController,
                                             std::shared_ptr<INativeRateUsProvider> nativeRateUsProvider,
                                             RateUsConfig defaultConfig,
                                             std::shared_ptr<core::IJsonProvider> jsonProvider)
    : _dataProvider(std::move(dataProvider)),
      _configController(std::move(configController)),
      _nativeRateUsProvider(std::move(nativeRateUsProvider)),
      _defaultConfig(std::move(defaultConfig)),
      _jsonProvider(std::move(jsonProvider)) {
  // Guarantees the two fixed places before anything indexes the array. The waits are filled in
  // later, by the first GetConfigFromNative.
  LoadFailures();
}

void RateUsLogicController::RegisterEvent(RateEventType eventType) {
  // Needed for every event, since it also fits the failure array to the current configuration
  // before the cases touch it.
  const RateUsConfig config = GetConfigFromNative();
  switch (eventType) {
    case RateEventType::Success:
      SetSuccessCounter(SuccessCounter() + 1);
      // A win moves each count one level back and drops the oldest: {2, 1, 0, 4, 0} becomes {0, 2,
      // 1, 0, 4} once the first place is cleared. The shift alone leaves the old 2 there, and the
      // next level would inherit it.
      std::shift_right(_failures.Array.begin(), _failures.Array.end(), 1);
      _failures.Array[kLevelInPlay] = 0;
      return SaveFailures();
    case RateEventType::Failure:
      ++_failures.Array[kLevelInPlay];
      return SaveFailures();
    case RateEventType::ShowingRateUs:
      return CountPrompt(config);
    case RateEventType::ShowingRateUsWithoutModule:
      // Restarts only the wait in days; the win schedule stays where it was.
      return SaveLastRateShowingTime(config);
  }
  throw base::ArgumentOutOfRangeError("eventType");
}

void RateUsLogicController::CountPrompt(const RateUsConfig& config) {
  // A prompt shown while the schedule was not due must not use up an entry.
  if (!ImpressionsCheck(config)) return;
  SetLastShowSuccess(SuccessCounter());
  SaveLastRateShowingTime(config);
  // Advances one entry per prompt and stops once the list is used up, after which the interval
  // counts from the win count saved above.
  if (NextImpression(config)) SetActualImpressionIndex(ActualImpressionIndex() + 1);
}

RateUsLogicController::RateUsResponse RateUsLogicController::NeedShowRateUs() {
  const RateUsConfig config = GetConfigFromNative();
  if (!CanUseCachedResponse(config)) {
    // The order matters: ConditionsCheck refills the failure reasons, and it runs only when a
    // prompt is possible at all.
    _cachedResponse = {config, CanShowRateUs(config) && ConditionsCheck(config) && ImpressionsCheck(config)};
  }
  return *_cachedResponse;
}

bool RateUsLogicController::CanUseCachedResponse(const RateUsConfig& config) const {
  // A cached "no" is kept as it is. A cached "yes" is tested again, because the connection, the
  // remote switch or the rated flag may have changed since.
  return _cachedResponse && (!_cachedResponse->Result || CanShowRateUs(config));
}

RateUsConfig RateUsLogicController::GetConfigFromNative() {
  RateUsConfig config = _defaultConfig.WithRemoteValues(*_configController);
  UpdateConfigAndCrashTime(config);
  // Lowering the count cuts off the oldest levels, and the save below makes that permanent.
  // Raising it adds levels with 0 failures.
  _failures.Array.resize(kEarlierLevels + static_cast<std::size_t>(config.PrevLevelCounted));
  SaveFailures();
  return config;
}

void RateUsLogicController::UpdateConfigAndCrashTime(const RateUsConfig& config) {
  _rateAfterCrash = WaitEnd(_nativeRateUsProvider->GetLastCrashDateTime(), config.DaysAfterCrash);
  _rateAfterAnr = WaitEnd(_nativeRateUsProvider->GetLastAnrDateTime(), config.DaysAfterAnr);
  // Worked out afresh from the stored prompt time, so a changed DaysAfterRate also applies to a
  // prompt already shown.
  _rateAfterRate = WaitEnd(TimeSinceLastPrompt(), config.DaysAfterRate);
}

bool RateUsLogicController::CanShowRateUs(const RateUsConfig& config) const {
  const bool isOffline = !engine::Device::IsOnline();
  // Our own window may open offline, whereas the store's dialog needs a connection.
  return (config.CustomUiForAndroid || !isOffline) && !AlreadyRated() && config.IsEnabled;
}

// Runs every test instead of stopping at the first failure, so that a refusal can report all its
// reasons.
bool RateUsLogicController::ConditionsCheck(const RateUsConfig& config) {
  const auto isWaiting = [now = core::ZTime::Now()](int days, DateTime end) { return days > 0 && now < end; };
  // Reaching the limit is still allowed: with a limit of 2, 2 failures pass and 3 do not.
  const auto exceeds = [](std::int64_t failures, int limit) { return limit >= 0 && failures > limit; };
  const std::vector<int>& failures = _failures.Array;
  // With {0, 2, 1, 0, 4} this is 1 + 0 + 4 = 5; the level in play and the one just won are left
  // out. The 64-bit start value keeps a sum of large counts from overflowing.
  const std::int64_t earlier = std::accumulate(failures.begin() + kEarlierLevels, failures.end(), std::int64_t{0});
  const std::pair<bool, RateFailedReason> tests[] = {
      {isWaiting(config.DaysAfterAnr, _rateAfterAnr), RateFailedReason::anr},
      {isWaiting(config.DaysAfterCrash, _rateAfterCrash), RateFailedReason::crash},
      {isWaiting(config.DaysAfterRate, _rateAfterRate), RateFailedReason::days_after_rate},
      {exceeds(failures[kLevelWonLast], config.ActualLevelError), RateFailedReason::level_failed},
      {exceeds(earlier, config.PrevLevelError), RateFailedReason::previous_level_failed},
  };
  _lastFailedReasons.clear();
  for (const auto& [hasFailed, reason] : tests) {
    if (hasFailed) _lastFailedReasons.push_back(reason);
  }
  return _lastFailedReasons.empty();
}

// With impressions {3, 8} and an interval of 10, prompts fall due at 3 and 8 wins. If the second
// was shown at 8, the next is due at 18.
bool RateUsLogicController::ImpressionsCheck(const RateUsConfig& config) const {
  if (const std::optional<int> next = NextImpression(config)) return SuccessCounter() >= *next;
  return SuccessCounter() - LastShowSuccess() >= config.Interval;
}

std::optional<int> RateUsLogicController::NextImpression(const RateUsConfig& config) const {
  // The cast turns a negative stored index into a huge one, so it counts as past the end and the
  // interval applies.
  const auto index = static_cast<std::size_t>(ActualImpressionIndex());
  return index < config.Impressions.size() ? std::optional(config.Impressions[index]) : std::nullopt;
}

void RateUsLogicController::SaveLastRateShowingTime(const RateUsConfig& config) {
  const DateTime now = core::ZTime::Now();
  _rateAfterRate = now.AddSaturating(TimeSpan::FromDays(config.DaysAfterRate));
  // Stores the moment of the prompt rather than the end of the wait, which depends on the
  // configuration.
  _dataProvider->SetValue(kTimeKey, base::NumberText(now.ToBinary()));
}

TimeSpan RateUsLogicController::TimeSinceLastPrompt() const {
  const std::optional<std::int64_t> packed = base::ParseInt64(_dataProvider->GetValue(kTimeKey, ""));
  try {
    return packed ? core::ZTime::Now() - DateTime::FromBinary(*packed) : TimeSpan::Zero();
  } catch (const base::ArgumentOutOfRangeError&) {
    // A number that is no valid date is treated like a missing one: zero, which WaitEnd reads as
    // "never".
    return TimeSpan::Zero();
  }
}

void RateUsLogicController::MigrateFromCustomRate(const std::optional<RateUsMigrationData>& data) {
  if (!data) return;
  SetSuccessCounter(data->SuccessCounter);
  SetActualImpressionIndex(data->ActualImpressionIndex);
  SetLastShowSuccess(data->LastShowSuccess);
  SetAlreadyRated(data->AlreadyRated);
  _dataProvider->SetValue(kTimeKey, base::NumberText(data->TimeAfterShowingRate));
  // Without old failure counts the present ones are kept, while the counters above have already
  // been replaced.
  if (!data->FailedCounter || data->FailedCounter->Array.empty()) return;
  _dataProvider->SetValue(kFailuresKey, _jsonProvider->ToJson(*data->FailedCounter));
  // Reading back what was just stored gives migrated counts the same minimum length as saved ones.
  LoadFailures();
}

void RateUsLogicController::LoadFailures() {
  try {
    _failures =
        _jsonProvider->FromJson<FailedCounter>(_dataProvider->GetValue(kFailuresKey, "")).value_or(FailedCounter{});
  } catch (const base::FormatError&) {
    // Malformed JSON starts the counts again from zero instead of stopping the constructor.
    _failures = {};
  }
  if (_failures.Array.size() < kEarlierLevels) _failures.Array.resize(kEarlierLevels);
}

void RateUsLogicController::SaveFailures() {
  _dataProvider->SetValue(kFailuresKey, _jsonProvider->ToJson(_failures));
}

int RateUsLogicController::ReadNumber(std::string_view key, int whenAbsent) const {
  return base::ParseInt(_dataProvider->GetValue(key, "")).value_or(whenAbsent);
}

int RateUsLogicController::SuccessCounter() const {
  // An absent key reads as 1 and so gives 0 wins; after 3 wins the store holds 4.
  return ReadNumber(kSuccessKey, 1) - 1;
}

void RateUsLogicController::SetSuccessCounter(int count) {
  _dataProvider->SetValue(kSuccessKey, count + 1);
}

int RateUsLogicController::ActualImpressionIndex() const {
  return ReadNumber(kImpressionIndexKey, 0);
}

void RateUsLogicController::SetActualImpressionIndex(int index) {
  _dataProvider->SetValue(kImpressionIndexKey, index);
}

int RateUsLogicController::LastShowSuccess() const {
  return ReadNumber(kLastShowKey, 0);
}

void RateUsLogicController::SetLastShowSuccess(int count) {
  _dataProvider->SetValue(kLastShowKey, count);
}

bool RateUsLogicController::AlreadyRated() const {
  // Only a stored 1 counts as rated; a missing or unreadable value means not yet.
  return ReadNumber(kAlreadyRatedKey, 0) == 1;
}

void RateUsLogicController::SetAlreadyRated(bool isRated) {
  _dataProvider->SetValue(kAlreadyRatedKey, isRated ? 1 : 0);
}

}  // namespace tessaly::prompts
