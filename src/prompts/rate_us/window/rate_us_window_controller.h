#pragma once

#include "prompts/rate_us/window/rate_us_window_settings.h"
#include "prompts/rate_us/window/rate_us_window_view.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::prompts {

/// The rate-us popup. The only way out is one of its two answers.
class RateUsWindowController final : public ui::AbstractWindowController<RateUsWindowView>,
                                     public ui::IOpen<RateUsWindowSettings> {
 public:
  std::string ScreenId() const override { return "rate_us"; }
  void Open(RateUsWindowSettings settings) override;

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void Answer(const RateUsWindowSettings::Answer& answer);

  RateUsWindowSettings _settings;
};

}  // namespace tessaly::prompts
