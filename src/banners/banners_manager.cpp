/*
 * Wires the row's layout, order, position, scroll and animation parts together and forwards the
 * observer's four kinds of request to the activity strategy. A show request passes through a
 * preparation step first, so that a banner new to the row is already a child of the scroll
 * content, with the right size, when the strategy gets it. Stopping keeps the subscription, so
 * requests that arrive meanwhile still reach the strategy and wait there; disposal ends it. The
 * scroll controller comes from the derived class, while the other parts share one layout and one
 * order object created during initialization.
 */
#include "banners/banners_manager.h"

#include "banners/animation/banners_animator.h"
#include "banners/layout/banners_position_provider.h"
#include "banners/order/banners_view_order_provider.h"
#include "banners/requests/banners_activity_observer.h"
#include "banners/requests/banners_activity_strategy.h"
#include "banners/scroll/banners_scroll_controller.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::banners {
namespace {

// A view that is hiding from a slot it has had is left alone, because preparing would deactivate
// it and reset its position in mid-animation. The index survives removal from the row, so it tells
// that the view was placed at some time, not that it is there now.
bool NeedsPreparing(const IBannerView& view) {
  // A banner can be asked to hide before its first show, and is then `Hiding` without ever having been in the row.
  const bool wasNeverPlaced = !view.MetaData() || !view.MetaData()->Index;
  const ViewStatus status = view.Status();
  return status == ViewStatus::Undefined || status == ViewStatus::Hidden ||
         (status == ViewStatus::Hiding && wasNeverPlaced);
}

}  // namespace

void BannersManagerBase::Describe(base::Fields& fields) {
  fields.Required("layoutSettings", _layoutSettings);
}

void BannersManagerBase::Initialize(std::shared_ptr<BannersActivityObserver> observer,
                                    std::shared_ptr<IBannerAppStateSender> stateSender) {
  if (_isInitialized) return;
  const auto scroll = ScrollController();
  ActivityObserver = std::move(observer);
  OrderProvider = std::make_shared<BannersViewOrderProvider>();
  // The layout computes its first measures inside its constructor, from the banner count and the
  // viewport, so the order provider must exist by now.
  LayoutDataProvider =
      std::make_shared<BannersLayoutDataProvider>(_layoutSettings, OrderProvider, scroll->ScrollView()->Viewport());
  PositionProvider = std::make_shared<BannersPositionProvider>(LayoutDataProvider);
  scroll->Initialize(LayoutDataProvider, OrderProvider, PositionProvider, std::move(stateSender));
  ActivityStrategy = std::make_shared<BannersActivityStrategy>(
      std::make_shared<BannersAnimatorBase>(OrderProvider, LayoutDataProvider, PositionProvider, scroll));
  SubscribeToObserver();
  // Must be set before the call below, which returns at once while the flag is false.
  _isInitialized = true;
  OnOrientationChanged();
}

void BannersManagerBase::OnOrientationChanged() {
  if (!_isInitialized) return;
  // The layout goes first: it marks its cached measures dirty, so whatever the next two calls read
  // from it is computed anew.
  LayoutDataProvider->OnOrientationChanged();
  ScrollController()->OnOrientationChanged();
  ActivityStrategy->OnOrientationChanged();
}

void BannersManagerBase::StartProcessing() {
  if (!_isInitialized || !GetNode().IsActiveInHierarchy()) return;
  // Restores the subscription if `Dispose` has ended it; otherwise the flag turns this into a
  // no-op.
  SubscribeToObserver();
  ScrollController()->SetScrollingEnabled(true);
  // A second start before the frame ends keeps the pending routine, so a single handle is enough
  // for `StopProcessing` to cancel it.
  if (!_delayedStartRoutine.IsRunning()) _delayedStartRoutine = StartRoutine(DelayedStartProcessing());
}

engine::Routine BannersManagerBase::DelayedStartProcessing() {
  // The viewport has its width only after this frame's layout.
  co_await engine::EndOfFrame();
  // The measures cached at initialization may come from a viewport that had no width yet, so they
  // are dropped before the first requests are served.
  OnOrientationChanged();
  ActivityStrategy->StartProcessing();
}

void BannersManagerBase::StopProcessing() {
  if (!_isInitialized) return;
  // Cancels a start that still waits for the end of the frame and would otherwise begin processing
  // after this stop.
  std::exchange(_delayedStartRoutine, {}).Stop();
  ScrollController()->SetScrollingEnabled(false);
  ActivityStrategy->StopProcessing();
}

void BannersManagerBase::Dispose() {
  if (!_isInitialized) return;
  std::exchange(_delayedStartRoutine, {}).Stop();
  SafeDisableScrollController();
  // Comes before the parts are emptied, so that no request from the observer reaches a strategy
  // that is already disposed of.
  UnsubscribeFromObserver();
  ActivityStrategy->Dispose();
  // The layout stops following the count before the order provider is cleared, so the count of 0
  // raised by that clearing no longer reaches it.
  LayoutDataProvider->Dispose();
  OrderProvider->Dispose();
  ActivityObserver->Dispose();
}

void BannersManagerBase::SubscribeToObserver() {
  // `exchange` sets the flag and tests its old value in one step, so repeated calls do not
  // register the handlers twice.
  if (std::exchange(_isSubscribed, true)) return;
  ActivityObserver->ShowRequest.Subscribe(this, &BannersManagerBase::OnShowRequest);
  ActivityObserver->HideRequest.Subscribe(this, &BannersManagerBase::OnHideRequest);
  ActivityObserver->DestroyRequest.Subscribe(this, &BannersManagerBase::OnDestroyRequest);
  ActivityObserver->FinalizeRequest.Subscribe(this, &BannersManagerBase::OnFinalizeRequest);
}

void BannersManagerBase::UnsubscribeFromObserver() {
  _isSubscribed = false;
  ActivityObserver->ShowRequest.UnsubscribeAll(this);
  ActivityObserver->HideRequest.UnsubscribeAll(this);
  ActivityObserver->DestroyRequest.UnsubscribeAll(this);
  ActivityObserver->FinalizeRequest.UnsubscribeAll(this);
}

void BannersManagerBase::OnShowRequest(ViewRef bannerView, bool withAnimation, base::Action onComplete) {
  if (!bannerView) return;
  // Must precede the strategy call, which can start the show animation before it returns.
  if (NeedsPreparing(*bannerView)) PrepareView(*bannerView);
  ActivityStrategy->OnBannerShowRequest(std::move(bannerView), withAnimation, std::move(onComplete));
}

void BannersManagerBase::OnHideRequest(ViewRef bannerView, bool withAnimation, base::Action onComplete) {
  // The strategy reads the target's status without a check of its own, so an empty reference must
  // not get past this point.
  if (bannerView) ActivityStrategy->OnBannerHideRequest(std::move(bannerView), withAnimation, std::move(onComplete));
}

void BannersManagerBase::OnDestroyRequest(ViewRef bannerView) {
  ActivityStrategy->OnBannerDestroyRequest(std::move(bannerView));
}

void BannersManagerBase::OnFinalizeRequest(ViewRef bannerView) {
  ActivityStrategy->OnFinalizeRequest(std::move(bannerView));
}

void BannersManagerBase::PrepareView(IBannerView& view) {
  view.SetIsActive(false);
  engine::Node& node = *view.Transform();
  node.SetParent(ScrollController()->ScrollView()->Content(), engine::Keep::Local);
  // Both anchors have x = 0, so horizontal positions count from the content's left edge, the same
  // origin that the position provider uses.
  node.SetAnchors({0, 0}, {0, 1});
  node.SetLocalPosition({});
  node.SetScale(1);
  node.SetSize(LayoutDataProvider->BannerSize());
}

void SimpleBannersManager::Describe(base::Fields& fields) {
  // The base call must stay, as it is what binds `layoutSettings`.
  BannersManagerBase::Describe(fields);
  fields.Required("scrollController", _scrollController);
}

base::Ref<IBannersScrollController> SimpleBannersManager::ScrollController() const {
  return _scrollController;
}

void SimpleBannersManager::SafeDisableScrollController() {
  if (_scrollController) _scrollController->SetScrollingEnabled(false);
}

}  // namespace tessaly::banners
