#pragma once

#include <memory>

#include "base/date_time.h"
#include "base/object.h"
#include "prompts/rate_us/rules/rate_us_config.h"
#include "prompts/rate_us/rules/rate_us_records.h"

namespace tessaly::core {
class IDataProvider;
class IJsonProvider;
}  // namespace tessaly::core

namespace tessaly::prompts {

class INativeRateUsProvider;

/// Decides whether this is a good moment to ask for a rating: on schedule, after easy wins, and not soon after a crash
/// or the last prompt. Its counters live in the key/value store. The remote configuration must have arrived.
class RateUsLogicController final : public base::Object {
 public:
  struct RateUsResponse {
    /// What the answer was worked out with.
    RateUsConfig Config;
    bool Result = false;
  };

  RateUsLogicController(std::shared_ptr<core::IDataProvider> dataProvider,
                        std::shared_ptr<platform::IConfigController> configController,
                        std::shared_ptr<INativeRateUsProvider> nativeRateUsProvider, RateUsConfig defaultConfig,
                        std::shared_ptr<core::IJsonProvider> jsonProvider);

  void RegisterEvent(RateEventType eventType);

  /// The answer holds until `ClearCachedResponse`, so that whoever skipped an advertisement for the prompt and whoever
  /// shows it agree. Only a "yes" that has become impossible is withdrawn.
  RateUsResponse NeedShowRateUs();
  void ClearCachedResponse() { _cachedResponse.reset(); }
  bool CanUseCachedResponse(const RateUsConfig& config) const;

  /// The configuration in force now. Also fits the failure counts and the waits to it.
  RateUsConfig GetConfigFromNative();
  /// Whether a prompt is possible at all.
  bool CanShowRateUs(const RateUsConfig& config) const;
  /// Whether the player is likely to be in a good mood. Refills `LastFailedReasons`.
  bool ConditionsCheck(const RateUsConfig& config);
  /// Whether enough levels have been won.
  bool ImpressionsCheck(const RateUsConfig& config) const;
  void SaveLastRateShowingTime(const RateUsConfig& config);

  void MigrateFromCustomRate(const std::optional<RateUsMigrationData>& data);

  /// Levels won.
  int SuccessCounter() const;
  void SetSuccessCounter(int count);
  /// The next entry of `Impressions`.
  int ActualImpressionIndex() const;
  void SetActualImpressionIndex(int index);
  /// `SuccessCounter` at the last prompt.
  int LastShowSuccess() const;
  void SetLastShowSuccess(int count);
  bool AlreadyRated() const;
  void SetAlreadyRated(bool isRated);

  std::vector<RateFailedReason>& LastFailedReasons() { return _lastFailedReasons; }

 private:
  int ReadNumber(std::string_view key, int whenAbsent) const;
  void LoadFailures();
  void SaveFailures();
  base::TimeSpan TimeSinceLastPrompt() const;
  void UpdateConfigAndCrashTime(const RateUsConfig& config);
  /// Nothing once the schedule is used up.
  std::optional<int> NextImpression(const RateUsConfig& config) const;
  void CountPrompt(const RateUsConfig& config);

  std::shared_ptr<core::IDataProvider> _dataProvider;
  std::shared_ptr<platform::IConfigController> _configController;
  std::shared_ptr<INativeRateUsProvider> _nativeRateUsProvider;
  RateUsConfig _defaultConfig;
  std::shared_ptr<core::IJsonProvider> _jsonProvider;

  std::vector<RateFailedReason> _lastFailedReasons;
  FailedCounter _failures;
  std::optional<RateUsResponse> _cachedResponse;
  // When each wait ends, in local time.
  base::DateTime _rateAfterCrash;
  base::DateTime _rateAfterAnr;
  base::DateTime _rateAfterRate;
};

}  // namespace tessaly::prompts
