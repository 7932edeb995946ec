/*
 * Turns calls about what the player did into forward-only progress. Each public method checks the
 * stored general step, and ignores a call that does not fit it. An accepted step is written to the
 * packed value, handed to the callback and then sent to analytics, in that order.
 */
#include "events/conditions/common_event_onboarding_controller.h"

#include <string>

#include "base/format.h"
#include "base/guard.h"
#include "events/processing/analytics/events_core_analytics.h"

namespace tessaly::events {

using Analytics = EventsCoreAnalytics;

CommonEventOnboardingController::CommonEventOnboardingController(AnalyticsEventMeta meta, std::uint32_t savedValue,
                                                                 std::function<void(std::uint32_t)> onStepsUpdated)
    : _meta(std::move(meta)), _onStepsUpdated(std::move(onStepsUpdated)), _comboStruct{savedValue} {}

void CommonEventOnboardingController::BannerClick() {
  if (_comboStruct.GeneralStep() == 0) SetGeneralStep(Analytics::Banner);
}

// The same screen counts as two different steps, depending on whether it follows the banner or the
// end of a level.
void CommonEventOnboardingController::OpenEventScreen() {
  const std::uint16_t step = _comboStruct.GeneralStep();
  if (step == Analytics::Banner) {
    SetGeneralStep(Analytics::GeScreen);
  } else if (step == Analytics::GameFinish) {
    SetGeneralStep(Analytics::GeScreenAgain);
  }
}

void CommonEventOnboardingController::OpenTutorial() {
  if (_comboStruct.GeneralStep() == Analytics::GeScreen) SetGeneralStep(Analytics::Tutorial);
}

void CommonEventOnboardingController::ChangeTutorialSlide(int index) {
  if (_comboStruct.GeneralStep() != Analytics::Tutorial || index < 0) return;
  // Slides are stored from 1, so that 0 can mean none seen. Index 2 becomes slide 3; going back to
  // index 1 gives 2 and is ignored.
  const int slide = index + 1;
  if (_comboStruct.TutorialStep() >= slide) return;
  _comboStruct.SetTutorialStep(static_cast<std::uint16_t>(slide));
  base::Invoke(_onStepsUpdated, _comboStruct.Value);
  Report(base::Format("{0}.{1}", Analytics::Tutorial, slide));
}

void CommonEventOnboardingController::LevelStarted() {
  // Unlike the screen steps, this accepts any earlier step, so a player who starts a level without
  // opening the tutorial still moves on.
  if (_comboStruct.GeneralStep() < Analytics::GameStart) SetGeneralStep(Analytics::GameStart);
}

void CommonEventOnboardingController::LevelFinished() {
  if (_comboStruct.GeneralStep() < Analytics::GameFinish) SetGeneralStep(Analytics::GameFinish);
}

// Replaces only the low half of the value, so the furthest tutorial slide is kept.
void CommonEventOnboardingController::SetGeneralStep(std::uint16_t step) {
  _comboStruct.SetGeneralStep(step);
  base::Invoke(_onStepsUpdated, _comboStruct.Value);
  Report(std::to_string(step));
}

void CommonEventOnboardingController::Report(const std::string& step) const {
  Analytics::Onboarding(_meta.AnalyticsId, _meta.EventId, _meta.EventTypeName, step, Analytics::TotalSteps,
                        _meta.ModuleVersion);
}

}  // namespace tessaly::events
