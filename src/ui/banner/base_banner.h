#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "ui/banner/i_banner_animation.h"

namespace tessaly::engine {
class CanvasGroup;
}

namespace tessaly::ui {

enum class BannerState { None = 0, Hidden = 1, Active = 4, Loading = 5, ActiveStub = 6 };
TESSALY_ENUM_NAMES(BannerState, None, Hidden, Active, Loading, ActiveStub)

/// The part of `BaseBanner` that does not depend on the class of the view.
class BannerBase : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  engine::Node& GetRoot() const;
  const base::Ref<engine::CanvasGroup>& GetCanvasGroup() const { return _canvasGroup; }
  BannerState State() const { return _state; }

  /// Comes first. Without an animation it makes a `DefaultBannerAnimation`.
  void Initialize(std::shared_ptr<IBannerAnimation> animation);
  void Show();
  void Hide();
  void Subscribe();
  void Unsubscribe();
  /// `callback` is not called for `Loading`, nor when the state stays as it is. Throws for `None`.
  void SetBannerState(BannerState state, bool animated, base::Action callback);

 protected:
  virtual bool CanSubscribe() const { return !_isSubscribed; }
  virtual void OnStateUpdated() {}
  virtual void FocusChanged(bool /*state*/) {}
  virtual void OnShow() { UpdateBannerState(); }
  virtual void OnInitialize() = 0;
  /// The component was enabled while the banner is shown.
  virtual void OnBecomeVisible() = 0;
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;
  /// The application got its focus back while the banner is subscribed.
  virtual void OnFocused() = 0;
  virtual void UpdateBannerState() = 0;

  void AnimateShow(bool animated, base::Action callback) { _animation->Show(animated, std::move(callback)); }
  void AnimateHide(bool animated, base::Action callback) { _animation->Hide(animated, std::move(callback)); }

  void OnEnable() override;
  void OnApplicationFocus(bool isFocused) override;

  BannerState _state = BannerState::None;
  std::shared_ptr<IBannerAnimation> _animation;
  bool _isSubscribed = false;
  bool _isShown = false;

 private:
  virtual bool HasView() const = 0;

  base::Ref<engine::Node> _rootBannerObject;
  base::Ref<engine::CanvasGroup> _canvasGroup;
};

/// The base of a feature's banner on the main menu. It keeps the state and animates its changes; the feature says what
/// the state is. In data: `rootBannerObject` (its own node), `canvasGroup` and `bannerView`, all optional.
template <class TView>
class BaseBanner : public BannerBase {
 public:
  void Describe(base::Fields& fields) override {
    BannerBase::Describe(fields);
    fields.Optional("bannerView", _bannerView);
  }

 protected:
  base::Ref<TView> _bannerView;

 private:
  bool HasView() const final { return static_cast<bool>(_bannerView); }
};

}  // namespace tessaly::ui
