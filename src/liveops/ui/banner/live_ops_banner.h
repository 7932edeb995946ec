#pragma once

#include <memory>

#include "base/enum_names.h"
#include "base/guard.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "ui/banner/banner_dates.h"

namespace tessaly::engine {
class CanvasGroup;
}
namespace tessaly::ui {
class IBannerAnimation;
class IWindowsManager;
}  // namespace tessaly::ui

namespace tessaly::liveops {

class ILiveOpsUiAdapter;
class IStartScreenPopupProvider;
class LiveOpsBannerVcBase;
class LiveOpsController;
class LiveOpsEvent;
class LiveOpsStartScreenPopupProvider;
enum class LiveOpsEventState;
struct LiveOpsServices;

enum class LiveOpsBannerState { None = 0, Hidden = 1, Active = 4 };
TESSALY_ENUM_NAMES(LiveOpsBannerState, None, Hidden, Active)

/// The current live-ops event's entry on the start screen, in a slot of the menu's carousel. It follows the
/// controller, copies the event's banner view from its pack into itself, shows the countdown, opens the event screen on
/// a tap, and once the event has ended asks the start screen to show its finish popup. The host calls `Initialize`
/// once, then `Show`/`Hide` as the slot comes and goes and `Subscribe`/`Unsubscribe` as the start screen takes input.
///
///     - LiveOpsBanner: {rootBannerObject: ., canvasGroup: .}
class LiveOpsBanner final : public engine::Component {
 public:
  static constexpr const char* _tag = "Banner";

  void Describe(base::Fields& fields) override;
  void OnDestroy() override;
  void OnApplicationFocus(bool isFocused) override;

  /// With the module's services as the host holds them; without `bannerAnimation` the default one. Without a
  /// controller the banner stays hidden.
  void Initialize(const LiveOpsServices& services, std::shared_ptr<ui::IBannerAnimation> bannerAnimation);
  void Show();
  void Hide();
  void Subscribe();
  void Unsubscribe();

  engine::Node& GetRoot() const;
  const base::Ref<engine::CanvasGroup>& GetCanvasGroup() const { return _canvasGroup; }
  bool IsBannerActive() const { return _state == LiveOpsBannerState::Active; }
  bool IsBannerVisible() const;
  LiveOpsBannerState State() const { return _state; }
  std::shared_ptr<IStartScreenPopupProvider> StartScreenPopupProvider() const;
  const base::Ref<LiveOpsBannerVcBase>& BannerView() const { return _eventBannerVc; }

  /// Recomputes what the banner shows from the controller's current event.
  void UpdateBannerState();
  /// Throws `ArgumentOutOfRangeError` named "state" for `None`.
  void SetBannerState(LiveOpsBannerState state, bool animated, base::Action callback);
  /// The tap on the banner view.
  void OnBannerClick();
  /// The banner view's countdown reached 0.
  void OnFinishTimer();

 private:
  void SubscribeInternal();
  void UnsubscribeInternal();
  void OnEventChanged() { UpdateBannerState(); }
  void OnEventInitialization(LiveOpsEvent&) { UpdateBannerState(); }
  void OnEventState(LiveOpsEvent&, LiveOpsEventState) { UpdateBannerState(); }
  /// What `UpdateBannerState` shows for `event`, whose dates may fail.
  void UpdateShownState(LiveOpsEvent* event);
  void SubscribeView();
  void DestroyView();
  bool TryCreateBanner(const engine::Node* original);
  /// Step 6 of the evaluation for a started event: false when the banner is to stay as it is.
  bool ShowStarted(LiveOpsEvent& event, bool& animated);
  void OnFinishPopupOpened();
  void OnFinishPopupClosed(base::Action callback);
  engine::Routine UpdateAtEndOfFrame();

  base::Ref<engine::Node> _rootBannerObject;
  base::Ref<engine::CanvasGroup> _canvasGroup;
  base::Ref<LiveOpsController> _liveOpsController;
  ILiveOpsUiAdapter* _adapter = nullptr;
  base::Ref<ui::IWindowsManager> _windowsManagerLiveOps;
  std::shared_ptr<ui::IBannerAnimation> _animation;
  base::Ref<LiveOpsBannerVcBase> _eventBannerVc;
  bool _isLiveOpsInitialized = false;
  bool _isShown = false;
  bool _isBannerShown = false;
  bool _isSubscribed = false;
  bool _isSubscribedInternal = false;
  bool _isNeedUpdate = false;
  std::shared_ptr<LiveOpsStartScreenPopupProvider> _startScreenPopupProvider;
  LiveOpsBannerState _state = LiveOpsBannerState::None;
  ui::BannerDates _dates{"LiveOps"};
};

}  // namespace tessaly::liveops
