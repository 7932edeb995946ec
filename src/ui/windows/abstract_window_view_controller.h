#pragma once

#include "engine/scene/node.h"
#include "ui/windows/window_controller_base.h"
#include "ui/windows/window_settings.h"

namespace tessaly::ui {

/// The base of a window that is its own view: a component on the root of a template in a catalog's `viewControllers`.
/// A subclass gives `ScreenId` and overrides the hooks it needs, here and in `WindowControllerBase`.
class AbstractWindowViewController : public engine::Component,
                                     public IWindowViewController,
                                     public WindowControllerBase {
 public:
  void Describe(base::Fields& fields) override;

  ZorUiMultiTouch MultiTouch() const override { return _windowSettings.multiTouch; }
  bool IsStatusBar() const override { return _windowSettings.isStatusBar; }
  core::StatusBarStyle StatusBar() const override { return _windowSettings.statusBarStyle; }
  bool IsOneOff() const override { return _windowSettings.isOneOff; }
  base::Ref<SafeAreaBase> SafeArea() const override { return _windowSettings.safeArea; }
  WindowType ViewType() const override { return WindowType(typeid(*this)); }
  base::Ref<engine::Node> GetView() const override { return &GetNode(); }

  void Init(IWindowsManager& manager, IWindowView* view,
            std::shared_ptr<core::ILocalizationListener> localization) override;

 protected:
  /// Takes the animations from the window's root.
  virtual void InitShowHideAnimations();
  /// Activates the window and brings it to the front. `onComplete` is never empty, here and in `HideLogic`.
  virtual void ShowLogic(base::Action onComplete);
  /// Deactivates the window.
  virtual void HideLogic(base::Action onComplete);
  /// While shown, and at the next show for a rotation that it missed. Passes it on to the safe area.
  virtual void OnOrientationChanged(ZorScreenOrientation orientation);
  virtual void OnObjectDestroyed() {}

  base::Ref<IShowAnimation> ShowAnimation;
  base::Ref<IHideAnimation> HideAnimation;

 private:
  void OnDestroy() final;
  void StartInput() final;
  void StopInput() final;
  void Appear(bool playAnimation, base::Action onComplete) final;
  void Vanish(bool playAnimation, base::Action onComplete) final;
  void Rotate(ZorScreenOrientation orientation) final { OnOrientationChanged(orientation); }
  void DestroyWindow() final { GetNode().Destroy(); }

  WindowSettings _windowSettings;
};

}  // namespace tessaly::ui
