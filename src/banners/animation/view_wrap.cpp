/*
 * Swaps sequences in and out of a banner's two slots, and reports when both are empty.
 */
#include "banners/animation/view_wrap.h"

namespace tessaly::banners {

void ViewWrap::Adopt(engine::Sequence& slot, const engine::Sequence& sequence, bool completeOld) {
  const auto pin = base::Pin(this);
  // Killed through a copy of the handle, because a callback may overwrite `slot` meanwhile.
  engine::Sequence(slot).Kill(completeOld);
  // A callback of the old sequence may have put another in its place.
  std::exchange(slot, sequence).Kill();
  _isAnimated = true;
  sequence.OnEnd(this, [this] { OnSequenceEnded(); });
}

void ViewWrap::ForceKill(bool complete) {
  const auto pin = base::Pin(this);
  AnimationSequence().Kill(complete);
  MoveSequence().Kill(complete);
}

void ViewWrap::Dispose() {
  // Cleared first, so that `OnSequenceEnded` finds nothing to report.
  _isAnimated = false;
  ForceKill(false);
}

void ViewWrap::OnSequenceEnded() {
  if (_moveSequence || _animationSequence) return;
  if (std::exchange(_isAnimated, false)) AnimationCompleted.Raise(*this);
}

}  // namespace tessaly::banners
