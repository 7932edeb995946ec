#pragma once

#include <functional>
#include <memory>

#include "prompts/rate_us/rate_us_analytics.h"

namespace tessaly::prompts {

class RateUsLocalizationFacade;

struct RateUsWindowSettings {
  using Answer = std::function<void(RateUsAnalytics::Placement)>;

  Answer OnYes;
  Answer OnNo;
  RateUsAnalytics::Placement Placement = RateUsAnalytics::Placement::core;
  std::shared_ptr<RateUsLocalizationFacade> LocalizationFacade;
  /// 0 leaves the window's order alone.
  int SortingOrder = 0;
};

/// The host's way to open and close `RateUsWindowController`.
class IRateUsUiAdapter {
 public:
  virtual ~IRateUsUiAdapter() = default;

  virtual void OpenPopup(RateUsWindowSettings settings) = 0;
  /// Does nothing unless it is open.
  virtual void ClosePopup() = 0;
};

}  // namespace tessaly::prompts
