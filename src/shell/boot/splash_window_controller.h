#pragma once

#include "shell/boot/splash_window_view.h"
#include "shell/constants.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::shell {

/// Stays until its animation has ended and the features are up, however long that takes. Then it leads to the tutorial
/// or the menu. It is opened with the action that starts the services.
class SplashWindowController final : public ui::AbstractWindowController<SplashWindowView>,
                                     public ui::IOpen<base::Action> {
 public:
  std::string ScreenId() const override { return Constants::ScreenId::Splash; }
  void Open(base::Action onShown) override { _onShown = std::move(onShown); }

 private:
  enum InitState { None = 0, FeaturesInitialized = 1, AnimationFinished = 2, All = 3 };

  void OnSubscribe() override {}
  void OnShow(bool playAnimation, base::Action onComplete) override;
  void OnAllFeaturesInitialized();
  void OnAnimationFinished();
  void LoadScene();

  int _state = None;
  base::Action _onShown;
};

}  // namespace tessaly::shell
