#include <cmath>

#include "banners/animation/banners_animator.h"
#include "banners/animation/view_wrap.h"
#include "banners/banner_curves.h"
#include "banners/layout/banners_position_provider.h"
#include "banners/order/banners_view_order_provider.h"
#include "banners/scroll/i_banners_scroll_controller.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::banners {
namespace {

/// Between the end of the scroll and the banner's entrance.
constexpr float kPauseSeconds = 0.3f;

/// Alpha and scale go together: an earlier hide may have left both at 0.
void Activate(IBannerView& view, float presence) {
  view.AlphaGroup()->SetAlpha(presence);
  view.Transform()->SetScale(presence);
  view.SetIsActive(true);
}

void FinishShow(const ViewActivityRequest& request) {
  request.Target->SetStatus(ViewStatus::Shown);
  base::Invoke(request.OnComplete);
}

}  // namespace

void BannersAnimatorBase::ProcessShowRequest(const ViewActivityRequest& request, bool forceScroll) {
  IBannerView& view = *request.Target;
  view.SetStatus(ViewStatus::Showing);
  _orderProvider->Add(request.Target);
  ApplySize(view);
  _scrollController->UpdateWidth();
  if (!request.WithAnimation) return ShowNonAnimated(request);

  const std::optional<int> index = IndexOf(view);
  if (!index) throw base::InvalidOperationError("A banner without metadata has no slot to be shown in");
  const bool hasCompany = LastIndex() > 0;
  if (hasCompany && index == LastIndex()) {
    ShowSlide(request, Side::Right, forceScroll);
  } else if (hasCompany && index == 0) {
    ShowSlide(request, Side::Left, forceScroll);
  } else {
    ShowUpScale(request, forceScroll && hasCompany);
  }
}

void BannersAnimatorBase::ShowNonAnimated(const ViewActivityRequest& request) {
  Activate(*request.Target, 1);
  SetInPosition(*request.Target);
  AnimateMoveToDesiredPositions({MoveCurve()});
  GetOrCreateWrap(request.Target);
  FinishShow(request);
}

void BannersAnimatorBase::ShowSlide(const ViewActivityRequest& request, Side side, bool forceScroll) {
  const ViewRef view = request.Target;
  const int index = *IndexOf(*view);
  float scrollSeconds = 0;
  if (forceScroll && side == Side::Left) {
    scrollSeconds = _scrollController->SnapToBanner(index);
  } else if (forceScroll && index >= 2) {
    const float formerEnd =
        _positionProvider->GetRightCornerPosition(index - 1) + _layoutDataProvider->DynamicPadding();
    scrollSeconds = _scrollController->SnapRightTo(formerEnd);
  }

  const float from = GetOutsidePosition(*view, side);
  const float to = GetDesiredPosition(*view);
  const MoveTiming timing{MoveCurve(), scrollSeconds + kPauseSeconds, std::abs(to - from) / SlideSpeed};
  AnimateMoveToDesiredPositions(timing);
  const engine::Sequence slide = AnimateMoveToPosition(view, to, timing, [request] { FinishShow(request); });
  // Only now: a banner that has been here before got a move with the others, which the slide has just completed.
  SetX(*view, from);
  Activate(*view, 1);

  if (!forceScroll) return;
  slide.CallAt(timing.delay, [this, view, side] {
    const std::optional<int> slot = IndexOf(*view);
    if (!slot || !_scrollController) return;
    side == Side::Left ? _scrollController->SnapLeftTo(*slot) : _scrollController->SnapRightTo(*slot);
  });
}

// With `forceScroll` the banner stands between two others.
void BannersAnimatorBase::ShowUpScale(const ViewActivityRequest& request, bool forceScroll) {
  const int index = *IndexOf(*request.Target);
  const float gap =
      (_positionProvider->GetRightCornerPosition(index - 1) + _positionProvider->GetLeftCornerPosition(index)) / 2;
  const float scrollSeconds = forceScroll ? _scrollController->FocusOnPosition(gap) : 0;
  SetInPosition(*request.Target);
  AnimateMoveToDesiredPositions({MoveCurve(), scrollSeconds});
  const engine::Sequence growth = AnimateUpScaleShow(request, scrollSeconds + kPauseSeconds);

  if (!forceScroll) return;
  // The view follows the opening gap to its middle, half a slot in the time that the neighbours take to part.
  const auto followGap = [this, index] {
    const float halfPitch = (_layoutDataProvider->Spacing() + _layoutDataProvider->BannerSize().x) / 2;
    if (_scrollController) _scrollController->FocusOnBanner(index, {.speedOverride = halfPitch / MoveDuration});
  };
  engine::Tweens::After(this, scrollSeconds, followGap).Unscaled();
  growth.Call([this] {
    if (_scrollController) _scrollController->DoSnap();
  });
}

engine::Sequence BannersAnimatorBase::AnimateUpScaleShow(const ViewActivityRequest& request, float delay) {
  Activate(*request.Target, 0);
  return AnimateScale(request.Target, 1, delay, [request] { FinishShow(request); });
}

// In these three a feature's callback may have destroyed a banner of the batch.

void BannersAnimatorBase::MakeRoomForBatch(std::span<const ViewActivityRequest> requests) {
  FinalizeAnimations();
  for (const ViewActivityRequest& request : requests) {
    if (request.Target) _orderProvider->Add(request.Target);
  }
  _scrollController->UpdateWidth();
  _scrollController->ResetScrollPosition();
}

void BannersAnimatorBase::ShowBatchAnimated(std::span<const ViewActivityRequest> requests) {
  AnimateMoveToDesiredPositions({MoveCurve()});
  for (const ViewActivityRequest& request : requests) {
    if (!request.Target) continue;
    ApplySize(*request.Target);
    SetInPosition(*request.Target);
    request.Target->SetStatus(ViewStatus::Showing);
    AnimateUpScaleShow(request, 0);
  }
}

void BannersAnimatorBase::ShowBatchNonAnimated(std::span<const ViewActivityRequest> requests) {
  for (const ViewActivityRequest& request : requests) {
    if (!request.Target) continue;
    GetOrCreateWrap(request.Target);
    ApplySize(*request.Target);
    Activate(*request.Target, 1);
    FinishShow(request);
  }
  ForEachView([this](const ViewRef& view, ViewWrap& wrap) {
    // A move begun by such a destroy aims at a slot of the order as it was then.
    wrap.MoveSequence().Kill();
    SetInPosition(*view);
  });
}

}  // namespace tessaly::banners
