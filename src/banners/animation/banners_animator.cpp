/*
 * Runs requests as operations that change the order and start tween sequences, with a `ViewWrap`
 * for each view to track what runs on it. Wraps report back when their sequences have ended, and
 * `AnimationCompleted` follows once no operation is open and no wrap is animated.
 * `_operationDepth` counts the nested operations, and `_isCompletionDue` remembers that a report
 * is owed. Sequence callbacks may re-enter and change the registry, so loops walk a copy of it and
 * read a banner's state again after a callback.
 */
#include "banners/animation/banners_animator.h"

#include <algorithm>

#include "banners/animation/view_wrap.h"
#include "banners/banner_curves.h"
#include "banners/layout/banners_position_provider.h"
#include "banners/order/banners_view_order_provider.h"
#include "banners/scroll/i_banners_scroll_controller.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::banners {

namespace Tweens = engine::Tweens;

BannersAnimatorBase::BannersAnimatorBase(std::shared_ptr<IBannersViewOrderProvider> orderProvider,
                                         std::shared_ptr<IBannersLayoutDataProvider> layoutDataProvider,
                                         std::shared_ptr<IBannersPositionProvider> positionProvider,
                                         base::Ref<IBannersScrollController> scrollController)
    : _orderProvider(std::move(orderProvider)),
      _layoutDataProvider(std::move(layoutDataProvider)),
      _positionProvider(std::move(positionProvider)),
      _scrollController(std::move(scrollController)) {}

bool BannersAnimatorBase::IsPlaying() const {
  return _operationDepth > 0 ||
         std::ranges::any_of(_allWraps, [](const auto& each) { return each.second->IsAnimated(); });
}

void BannersAnimatorBase::RunOperation(const base::Action& operation) {
  // A callback may drop the last owner of the animator, which is still used after `operation`
  // returns.
  const auto pin = base::Pin(this);
  ++_operationDepth;
  try {
    operation();
  } catch (...) {
    // Without this, `IsPlaying` would stay true for good after a throw. The report stays due, and
    // a later operation or wrap raises it.
    --_operationDepth;
    throw;
  }
  --_operationDepth;
  RaiseIfAtRest();
}

void BannersAnimatorBase::OnWrapAnimationCompleted(ViewWrap& /*wrap*/) {
  _isCompletionDue = true;
  RaiseIfAtRest();
}

void BannersAnimatorBase::RaiseIfAtRest() {
  // The flag is taken only at rest, and before the raise, so a handler can start a request that
  // earns a report of its own. In an operation nested in another, the depth falls from 2 to 1 and
  // nothing is raised; the outer one raises once.
  if (!IsPlaying() && std::exchange(_isCompletionDue, false)) AnimationCompleted.Raise();
}

void BannersAnimatorBase::ProcessRequest(const ViewActivityRequest& request, bool forceScroll) {
  RunOperation([&] {
    // Set up front, so that a request which starts no sequence is reported too.
    _isCompletionDue = true;
    switch (request.RequestType) {
      case RequestType::Show:
        return ProcessShowRequest(request, forceScroll);
      case RequestType::Hide:
        return ProcessHideRequest(request, forceScroll);
      case RequestType::Destroy:
        return ProcessDestroyRequest(request);
    }
    // Each case returns, so only a value outside the enumeration gets here.
    throw base::ArgumentOutOfRangeError("Unknown type of banner request");
  });
}

void BannersAnimatorBase::ShowBatch(std::span<const ViewActivityRequest> requests, bool withAnimation) {
  RunOperation([&] {
    _isCompletionDue = true;
    // An empty batch still raises the completion, as the flag is already set.
    if (requests.empty()) return;
    MakeRoomForBatch(requests);
    withAnimation ? ShowBatchAnimated(requests) : ShowBatchNonAnimated(requests);
  });
}

void BannersAnimatorBase::ProcessDestroyRequest(const ViewActivityRequest& request) {
  // Disposed before it leaves the registry: its sequences end without completing, and the wrap
  // makes no report.
  if (const auto wrap = TryGetWrap(request.Target)) wrap->Dispose();
  _allWraps.erase(request.Target);
  _orderProvider->Remove(request.Target);
  if (_scrollController) _scrollController->UpdateWidth();
  AnimateMoveToDesiredPositions({MoveCurve()});
  base::Invoke(request.OnComplete);
}

void BannersAnimatorBase::FinalizeAnimations() {
  // As one operation, the reports of all the wraps merge into a single completion. With nothing
  // running none becomes due here.
  RunOperation([this] { ForEachView([](const ViewRef&, ViewWrap& wrap) { wrap.ForceKill(true); }); });
}

void BannersAnimatorBase::Finalize(const ViewRef& view) {
  if (const auto wrap = TryGetWrap(view)) RunOperation([&] { wrap->ForceKill(true); });
}

void BannersAnimatorBase::OnOrientationChange() {
  RunOperation([this] {
    ForEachView([this](const ViewRef& view, ViewWrap&) { ApplySize(*view); });
    AnimateMoveToDesiredPositions({MoveCurve()});
  });
}

void BannersAnimatorBase::Dispose() {
  _isCompletionDue = false;
  // The registry is emptied before the first wrap is disposed, so code that re-enters meanwhile
  // finds no views.
  for (const auto& [view, wrap] : std::exchange(_allWraps, {})) wrap->Dispose();
}

void BannersAnimatorBase::AnimateMoveToDesiredPositions(const MoveTiming& timing) {
  const auto isInRow = [](const ViewRef& view) {
    return view && (view->Status() == ViewStatus::Shown || view->Status() == ViewStatus::Showing);
  };
  ForEachView([&](const ViewRef& view, ViewWrap& wrap) {
    // Before the slot is read: the callback of a slide that ends here may destroy banners.
    if (isInRow(view)) wrap.MoveSequence().Complete();
    // Asked again, since the callback of the completed move may have hidden or destroyed this very
    // banner.
    if (isInRow(view)) AnimateMoveToPosition(view, GetDesiredPosition(*view), timing);
  });
}

engine::Sequence BannersAnimatorBase::AnimateMoveToPosition(const ViewRef& view, float x, const MoveTiming& timing,
                                                            base::Action onComplete) {
  const engine::Sequence move =
      NewSequence(*view, timing.delay, std::move(onComplete))
          .Append(Tweens::MoveLocalX(view->Transform(), x, timing.duration).Eased(timing.curve));
  // The former move is completed, not dropped, so its `onComplete` still runs.
  GetOrCreateWrap(view)->Move(move, /*completeOld=*/true);
  return move;
}

engine::Sequence BannersAnimatorBase::AnimateScale(const ViewRef& view, float to, float delay,
                                                   base::Action onComplete) {
  // The fade follows the delay and the scale is joined to it, so both take the same 0.4 s.
  const engine::Sequence animation =
      NewSequence(*view, delay, std::move(onComplete))
          .Append(Tweens::Fade(view->AlphaGroup(), to, ScaleAnimationDuration).Eased(ScaleCurve()))
          .Join(Tweens::Scale(view->Transform(), to, ScaleAnimationDuration).Eased(ScaleCurve()));
  GetOrCreateWrap(view)->Animate(animation, /*completeOld=*/true);
  return animation;
}

engine::Sequence BannersAnimatorBase::NewSequence(const IBannerView& view, float delay, base::Action onComplete) {
  const engine::Sequence sequence(view.Transform());
  sequence.OnComplete(this, std::move(onComplete));
  // The wait goes in first, so whatever callers append starts after `delay`.
  return sequence.Wait(delay);
}

float BannersAnimatorBase::GetDesiredPosition(const IBannerView& view) const {
  const int slot = IndexOf(view).value_or(_orderProvider->ActiveBannersCount());
  // The local x is that of the pivot: a left corner at 440, a width of 200 and a pivot of 0.5 give
  // 540.
  return _positionProvider->GetLeftCornerPosition(slot) +
         _layoutDataProvider->BannerSize().x * view.Transform()->Pivot().x;
}

float BannersAnimatorBase::GetOutsidePosition(const IBannerView& view, Side side) const {
  // With a spacing of 20, a width of 200 and a pivot of 0.5 this is 240: x is -240 on the left,
  // and 1140 on the right of content 900 wide.
  const float clearance =
      2 * (_layoutDataProvider->Spacing() + _layoutDataProvider->BannerSize().x * view.Transform()->Pivot().x);
  return side == Side::Left ? -clearance : _scrollController->ContentWidth() + clearance;
}

void BannersAnimatorBase::SetX(IBannerView& view, float x) {
  view.Transform()->SetLocalPosition({x, view.Transform()->LocalPosition().y});
}

void BannersAnimatorBase::ApplySize(IBannerView& view) const {
  view.Transform()->SetSize(_layoutDataProvider->BannerSize());
}

std::optional<int> BannersAnimatorBase::IndexOf(const IBannerView& view) {
  return view.MetaData() ? view.MetaData()->Index : std::nullopt;
}

int BannersAnimatorBase::LastIndex() const {
  // It is -1 for an empty row and 0 for a lone banner, so a value above 0 means that there are at
  // least two.
  return _orderProvider->ActiveBannersCount() - 1;
}

std::shared_ptr<ViewWrap> BannersAnimatorBase::GetOrCreateWrap(const ViewRef& view) {
  // The lookup inserts an empty entry for a new view, which is filled at once, so each wrap is
  // subscribed to exactly once.
  std::shared_ptr<ViewWrap>& wrap = _allWraps[view];
  if (!wrap) {
    wrap = std::make_shared<ViewWrap>();
    wrap->AnimationCompleted.Subscribe(this, &BannersAnimatorBase::OnWrapAnimationCompleted);
  }
  return wrap;
}

std::shared_ptr<ViewWrap> BannersAnimatorBase::TryGetWrap(const ViewRef& view) const {
  const auto entry = _allWraps.find(view);
  return entry == _allWraps.end() ? nullptr : entry->second;
}

void BannersAnimatorBase::ForEachView(const std::function<void(const ViewRef&, ViewWrap&)>& visit) {
  // The copy keeps the iteration valid and the wraps alive while `visit` changes the registry.
  // Views destroyed on the way are skipped, and those added are not visited.
  const auto snapshot = _allWraps;
  for (const auto& [view, wrap] : snapshot) {
    if (view && _allWraps.contains(view)) visit(view, *wrap);
  }
}

}  // namespace tessaly::banners
