#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::ui {

class RoundedProgressBar;

/// Counts seconds up on a progress ring. The number follows real time, and the ring fills smoothly on game time.
class ProgressBarAnimation final : public engine::Component {
 public:
  base::Event<int> OnCurrentSeconds;

  void Describe(base::Fields& fields) override;

  bool IsPlay() const { return _isAnimationPlaying; }
  void Play(int totalSeconds, int startSeconds);
  void Stop();
  void UpdateCurrentValue(int currentSeconds);
  /// A total that is not larger is ignored.
  void UpdateMaximumValue(int totalSeconds);

 private:
  void OnEnable() override;
  void OnDisable() override { KillTweens(); }

  float Fraction() const;
  void StartAnimation();
  void Tick();
  void Fill(float from, float seconds);
  void KillTweens();

  base::Ref<RoundedProgressBar> _target;
  engine::Tween _animationSequence;
  engine::Tween _subAnimationTweener;
  int _currentSeconds = 0;
  int _totalSeconds = 0;
  float _currentSubAnimationValue = 0;
  bool _isAnimationPlaying = false;
};

}  // namespace tessaly::ui
