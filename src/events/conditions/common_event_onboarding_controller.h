#pragma once

#include <cstdint>
#include <functional>

#include "events/processing/analytics/analytics_event_meta.h"

namespace tessaly::events {

/// A player's onboarding with one event as one stored 32-bit value: the general step in the low 16 bits, the furthest
/// tutorial slide (counted from 1) in the high 16 bits.
struct OnboardingComboStruct {
  std::uint32_t Value = 0;

  std::uint16_t GeneralStep() const { return static_cast<std::uint16_t>(Value & 0xFFFFu); }
  std::uint16_t TutorialStep() const { return static_cast<std::uint16_t>(Value >> 16); }
  void SetGeneralStep(std::uint16_t step) { Value = (Value & 0xFFFF0000u) | step; }
  void SetTutorialStep(std::uint16_t step) { Value = (Value & 0xFFFFu) | (std::uint32_t{step} << 16); }
};

/// Follows a player's first steps with an event (banner, event screen, tutorial and its slides, first level, its end,
/// the screen again), hands the packed progress to the event type after every change, and reports each step as
/// "lo_onboarding". Steps only move forward.
class CommonEventOnboardingController {
 public:
  CommonEventOnboardingController(AnalyticsEventMeta meta, std::uint32_t savedValue,
                                  std::function<void(std::uint32_t)> onStepsUpdated);

  void BannerClick();
  void OpenEventScreen();
  void OpenTutorial();
  void ChangeTutorialSlide(int index);
  void LevelStarted();
  void LevelFinished();

  OnboardingComboStruct Progress() const { return _comboStruct; }

 private:
  void SetGeneralStep(std::uint16_t step);
  void Report(const std::string& step) const;

  AnalyticsEventMeta _meta;
  std::function<void(std::uint32_t)> _onStepsUpdated;
  OnboardingComboStruct _comboStruct;
};

}  // namespace tessaly::events
