/*
 * Passes show and hide on to the holder and lets the live-update hooks run only when the
 * subscribed state changes.
 */
#include "events/toolkit/banners/event_banner_base.h"

namespace tessaly::events {

void EventBannerBase::Configure(base::Ref<IBannerHolder> bannerHolder, std::uint32_t eventId) {
  _holder = std::move(bannerHolder);
  _eventId = eventId;
}

void EventBannerBase::Show(base::Action onDone) {
  if (_holder) {
    _holder->DoAnimationShow(true, std::move(onDone));
  } else {
    // With no holder there is nothing to animate, so the caller's follow-up runs at once.
    base::Invoke(onDone);
  }
}

void EventBannerBase::Hide(base::Action onDone) {
  if (_holder) {
    _holder->DoAnimationHide(std::move(onDone));
  } else {
    base::Invoke(onDone);
  }
}

void EventBannerBase::Subscribe() {
  if (_isSubscribed) return;
  // Set before the hook, so a nested call returns early.
  _isSubscribed = true;
  OnSubscribe();
}

void EventBannerBase::Unsubscribe() {
  if (!_isSubscribed) return;
  _isSubscribed = false;
  OnUnsubscribe();
}

}  // namespace tessaly::events
