/*
 * Describes the prompt's settings for serialization and builds the configuration in force from
 * remote values. WithRemoteValues reads one remote key per setting and falls back mostly on the
 * values of the object it is called on. It also sorts and clamps what the logic controller later
 * uses as a schedule and as an array size.
 */
#include "prompts/rate_us/rules/rate_us_config.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "platform/config/config_controller.h"

namespace tessaly::prompts {
namespace {

/// The count sizes a stored array, so a wild one must not get through.
constexpr int kMaxPrevLevelCounted = 1000;

/// Nothing unless every piece is a number.
std::optional<std::vector<int>> ParseImpressions(std::string_view text) {
  std::vector<int> counts;
  for (const std::string& piece : base::Split(text, ',')) {
    const std::optional<int> count = base::ParseInt(piece);
    // One bad piece rejects the whole list: "3,8,15" gives {3, 8, 15}, while "3,x,15" gives
    // nothing and the caller keeps its own schedule.
    if (!count) return std::nullopt;
    counts.push_back(*count);
  }
  return counts;
}

}  // namespace

void RateUsConfig::Describe(base::Fields& fields) {
  fields.Optional("isEnabled", IsEnabled);
  // The only field declared as required; the others may be left out.
  fields.Required("impressions", Impressions);
  fields.Optional("interval", Interval);
  fields.Optional("prevLevelCounted", PrevLevelCounted);
  fields.Optional("actualLevelError", ActualLevelError);
  fields.Optional("prevLevelError", PrevLevelError);
  fields.Optional("daysAfterRate", DaysAfterRate);
  fields.Optional("daysAfterCrash", DaysAfterCrash);
  fields.Optional("daysAfterAnr", DaysAfterAnr);
  fields.Optional("customUiForAndroid", CustomUiForAndroid);
  fields.Optional("customSortingOrder", CustomSortingOrder);
}

RateUsConfig RateUsConfig::WithRemoteValues(const platform::IConfigController& remote) const {
  // Starts from the struct's initial values, not from this object, so a setting reaches the result
  // only if it is assigned below.
  RateUsConfig config;
  // An absent key counts as 1, which means enabled; 0 or a negative number switches the prompt
  // off.
  config.IsEnabled = remote.GetConfigValue("rate_us_enabled", 1) > 0;
  config.Impressions = ParseImpressions(remote.GetConfigValue("rate_us_impression", "")).value_or(Impressions);
  // The schedule is walked by index, so it must ascend. With {8, 3} the second entry would already
  // be due as soon as the first was reached.
  std::ranges::sort(config.Impressions);
  config.Interval = remote.GetConfigValue("rate_us_interval", Interval);
  // -5 becomes 0 and 5000 becomes 1000. The lower bound matters as well, because the count is
  // later cast to an unsigned size.
  config.PrevLevelCounted =
      std::clamp(remote.GetConfigValue("rate_us_prev_level_counted", PrevLevelCounted), 0, kMaxPrevLevelCounted);
  config.ActualLevelError = remote.GetConfigValue("rate_us_actual_level_error", ActualLevelError);
  config.PrevLevelError = remote.GetConfigValue("rate_us_prev_level_error", PrevLevelError);
  config.DaysAfterRate = remote.GetConfigValue("rate_us_days_after_rate", DaysAfterRate);
  config.DaysAfterCrash = remote.GetConfigValue("rate_us_days_after_crash", DaysAfterCrash);
  config.DaysAfterAnr = remote.GetConfigValue("rate_us_days_after_anr", DaysAfterAnr);
  config.CustomUiForAndroid = remote.GetConfigValue("rate_us_custom_ui", CustomUiForAndroid);
  return config;
}

}  // namespace tessaly::prompts
