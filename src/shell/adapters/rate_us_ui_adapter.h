#pragma once

#include "prompts/rate_us/window/rate_us_window_settings.h"

namespace tessaly::shell {

/// Shows the rate-us prompt through the windows manager of whichever scene is loaded.
class RateUsUIAdapter final : public prompts::IRateUsUiAdapter {
 public:
  void OpenPopup(prompts::RateUsWindowSettings settings) override;
  void ClosePopup() override;
};

}  // namespace tessaly::shell
