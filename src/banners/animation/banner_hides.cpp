/*
 * Picks one of three ways to take a banner off the row: at once, by a slide past the nearer end,
 * or by shrinking in place. Each removes it from the order first and then sends the others to
 * their slots, and all end in the same completion.
 */
#include "banners/animation/banners_animator.h"
#include "banners/animation/view_wrap.h"
#include "banners/banner_curves.h"
#include "banners/order/banners_view_order_provider.h"
#include "banners/scroll/i_banners_scroll_controller.h"
#include "engine/scene/node.h"

namespace tessaly::banners {

void BannersAnimatorBase::ProcessHideRequest(const ViewActivityRequest& request, bool forceScroll) {
  IBannerView& view = *request.Target;
  view.SetStatus(ViewStatus::Hiding);
  if (!request.WithAnimation) return HideNonAnimated(request);

  // With three new banners, 0 and 2 slide and 1 shrinks. A lone banner, one shown before or one
  // without metadata also shrinks.
  const bool maySlide = LastIndex() > 0 && view.MetaData() && !view.MetaData()->WasShownBefore;
  if (maySlide && IndexOf(view) == LastIndex()) {
    HideSlide(request, Side::Right, forceScroll);
  } else if (maySlide && IndexOf(view) == 0) {
    HideSlide(request, Side::Left, forceScroll);
  } else {
    HideDownScaled(request, forceScroll);
  }
}

void BannersAnimatorBase::HideNonAnimated(const ViewActivityRequest& request) {
  _orderProvider->Remove(request.Target);
  AnimateMoveToDesiredPositions({MoveCurve()});
  // No sequence will call the completion here, so it is run on the spot.
  HideCompletion(request, /*forceScroll=*/false)();
}

void BannersAnimatorBase::HideSlide(const ViewActivityRequest& request, Side side, bool forceScroll) {
  const ViewRef& view = request.Target;
  const MoveTiming timing{MoveReverseCurve(), forceScroll ? _scrollController->ScrollToBanner(*view->Transform()) : 0};
  const float outside = GetOutsidePosition(*view, side);
  // Out of the order and already `Hiding`, the banner is passed over by the row's moves, and gets
  // its own move below.
  _orderProvider->Remove(view);
  AnimateMoveToDesiredPositions(timing);
  AnimateMoveToPosition(view, outside, timing, HideCompletion(request, forceScroll));
}

void BannersAnimatorBase::HideDownScaled(const ViewActivityRequest& request, bool forceScroll) {
  const ViewRef& view = request.Target;
  const float scrollSeconds = forceScroll ? _scrollController->FocusOnBanner(*view->Transform()) : 0;
  _orderProvider->Remove(view);
  // The shrinking takes only the animation slot of the wrap, so a running move would go on beside
  // it.
  GetOrCreateWrap(view)->MoveSequence().Kill();
  // The others close the gap once the banner has shrunk.
  AnimateMoveToDesiredPositions({MoveCurve(), scrollSeconds + ScaleAnimationDuration});
  // After a scroll of 0.5 s the banner shrinks from 0.5 to 0.9 s, and the others move from then
  // until 1.3 s.
  AnimateScale(view, 0, scrollSeconds, HideCompletion(request, forceScroll));
}

// For a sequence of `NewSequence`, which is tied to the animator.
base::Action BannersAnimatorBase::HideCompletion(const ViewActivityRequest& request, bool forceScroll) {
  // The request is captured by value, as a sequence may call this long after the caller has
  // returned. Its own callback comes last and finds the banner hidden and the width updated.
  return [this, request, forceScroll] {
    request.Target->SetStatus(ViewStatus::Hidden);
    request.Target->SetIsActive(false);
    _scrollController->UpdateWidth();
    if (forceScroll) _scrollController->DoSnap();
    base::Invoke(request.OnComplete);
  };
}

}  // namespace tessaly::banners
