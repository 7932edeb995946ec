#pragma once

#include <memory>
#include <vector>

#include "banners/view/view_activity_request.h"

namespace tessaly::banners {

class IBannersAnimator;

/// Decides when and how requests reach the animator.
class IBannersActivityStrategy {
 public:
  virtual ~IBannersActivityStrategy() = default;

  virtual void StartProcessing() = 0;
  virtual void StopProcessing() = 0;
  virtual void OnBannerShowRequest(ViewRef view, bool withAnimation, base::Action onComplete) = 0;
  virtual void OnBannerHideRequest(ViewRef view, bool withAnimation, base::Action onComplete) = 0;
  virtual void OnBannerDestroyRequest(ViewRef view) = 0;
  virtual void OnFinalizeRequest(ViewRef view) = 0;
  virtual void OnOrientationChanged() = 0;
  virtual void Dispose() = 0;
};

/// Queues shows and hides, of which only the latest for each banner survives. A start hands the waiting shows over as
/// one batch; after it they go one at a time, whenever the animator is idle. Destroy and finalize bypass the queue.
class BannersActivityStrategy final : public base::Object, public IBannersActivityStrategy {
 public:
  explicit BannersActivityStrategy(std::shared_ptr<IBannersAnimator> animator) : _animator(std::move(animator)) {}

  void StartProcessing() override;
  void StopProcessing() override;
  void OnBannerShowRequest(ViewRef view, bool withAnimation, base::Action onComplete) override;
  void OnBannerHideRequest(ViewRef view, bool withAnimation, base::Action onComplete) override;
  void OnBannerDestroyRequest(ViewRef view) override;
  void OnFinalizeRequest(ViewRef view) override;
  void OnOrientationChanged() override;
  void Dispose() override;

 private:
  /// A request for the status that its banner has already is answered at once.
  void Enqueue(ViewActivityRequest request, ViewStatus goal);
  /// Takes the shows that may be batched out of the queue.
  std::vector<ViewActivityRequest> SelectRequestsToShow();
  void TryProcessRequests();
  void ForgetRequestsAbout(const ViewRef& view);
  void ForgetDestroyedViews();
  void StopListening();

  std::shared_ptr<IBannersAnimator> _animator;
  std::vector<ViewActivityRequest> _activityRequests;
  bool _isProcessingStarted = false;
};

}  // namespace tessaly::banners
