#pragma once

#include <memory>

#include "banners/view/banner_view.h"
#include "base/guard.h"
#include "engine/scene/component.h"

namespace tessaly::banners {

class BannersActivityObserver;
class BannersScrollController;
class DeviceSpecificBannersLayoutSettings;
class IBannerAppStateSender;
class IBannersActivityStrategy;
class IBannersLayoutDataProvider;
class IBannersPositionProvider;
class IBannersScrollController;
class IBannersViewOrderProvider;

/// The root of the carousel: builds its parts, passes the observer's requests to the strategy, and starts and stops
/// their processing. Everything else is ignored before `Initialize`, and so is a second `Initialize`.
class BannersManagerBase : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  bool IsInitialized() const { return _isInitialized; }
  bool AbleToProcessRequests() const { return _isInitialized && _isSubscribed; }
  virtual base::Ref<IBannersScrollController> ScrollController() const = 0;

  /// From here on requests are queued. `stateSender` may be empty.
  void Initialize(std::shared_ptr<BannersActivityObserver> observer,
                  std::shared_ptr<IBannerAppStateSender> stateSender = nullptr);
  void OnOrientationChanged();
  /// Requests are served from the end of this frame. Does nothing while the node is inactive.
  void StartProcessing();
  /// Running animations jump to their end; requests wait for the next start.
  void StopProcessing();
  /// Drops the waiting requests and empties the observer. It runs again when the component is destroyed.
  void Dispose();

 protected:
  /// The controller may have been destroyed already.
  virtual void SafeDisableScrollController() = 0;

  void OnDestroy() override { Dispose(); }

  std::shared_ptr<BannersActivityObserver> ActivityObserver;
  std::shared_ptr<IBannersViewOrderProvider> OrderProvider;
  std::shared_ptr<IBannersLayoutDataProvider> LayoutDataProvider;
  std::shared_ptr<IBannersPositionProvider> PositionProvider;
  std::shared_ptr<IBannersActivityStrategy> ActivityStrategy;

 private:
  void SubscribeToObserver();
  void UnsubscribeFromObserver();
  void OnShowRequest(ViewRef bannerView, bool withAnimation, base::Action onComplete);
  void OnHideRequest(ViewRef bannerView, bool withAnimation, base::Action onComplete);
  void OnDestroyRequest(ViewRef bannerView);
  void OnFinalizeRequest(ViewRef bannerView);
  engine::Routine DelayedStartProcessing();
  /// Puts a banner that is not on screen into the row's content, inactive.
  void PrepareView(IBannerView& view);

  base::Ref<DeviceSpecificBannersLayoutSettings> _layoutSettings;
  engine::RoutineHandle _delayedStartRoutine;
  bool _isInitialized = false;
  bool _isSubscribed = false;
};

/// The manager of `assets/banners/carousel.yaml`.
class SimpleBannersManager final : public BannersManagerBase {
 public:
  void Describe(base::Fields& fields) override;

  base::Ref<IBannersScrollController> ScrollController() const override;

 private:
  void SafeDisableScrollController() override;

  base::Ref<BannersScrollController> _scrollController;
};

}  // namespace tessaly::banners
