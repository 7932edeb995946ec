#pragma once

#include "ui/windows/abstract_window_view.h"
#include "ui/windows/window_controller_base.h"

namespace tessaly::ui {

/// The part of `AbstractWindowController` that does not depend on the class of the view.
class PlainWindowController : public base::Object, public WindowControllerBase {
 public:
  ZorUiMultiTouch MultiTouch() const override { return _anyView->MultiTouch(); }
  bool IsStatusBar() const override { return _anyView && _anyView->IsStatusBar(); }
  core::StatusBarStyle StatusBar() const override { return _anyView->StatusBar(); }
  bool IsOneOff() const override { return _anyView->IsOneOff(); }
  base::Ref<SafeAreaBase> SafeArea() const override { return _anyView->SafeArea(); }
  ZorScreenOrientation Orientation() const { return _anyView->Orientation(); }
  base::Ref<engine::Node> GetView() const override { return _anyView ? &_anyView->GetNode() : nullptr; }

  void Init(IWindowsManager& manager, IWindowView* view,
            std::shared_ptr<core::ILocalizationListener> localization) override;

 protected:
  void OnSubscribe() override = 0;
  void ApplyLocalization(const std::string& languageCode) override;
  /// At every show, and at every change of language while shown.
  virtual void OnLanguageChanged(const std::string& /*langCode*/) {}
  /// Shows the view. `onComplete` is never empty, here and in `OnHide`.
  virtual void OnShow(bool playAnimation, base::Action onComplete);
  virtual void OnHide(bool playAnimation, base::Action onComplete);
  /// Before the view hears of the rotation, or is swapped for another.
  virtual void OnOrientationChanged(ZorScreenOrientation /*orientation*/) {}
  /// The view has been destroyed.
  virtual void OnFinalize() {}

 private:
  virtual void TakeView(const base::Ref<AbstractWindowView>& view) = 0;
  virtual void AnnounceView(AbstractWindowView& newView) = 0;

  void StartInput() final;
  void StopInput() final;
  void Appear(bool playAnimation, base::Action onComplete) final;
  void Vanish(bool playAnimation, base::Action onComplete) final { OnHide(playAnimation, std::move(onComplete)); }
  void Rotate(ZorScreenOrientation orientation) final;
  void DestroyWindow() final;
  void SetView(const base::Ref<AbstractWindowView>& view);
  void SwapView(AbstractWindowView& view);
  void Finalize();

  base::Ref<AbstractWindowView> _anyView;
};

/// The base of a controller that drives a separate view, which a rotation may swap for another. The manager constructs
/// it without arguments. A subclass gives `ScreenId` and `OnSubscribe`, and overrides the other hooks it needs.
template <class TView>
class AbstractWindowController : public PlainWindowController {
 public:
  WindowType ViewType() const override { return WindowType(typeid(TView)); }

 protected:
  /// Before the swap: `_view` is still the old one.
  virtual void OnViewChange(TView& /*oldView*/, TView& /*newView*/) {}

  base::Ref<TView> _view;

 private:
  void TakeView(const base::Ref<AbstractWindowView>& view) final { _view = view.template As<TView>(); }
  void AnnounceView(AbstractWindowView& newView) final { OnViewChange(*_view, dynamic_cast<TView&>(newView)); }
};

}  // namespace tessaly::ui
