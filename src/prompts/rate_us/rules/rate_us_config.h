#pragma once

#include <vector>

#include "base/fields.h"
#include "engine/scene/asset.h"

namespace tessaly::platform {
class IConfigController;
}

namespace tessaly::prompts {

/// When and how to ask for a rating.
struct RateUsConfig {
  bool IsEnabled = true;
  /// The counts of won levels at which to ask, ascending.
  std::vector<int> Impressions;
  /// Won levels between prompts once `Impressions` is used up.
  int Interval = 0;

  /// How many levels before the one just won count towards `PrevLevelError`.
  int PrevLevelCounted = 0;
  /// The most failures allowed on the level just won, and on those before it together. Negative allows any number.
  int ActualLevelError = 0;
  int PrevLevelError = 0;

  // Days of silence. 0 or less is none.
  int DaysAfterRate = 0;
  int DaysAfterCrash = 0;
  int DaysAfterAnr = 0;

  /// Our own window rather than the store's dialog.
  bool CustomUiForAndroid = true;
  /// 0 leaves the window's order alone.
  int CustomSortingOrder = 10;

  void Describe(base::Fields& fields);

  /// The "rate_us_..." keys laid over these values. Only the remote key can switch the prompt off.
  RateUsConfig WithRemoteValues(const platform::IConfigController& remote) const;
};

class RateUsConfigAsset final : public engine::DataAsset {
 public:
  RateUsConfig Config;

  void Describe(base::Fields& fields) override { Config.Describe(fields); }
};

}  // namespace tessaly::prompts
