/*
 * Queues show and hide requests and hands them to the animator one at a time, going on whenever an
 * animation completes. Destroy and finalize requests skip the queue, after dropping what was
 * waiting for the same view. A start first plays the waiting shows as one batch, and while
 * processing is stopped the requests just gather. A view has at most one request in the queue,
 * since a newer one replaces it.
 */
#include "banners/requests/banners_activity_strategy.h"

#include "banners/animation/banners_animator.h"
#include "engine/scene/application.h"

namespace tessaly::banners {
namespace {

/// Outlives the menu: only the first start of a run may animate its batch.
struct CarouselHistory {
  bool WasShownBefore = false;
};

// False also when the metadata is missing or keeps no record of earlier shows, and so is the
// function below. Neither is therefore the negation of the other: such a banner is known neither
// as new nor as repeated.
bool IsKnownFirstShow(const IBannerMetaData* metaData) {
  return metaData && metaData->SupportsWasShownBefore() && !metaData->WasShownBefore;
}

bool IsKnownRepeatedShow(const IBannerMetaData* metaData) {
  return metaData && metaData->SupportsWasShownBefore() && metaData->WasShownBefore;
}

}  // namespace

void BannersActivityStrategy::StartProcessing() {
  if (std::exchange(_isProcessingStarted, true)) return;
  // Subscribed before the batch starts, so that its completion carries on with the requests left
  // in the queue.
  _animator->AnimationCompleted.Subscribe(this, &BannersActivityStrategy::TryProcessRequests);
  const bool isFirstStart = !std::exchange(engine::System<CarouselHistory>().WasShownBefore, true);
  if (const auto batch = SelectRequestsToShow(); !batch.empty()) {
    _animator->ShowBatch(batch, /*withAnimation=*/isFirstStart);
  } else {
    // With no batch there is no completion to wait for, so the queue is set going directly.
    TryProcessRequests();
  }
}

void BannersActivityStrategy::StopProcessing() {
  if (!_isProcessingStarted) return;
  // Listening ends before the animations are finalized, since a completion raised by that would
  // otherwise start the next queued request.
  StopListening();
  _animator->FinalizeAnimations();
}

void BannersActivityStrategy::Dispose() {
  StopListening();
  _animator->Dispose();
  _activityRequests.clear();
}

void BannersActivityStrategy::StopListening() {
  _isProcessingStarted = false;
  _animator->AnimationCompleted.Unsubscribe(this, &BannersActivityStrategy::TryProcessRequests);
}

void BannersActivityStrategy::OnBannerShowRequest(ViewRef view, bool withAnimation, base::Action onComplete) {
  Enqueue({std::move(view), std::move(onComplete), RequestType::Show, withAnimation}, ViewStatus::Shown);
}

void BannersActivityStrategy::OnBannerHideRequest(ViewRef view, bool withAnimation, base::Action onComplete) {
  Enqueue({std::move(view), std::move(onComplete), RequestType::Hide, withAnimation}, ViewStatus::Hidden);
}

void BannersActivityStrategy::OnBannerDestroyRequest(ViewRef view) {
  ForgetRequestsAbout(view);
  _animator->ProcessRequest({std::move(view), nullptr, RequestType::Destroy}, /*forceScroll=*/false);
}

void BannersActivityStrategy::OnFinalizeRequest(ViewRef view) {
  ForgetRequestsAbout(view);
  _animator->Finalize(view);
}

void BannersActivityStrategy::OnOrientationChanged() {
  _animator->OnOrientationChange();
}

void BannersActivityStrategy::Enqueue(ViewActivityRequest request, ViewStatus goal) {
  // Runs before the status check, so it also cancels an opposite request that has not started. If
  // a shown banner is asked to hide while another animation plays, and then to show, the hide is
  // dropped and the show completes at once.
  ForgetRequestsAbout(request.Target);
  if (request.Target->Status() == goal) return base::Invoke(request.OnComplete);
  _activityRequests.push_back(std::move(request));
  TryProcessRequests();
}

std::vector<ViewActivityRequest> BannersActivityStrategy::SelectRequestsToShow() {
  ForgetDestroyedViews();
  std::vector<ViewActivityRequest> batch;
  for (ViewActivityRequest& request : std::exchange(_activityRequests, {})) {
    // A banner's first appearance gets an entrance of its own.
    const bool isDebut = request.WithAnimation && IsKnownFirstShow(request.Target->MetaData());
    // From a queue of show A, hide B and an animated first show of C, the batch takes A, while B
    // and C go back into the emptied queue in that order.
    const bool isBatched = request.RequestType == RequestType::Show && !isDebut;
    (isBatched ? batch : _activityRequests).push_back(std::move(request));
  }
  return batch;
}

void BannersActivityStrategy::TryProcessRequests() {
  // Comes first because the code below reads the target's metadata without checking the target.
  ForgetDestroyedViews();
  if (!_isProcessingStarted || _animator->IsPlaying() || _activityRequests.empty()) return;
  // Moved out and erased before the animator runs, so the queue is already consistent if a
  // completion during that call leads back here.
  const ViewActivityRequest request = std::move(_activityRequests.front());
  _activityRequests.erase(_activityRequests.begin());

  // A show scrolls to the banner unless it is unanimated and the banner is known to have been
  // shown before. One without such a record counts as news, and a hide does not force a scroll.
  const bool isNews = request.WithAnimation || !IsKnownRepeatedShow(request.Target->MetaData());
  _animator->ProcessRequest(request, /*forceScroll=*/request.RequestType == RequestType::Show && isNews);
}

void BannersActivityStrategy::ForgetRequestsAbout(const ViewRef& view) {
  std::erase_if(_activityRequests, [&](const ViewActivityRequest& request) { return request.Target == view; });
}

// The destroy request of a view that went without its adapter comes only at the end of the frame.
void BannersActivityStrategy::ForgetDestroyedViews() {
  std::erase_if(_activityRequests, [](const ViewActivityRequest& request) { return !request.Target; });
}

}  // namespace tessaly::banners
