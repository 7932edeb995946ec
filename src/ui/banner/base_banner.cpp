/*
 * Keeps a banner's shown flag, subscription and state, and leaves the particular behaviour to
 * hooks such as OnShow and OnSubscribe. State changes pass through SetBannerState, which starts
 * the matching animation and then calls OnStateUpdated. Initialize must come before Hide, which
 * uses the animation without a check.
 */
#include "ui/banner/base_banner.h"

#include "base/errors.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "ui/banner/default_banner_animation.h"

namespace tessaly::ui {

void BannerBase::Describe(base::Fields& fields) {
  fields.Optional("rootBannerObject", _rootBannerObject);
  fields.Optional("canvasGroup", _canvasGroup);
}

engine::Node& BannerBase::GetRoot() const {
  return _rootBannerObject ? *_rootBannerObject : GetNode();
}

void BannerBase::Initialize(std::shared_ptr<IBannerAnimation> animation) {
  _animation = animation ? std::move(animation) : std::make_shared<DefaultBannerAnimation>(GetRoot(), _canvasGroup);
  OnInitialize();
}

void BannerBase::Show() {
  _isShown = true;
  OnShow();
}

void BannerBase::Hide() {
  _isShown = false;
  _animation->DoFinalize();
  // Without a view there is nothing to animate, so the state is set directly and OnStateUpdated is
  // not called.
  if (HasView()) return SetBannerState(BannerState::Hidden, false, nullptr);
  _state = BannerState::Hidden;
}

void BannerBase::Subscribe() {
  if (!CanSubscribe()) return;
  _isSubscribed = true;
  OnSubscribe();
}

void BannerBase::Unsubscribe() {
  // The flag is cleared before the hook runs, so a repeated call does nothing.
  if (std::exchange(_isSubscribed, false)) OnUnsubscribe();
}

void BannerBase::SetBannerState(BannerState state, bool animated, base::Action callback) {
  // Asking for the present state drops the callback uncalled; a change to Loading does not run it
  // either.
  if (std::exchange(_state, state) == state) return;
  switch (state) {
    case BannerState::Hidden:
      AnimateHide(animated, std::move(callback));
      break;
    case BannerState::Active:
    case BannerState::ActiveStub:
      AnimateShow(animated, std::move(callback));
      break;
    case BannerState::Loading:
      break;
    default:
      throw base::ArgumentOutOfRangeError("state: a banner cannot become " + base::EnumName(state));
  }
  OnStateUpdated();
}

void BannerBase::OnEnable() {
  if (_isShown) OnBecomeVisible();
}

void BannerBase::OnApplicationFocus(bool isFocused) {
  if (isFocused && _isSubscribed) OnFocused();
}

}  // namespace tessaly::ui
