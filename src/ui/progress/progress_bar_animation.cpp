/*
 * Runs two tweens side by side: one ticks the count each second, the other moves the ring towards
 * full. `_isAnimationPlaying` outlives a disable, which kills only the tweens, so `OnEnable` can
 * start them again from the count reached. `Stop` clears the flag as well.
 */
#include "ui/progress/progress_bar_animation.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/progress/rounded_progress_bar.h"

namespace tessaly::ui {

void ProgressBarAnimation::Describe(base::Fields& fields) {
  fields.Required("target", _target);
}

void ProgressBarAnimation::Play(int totalSeconds, int startSeconds) {
  _totalSeconds = totalSeconds;
  _currentSeconds = startSeconds;
  _target->SetProgress(Fraction(), std::to_string(startSeconds));
  if (!_isAnimationPlaying && _target->GetNode().IsActiveInHierarchy()) StartAnimation();
}

void ProgressBarAnimation::Stop() {
  _isAnimationPlaying = false;
  KillTweens();
}

void ProgressBarAnimation::UpdateCurrentValue(int currentSeconds) {
  _currentSeconds = currentSeconds;
  Fill(Fraction(), _totalSeconds);
}

void ProgressBarAnimation::UpdateMaximumValue(int totalSeconds) {
  if (totalSeconds <= _totalSeconds) return;
  // Takes the ring's share of the old total as time already filled, so the ring does not jump. At
  // 0.5 of 10 s with a new total of 20, 5 s are filled and the rest takes 15 s.
  const float secondsFilled = _currentSubAnimationValue * std::exchange(_totalSeconds, totalSeconds);
  Fill(_currentSubAnimationValue, totalSeconds - secondsFilled);
}

void ProgressBarAnimation::OnEnable() {
  if (_isAnimationPlaying && !_animationSequence && !_subAnimationTweener) StartAnimation();
}

float ProgressBarAnimation::Fraction() const {
  // A total of zero gives a full ring instead of a division by zero.
  return _totalSeconds > 0 ? static_cast<float>(_currentSeconds) / _totalSeconds : 1;
}

void ProgressBarAnimation::StartAnimation() {
  KillTweens();
  _isAnimationPlaying = true;
  // The fill comes first so that it has made its last step when the last tick stops it.
  Fill(Fraction(), _totalSeconds);
  _animationSequence =
      engine::Sequence(this).Wait(1).Call([this] { Tick(); }).Looped(engine::Tween::kForever).Unscaled();
}

void ProgressBarAnimation::Tick() {
  // Raised before the total is checked, so a handler that calls `UpdateMaximumValue` on the last
  // second keeps the count going.
  OnCurrentSeconds.Raise(++_currentSeconds);
  _target->SetTextValue(std::to_string(_currentSeconds));
  if (_currentSeconds >= _totalSeconds) Stop();
}

void ProgressBarAnimation::Fill(float from, float seconds) {
  const auto show = [this](float value) {
    _currentSubAnimationValue = value;
    _target->SetProgressValue(value);
  };
  // Set at once, so that `UpdateMaximumValue` reads the right share even before the new tween's
  // first step.
  _currentSubAnimationValue = from;
  _subAnimationTweener.Kill();
  _subAnimationTweener = engine::Tweens::Value(this, from, 1, seconds, show).Eased(engine::Ease::Linear);
}

void ProgressBarAnimation::KillTweens() {
  _animationSequence.Kill();
  _subAnimationTweener.Kill();
}

}  // namespace tessaly::ui
