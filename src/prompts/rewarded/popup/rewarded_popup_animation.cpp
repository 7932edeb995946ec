/*
 * Plays the offer popup in and out, with one pair of movements for the middle of the screen and
 * one for the bottom edge. PlayShow hides both groups, runs the show logic and then builds the
 * tween, while PlayHide runs its callbacks only after the movement has ended. Both share one tween
 * member and stop its former movement first.
 */
#include "prompts/rewarded/popup/rewarded_popup_animation.h"

#include "core/screen/screen_utils.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "ui/design/animation_utils.h"
#include "ui/design/design_constants.h"
#include "ui/popups/zor_popup_animation.h"

namespace tessaly::prompts {
namespace {

namespace Tweens = engine::Tweens;
/// The centred popup moves as every other popup does.
using Pop = ui::ZorPopupAnimation;

constexpr float kBottomFadeInSeconds = 0.2f;
constexpr float kRiseSeconds = 0.35f;
constexpr float kSinkSeconds = 0.4f;

engine::Curve BounceCurve() {
  return ui::AnimationUtils::CreateCurve(0.23f, 1.56f, 0.57f, 1.24f);
}

}  // namespace

void RewardedPopupAnimation::Describe(base::Fields& fields) {
  fields.Required("background", _background);
  fields.Required("content", _content);
  fields.Required("contentRt", _contentRt);
  fields.Required("fullRt", _fullRt);
  fields.Optional("bottomOffsetForBottomContent", _bottomOffsetForBottomContent);
}

void RewardedPopupAnimation::PlayShow(base::Action showLogic, base::Action onComplete) {
  // A hide that is still running would otherwise go on changing the same alphas, scale and
  // position.
  _sequence.Kill();
  _background->SetAlpha(0);
  _content->SetAlpha(0);
  // It gives the content the height that the bottom popup starts from.
  base::Invoke(showLogic);
  _sequence = (_isBottomPopup ? ShowAtBottom() : ShowCentered()).Unscaled().OnComplete(std::move(onComplete));
}

void RewardedPopupAnimation::PlayHide(base::Action hideLogic, base::Action onComplete) {
  // As in PlayShow, this stops a show that has not finished.
  _sequence.Kill();
  _sequence = (_isBottomPopup ? HideAtBottom() : HideCentered()).Unscaled().OnComplete([this, hideLogic, onComplete] {
    // Alpha and scale go back to 1 before the callbacks run, so the content is not left faded or
    // shrunk by the hide.
    _content->SetAlpha(1);
    _contentRt->SetScale(1);
    base::Invoke(hideLogic);
    base::Invoke(onComplete);
  });
}

engine::Tween RewardedPopupAnimation::ShowCentered() {
  // Anchors and pivot are set at every show, since the same content may have been placed at the
  // bottom before.
  Anchor({0.5f, 0.5f}, 0);
  return ui::PopIn(Centred(), 1, Pop::Pop()).TiedTo(this);
}

engine::Tween RewardedPopupAnimation::HideCentered() {
  return ui::PopOut(Centred(), Pop::Pop()).TiedTo(this);
}

ui::PoppingPanel RewardedPopupAnimation::Centred() const {
  return {.backGroup = _background, .body = _content, .scaled = _contentRt};
}

engine::Tween RewardedPopupAnimation::ShowAtBottom() {
  // The bottom movement does not animate the scale, so it must start from full size.
  _contentRt->SetScale(1);
  // The position is computed from the content's present height, which is why this cannot run
  // before the show logic.
  Anchor({0.5f, 0}, SunkenY());
  // The popup comes to rest above the safe area's lower inset, by 4 units unless the field says
  // otherwise.
  const float restingY = core::ScreenUtils::ScaledSafeArea(*_fullRt).y + _bottomOffsetForBottomContent;
  return engine::Sequence(this)
      .Append(Tweens::Fade(_background, 1, Pop::BackAnimationDuration).Eased(ui::DesignConstants::Default))
      .Join(Tweens::Fade(_content, 1, kBottomFadeInSeconds).Eased(ui::DesignConstants::Default))
      .Join(Tweens::MoveY(_contentRt, restingY, kRiseSeconds).Eased(BounceCurve()));
}

engine::Tween RewardedPopupAnimation::HideAtBottom() {
  // The fades and the sinking start together, each with its own duration.
  return engine::Sequence(this)
      .Append(Tweens::Fade(_background, 0, Pop::HideAnimationDuration).Eased(ui::DesignConstants::Default))
      .Join(Tweens::Fade(_content, 0, Pop::HideAnimationDuration).Eased(ui::DesignConstants::Default))
      .Join(Tweens::MoveY(_contentRt, SunkenY(), kSinkSeconds).Eased(ui::DesignConstants::Default));
}

// Anchor and pivot are the same point, so y is the distance between that point of the content and
// the same point of its parent.
void RewardedPopupAnimation::Anchor(engine::Vec2 anchor, float y) {
  _contentRt->SetAnchors(anchor, anchor);
  _contentRt->SetPivot(anchor);
  _contentRt->SetAnchoredPosition({0, y});
}

float RewardedPopupAnimation::SunkenY() const {
  // The pivot is at the bottom edge here, so a content 300 high starts and ends at -150, with its
  // lower half below the parent's edge.
  return -_contentRt->Size().y / 2;
}

}  // namespace tessaly::prompts
