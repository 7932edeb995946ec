#pragma once

#include "engine/scene/node.h"
#include "ui/windows/window_settings.h"

namespace tessaly::engine {
class CanvasGroup;
}

namespace tessaly::ui {

/// The base of the view that an `AbstractWindowController` drives: a component on the root of a template in a catalog's
/// `windows`. With a `CanvasGroup` beside it, it hides by turning transparent and stays active.
class AbstractWindowView : public engine::Component, public IWindowView {
 public:
  void Describe(base::Fields& fields) override;

  ZorUiMultiTouch MultiTouch() const override { return _windowSettings.multiTouch; }
  bool IsStatusBar() const override { return _windowSettings.isStatusBar; }
  core::StatusBarStyle StatusBar() const override { return _windowSettings.statusBarStyle; }
  bool IsOneOff() const override { return _windowSettings.isOneOff; }
  base::Ref<SafeAreaBase> SafeArea() const override { return _windowSettings.safeArea; }
  ZorScreenOrientation Orientation() const override { return _orientation; }
  void SetOrientation(ZorScreenOrientation orientation) override { _orientation = orientation; }

  void Init() override;
  void Show(bool playAnimation, base::Action onComplete) override;
  void Hide(bool playAnimation, base::Action onComplete) override;
  void Subscribe() override;
  void Unsubscribe() override;
  void SetFinalizeCallback(base::Action callback) override { _finalizeCallback = std::move(callback); }
  void Unload() override;
  /// Passes the rotation on to the safe area.
  virtual void OnOrientationChanged(ZorScreenOrientation orientation);

 protected:
  /// Drop the buttons' listeners here.
  virtual void OnUnsubscribe() = 0;
  virtual void OnUnload() {}
  virtual void OnObjectDestroyed() {}
  /// Makes the view visible and brings it to the front. `onComplete` is never empty, here and in `HideLogic`.
  virtual void ShowLogic(base::Action onComplete);
  virtual void HideLogic(base::Action onComplete);

  base::Ref<engine::CanvasGroup> _canvasGroup;
  base::Ref<IShowAnimation> ShowAnimation;
  base::Ref<IHideAnimation> HideAnimation;

 private:
  void OnDestroy() final;
  void SetVisible(bool isVisible);

  WindowSettings _windowSettings;
  ZorScreenOrientation _orientation = ZorScreenOrientation::Everything;
  base::Action _finalizeCallback;
  /// What was asked last, so that an animation that has been overtaken does not undo it.
  bool _isWanted = false;
};

}  // namespace tessaly::ui
