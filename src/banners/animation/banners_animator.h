#pragma once

#include <memory>
#include <span>
#include <vector>

#include "banners/view/view_activity_request.h"
#include "base/ordered_map.h"
#include "engine/tween/tween.h"

namespace tessaly::banners {

class IBannersLayoutDataProvider;
class IBannersPositionProvider;
class IBannersScrollController;
class IBannersViewOrderProvider;
class ViewWrap;

/// Carries requests out on the screen, and keeps the order in step with it.
class IBannersAnimator {
 public:
  /// Everything has come to rest. After a request that needs no animation it is raised inside the call, but never
  /// before the animator's own operation has ended.
  base::Event<> AnimationCompleted;

  virtual ~IBannersAnimator() = default;

  /// Also true for the callbacks that run inside an operation, so that what they ask for waits its turn.
  virtual bool IsPlaying() const = 0;
  /// `forceScroll` brings the banner into view before it is animated.
  virtual void ProcessRequest(const ViewActivityRequest& request, bool forceScroll) = 0;
  /// Shows them together, and puts the row back to its start.
  virtual void ShowBatch(std::span<const ViewActivityRequest> requests, bool withAnimation) = 0;
  /// These two bring running animations to their end at once, with their callbacks.
  virtual void FinalizeAnimations() = 0;
  virtual void Finalize(const ViewRef& view) = 0;
  virtual void OnOrientationChange() = 0;
  /// Ends everything without completing it, and forgets every view.
  virtual void Dispose() = 0;
};

/// A banner at an end of the row slides, and any other grows or shrinks in place; those animations are in
/// `banner_shows.cpp` and `banner_hides.cpp`. Owned by a `shared_ptr`.
class BannersAnimatorBase final : public base::Object, public IBannersAnimator {
 public:
  static constexpr float MoveDuration = 0.4f;
  static constexpr float ScaleAnimationDuration = 0.4f;
  /// Content units a second.
  static constexpr float SlideSpeed = 492.5f;

  BannersAnimatorBase(std::shared_ptr<IBannersViewOrderProvider> orderProvider,
                      std::shared_ptr<IBannersLayoutDataProvider> layoutDataProvider,
                      std::shared_ptr<IBannersPositionProvider> positionProvider,
                      base::Ref<IBannersScrollController> scrollController);

  bool IsPlaying() const override;
  void ProcessRequest(const ViewActivityRequest& request, bool forceScroll) override;
  void ShowBatch(std::span<const ViewActivityRequest> requests, bool withAnimation) override;
  void FinalizeAnimations() override;
  void Finalize(const ViewRef& view) override;
  void OnOrientationChange() override;
  void Dispose() override;

 private:
  enum class Side { Left, Right };

  struct MoveTiming {
    engine::Curve curve;
    float delay = 0;
    float duration = MoveDuration;
  };

  /// Holds `AnimationCompleted` back while `operation` runs: the next request must not start on an order that is
  /// about to change.
  void RunOperation(const base::Action& operation);
  void RaiseIfAtRest();
  void ProcessDestroyRequest(const ViewActivityRequest& request);

  void ProcessShowRequest(const ViewActivityRequest& request, bool forceScroll);
  void ShowNonAnimated(const ViewActivityRequest& request);
  void ShowSlide(const ViewActivityRequest& request, Side side, bool forceScroll);
  void ShowUpScale(const ViewActivityRequest& request, bool forceScroll);
  void MakeRoomForBatch(std::span<const ViewActivityRequest> requests);
  void ShowBatchAnimated(std::span<const ViewActivityRequest> requests);
  void ShowBatchNonAnimated(std::span<const ViewActivityRequest> requests);
  engine::Sequence AnimateUpScaleShow(const ViewActivityRequest& request, float delay);

  void ProcessHideRequest(const ViewActivityRequest& request, bool forceScroll);
  void HideNonAnimated(const ViewActivityRequest& request);
  void HideSlide(const ViewActivityRequest& request, Side side, bool forceScroll);
  void HideDownScaled(const ViewActivityRequest& request, bool forceScroll);
  base::Action HideCompletion(const ViewActivityRequest& request, bool forceScroll);

  /// Moves every banner that is in the row to its slot.
  void AnimateMoveToDesiredPositions(const MoveTiming& timing);
  engine::Sequence AnimateMoveToPosition(const ViewRef& view, float x, const MoveTiming& timing,
                                         base::Action onComplete = nullptr);
  /// Fades and scales it to 0 or 1.
  engine::Sequence AnimateScale(const ViewRef& view, float to, float delay, base::Action onComplete);
  engine::Sequence NewSequence(const IBannerView& view, float delay, base::Action onComplete);

  /// The local x at the banner's slot, or at the slot after the last while it has none.
  float GetDesiredPosition(const IBannerView& view) const;
  /// The local x at which the banner is well outside the content.
  float GetOutsidePosition(const IBannerView& view, Side side) const;
  void SetInPosition(IBannerView& view) const { SetX(view, GetDesiredPosition(view)); }
  static void SetX(IBannerView& view, float x);
  void ApplySize(IBannerView& view) const;
  static std::optional<int> IndexOf(const IBannerView& view);
  int LastIndex() const;

  std::shared_ptr<ViewWrap> GetOrCreateWrap(const ViewRef& view);
  std::shared_ptr<ViewWrap> TryGetWrap(const ViewRef& view) const;
  /// For each live view of the registry. `visit` may run callbacks that change it.
  void ForEachView(const std::function<void(const ViewRef&, ViewWrap&)>& visit);
  void OnWrapAnimationCompleted(ViewWrap& wrap);

  std::shared_ptr<IBannersViewOrderProvider> _orderProvider;
  std::shared_ptr<IBannersLayoutDataProvider> _layoutDataProvider;
  std::shared_ptr<IBannersPositionProvider> _positionProvider;
  base::Ref<IBannersScrollController> _scrollController;
  /// Every view that was ever placed and is not destroyed.
  base::OrderedMap<ViewRef, std::shared_ptr<ViewWrap>> _allWraps;
  int _operationDepth = 0;
  bool _isCompletionDue = false;
};

}  // namespace tessaly::banners
