/*
 * Brings together two events that may come in either order, the end of the show animation and the
 * readiness of the features. Each sets its bit in one state and then tries to leave; the second
 * one starts the hide animation, after which the next scene is chosen.
 */
#include "shell/boot/splash_window_controller.h"

#include "core/di/project_context.h"
#include "game/saving/game_profile_manager.h"
#include "shell/boot/template_feature_listener.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/notifications/local_notification_scheduler.h"
#include "shell/scenes/scene_helper.h"
#include "shell/scenes/windows_managers_resolver.h"

namespace tessaly::shell {
namespace {

using core::ProjectContext;

void LeaveSplash() {
  const auto profile = ProjectContext::GetInstance<game::GameProfileManager>();
  // Both conditions must hold: with the tutorial unfinished but the profile on another level, the
  // menu opens.
  if (!profile->MainTutorialCompleted() && profile->IsTutorialLevel()) {
    ProjectContext::GetInstance<GameModeController>()->RequestTutorial();
  } else {
    // The deep link is tried only once the menu has loaded, and not at all on the way to the
    // tutorial.
    SceneHelper::LoadScene(ProjectScenes::Menu,
                           [] { ProjectContext::GetInstance<DeeplinkHandler>()->TryOpenScreenFromNativeDeeplink(); });
  }
}

}  // namespace

void SplashWindowController::OnShow(bool playAnimation, base::Action onComplete) {
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
  // This creates the project context, and with it the services that the callbacks below wait for.
  _onShown();

  ProjectContext::AddCallback<WindowsManagersResolver>(
      [](const auto& resolver) { resolver->SetActiveScreenToModule(Constants::ScreenId::Splash); });
  ProjectContext::AddCallback<TemplateFeatureListener>(
      this, [this](const auto& /*listener*/) { OnAllFeaturesInitialized(); });
  _view->StartShowAnimation(base::Guard(this, &SplashWindowController::OnAnimationFinished));
}

void SplashWindowController::OnAllFeaturesInitialized() {
  _state |= FeaturesInitialized;
  ProjectContext::GetInstance<LocalNotificationScheduler>()->RequestPermissions();
  LoadScene();
}

void SplashWindowController::OnAnimationFinished() {
  _state |= AnimationFinished;
  LoadScene();
}

void SplashWindowController::LoadScene() {
  // Features first give 1, which does not match; the animation then makes it 1 | 2 = 3, which is
  // All.
  if (_state == All) _view->StartHideAnimation(LeaveSplash);
}

}  // namespace tessaly::shell
