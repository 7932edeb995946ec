/*
 * Plays a banner's entrance, exit and view swap on its node and optional canvas group. Show and
 * Hide pass through BeginRequest, which finishes the sequence in progress and then stores the new
 * callback. They then jump to CompleteShow or CompleteHide, or build a sequence with Play that
 * ends there. Both set the final values and call Complete, where ChangeView's sequence ends
 * directly.
 */
#include "ui/banner/default_banner_animation.h"

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {
namespace {

using engine::Ease;

/// The share of the show that a pop takes to grow past its size.
constexpr float kOvershootShare = 0.7f;

}  // namespace

DefaultBannerAnimation::DefaultBannerAnimation(engine::Node& banner, const base::Ref<engine::CanvasGroup>& canvasGroup,
                                               BannerMotion motion)
    : _motion(motion),
      _banner(&banner),
      _canvasGroup(canvasGroup ? canvasGroup : banner.GetComponentInChildren<engine::CanvasGroup>()) {}

void DefaultBannerAnimation::Show(bool animated, base::Action callback) {
  const auto pin = base::Pin(this);
  BeginRequest(std::move(callback));
  // Asked after BeginRequest, since a hide that was still playing has by then switched the banner
  // off, and the entrance has to play.
  if (_banner->IsActive() || !animated) return CompleteShow();

  const engine::Vec2 restingScale = _banner->Scale();
  const float seconds = _motion.ShowSeconds;
  _banner->SetActive(true);
  _banner->SetScale(_motion.EntranceScale);
  const engine::Sequence sequence = Play(_motion.ShowEase, &DefaultBannerAnimation::CompleteShow);
  if (!_motion.Overshoot) {
    sequence.Append(engine::Tweens::Scale(_banner, restingScale, seconds));
    if (!_canvasGroup) return;
    _canvasGroup->SetBlocksRaycasts(false);
    _sequence.Join(Fade(_motion.EntranceAlpha, 1, seconds));
    return;
  }
  // A pop eases each of its steps alike, so that the fade runs evenly across both.
  sequence
      .Append(engine::Tweens::Scale(_banner, restingScale * *_motion.Overshoot, seconds * kOvershootShare)
                  .Eased(_motion.ShowEase))
      .Append(engine::Tweens::Scale(_banner, restingScale, seconds * (1 - kOvershootShare)).Eased(_motion.ShowEase));
  if (!_canvasGroup) return;
  _canvasGroup->SetBlocksRaycasts(false);
  // Inserted at 0 to run beside both steps, where Join would pair it with the last one. Pop's 0.3
  // seconds grow the scale from 0.5 to 1.05 in 0.21 and settle it in 0.09, while alpha goes from
  // 0.15 to 1 over the whole 0.3.
  _sequence.Insert(0, Fade(_motion.EntranceAlpha, 1, seconds).Eased(_motion.ShowEase));
}

void DefaultBannerAnimation::Hide(bool animated, base::Action callback) {
  const auto pin = base::Pin(this);
  const bool fades = animated && _banner->IsActive() && _canvasGroup;
  BeginRequest(std::move(callback));
  if (!fades) return CompleteHide();
  _canvasGroup->SetBlocksRaycasts(false);
  Play(Ease::InOutQuad, &DefaultBannerAnimation::CompleteHide).Append(Fade(1, 0, _motion.HideSeconds));
}

void DefaultBannerAnimation::ChangeView(engine::Node& from, engine::Node& to, base::Action activateToObject,
                                        base::Action callback) {
  // The swap is already done, so whatever is playing goes on undisturbed.
  if (to.IsActive() && !from.IsActive()) return base::Invoke(callback);
  const auto pin = base::Pin(this);
  BeginRequest(std::move(callback));
  const auto swap = [from = base::Ref(&from), to = base::Ref(&to), activateToObject] {
    if (from) from->SetActive(false);
    if (to) to->SetActive(true);
    base::Invoke(activateToObject);
  };
  // The second fade does not use the Fade helper, which would set its starting alpha now, while
  // the sequence is being built. At 0.8 ShowSeconds the change takes 1.6 seconds.
  Play(Ease::Linear, &DefaultBannerAnimation::Complete)
      .Append(Fade(1, 0, _motion.ShowSeconds).OnComplete(swap))
      .Append(engine::Tweens::Fade(_canvasGroup, 1, _motion.ShowSeconds));
}

void DefaultBannerAnimation::DoFinalize() {
  std::exchange(_sequence, {}).Complete();
}

void DefaultBannerAnimation::BeginRequest(base::Action callback) {
  DoFinalize();
  // The callback that has just run may have made a request of its own, which this later one replaces.
  _sequence.Kill();
  // Stored only after the old request is finished, because Complete runs whatever callback is here
  // and would otherwise call the new one too early.
  _callback = std::move(callback);
}

engine::Sequence DefaultBannerAnimation::Play(Ease ease, void (DefaultBannerAnimation::*onComplete)()) {
  _sequence = engine::Sequence(_banner);
  _sequence.Eased(ease).Unscaled().OnComplete(this, base::Guard(this, onComplete));
  return _sequence;
}

// Sets the starting alpha at once, so it suits only a fade that opens its sequence. It needs a
// canvas group.
engine::Tween DefaultBannerAnimation::Fade(float from, float to, float seconds) {
  _canvasGroup->SetAlpha(from);
  return engine::Tweens::Fade(_canvasGroup, to, seconds);
}

void DefaultBannerAnimation::CompleteShow() {
  _banner->SetActive(true);
  if (_canvasGroup) {
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetBlocksRaycasts(true);
  }
  _banner->SetScale(1);
  Complete();
}

void DefaultBannerAnimation::CompleteHide() {
  if (_canvasGroup) {
    _canvasGroup->SetBlocksRaycasts(true);
    _canvasGroup->SetAlpha(0);
  }
  _banner->SetActive(false);
  Complete();
}

void DefaultBannerAnimation::Complete() {
  _sequence = {};
  // Both members are emptied before the callback runs, so a request made from inside it is not
  // wiped afterwards.
  base::Invoke(std::exchange(_callback, nullptr));
}

}  // namespace tessaly::ui
