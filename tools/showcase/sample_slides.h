#pragma once

#include "engine/scene/log.h"
#include "ui/slides/slided_pop_up_vc.h"

namespace tessaly::showcase {

/// A slided pop-up that prints and keeps what it is asked to report.
class SampleSlides final : public ui::SlidedPopUpVc<ui::PagesSettings> {
 public:
  /// Such as "2 from 1".
  std::vector<std::string> Steps;
  int Sounds = 0;

  std::string ScreenId() const override { return "sample_slides"; }

 private:
  void RequestButtonSound() override { ++Sounds; }
  void SendOnBoardingStep(int stepNumber, int fromPage) override {
    Steps.push_back(std::to_string(stepNumber) + " from " + std::to_string(fromPage));
    engine::Log::Info("Page " + Steps.back());
  }
};

}  // namespace tessaly::showcase
