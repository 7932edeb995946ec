#pragma once

#include "base/event.h"
#include "engine/tween/tween.h"

namespace tessaly::banners {

/// What is running on one banner: at most one move, and one show or hide animation. Owned by a `shared_ptr`.
class ViewWrap final : public base::Object {
 public:
  /// Raised when the last of its sequences has ended, in whatever way.
  base::Event<ViewWrap&> AnimationCompleted;

  /// From the adoption of a sequence until the report.
  bool IsAnimated() const { return _isAnimated; }
  engine::Sequence MoveSequence() const { return _moveSequence; }
  engine::Sequence AnimationSequence() const { return _animationSequence; }

  /// These two end the running sequence of their kind first, and take the new one's end callback for themselves.
  void Move(const engine::Sequence& sequence, bool completeOld) { Adopt(_moveSequence, sequence, completeOld); }
  void Animate(const engine::Sequence& sequence, bool completeOld) { Adopt(_animationSequence, sequence, completeOld); }
  void ForceKill(bool complete);
  /// Ends both without completing them and without a report.
  void Dispose();

 private:
  void Adopt(engine::Sequence& slot, const engine::Sequence& sequence, bool completeOld);
  void OnSequenceEnded();

  engine::Sequence _moveSequence;
  engine::Sequence _animationSequence;
  bool _isAnimated = false;
};

}  // namespace tessaly::banners
