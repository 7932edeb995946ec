/*
 * Hands the link the application was opened with to the first feature that takes it. Regaining
 * focus, or a direct call to TryOpenScreenFromNativeDeeplink, reads the link from the platform
 * through the storage, clears it there and passes it to ProcessDeeplink. That call checks for
 * advertisements, the scene and the top window before it asks the features in turn.
 */
#include "shell/deeplinks/deeplink_handler.h"

#include <algorithm>

#include "core/di/project_context.h"
#include "platform/ads/ads_manager.h"
#include "platform/app/app_controller.h"
#include "platform/config/zor_ab_controller.h"
#include "platform/utils/zor_static_utils.h"
#include "shell/constants.h"
#include "shell/scenes/scene_helper.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {

using core::ProjectContext;

const std::string& DeeplinkStorage::GetDeeplink() {
  return _deeplink = platform::ZorStaticUtils::GetDeeplink();
}

void DeeplinkStorage::ClearDeepLink() {
  platform::ZorStaticUtils::ResetDeeplink();
  _deeplink.clear();
}

DeeplinkHandler::DeeplinkHandler() {
  DependsOn<platform::IZorAppController>();
}

void DeeplinkHandler::OnInitialize() {
  ProjectContext::GetInstance<platform::IZorAppController>()->AppFocusChanged.Subscribe(
      this, &DeeplinkHandler::OnAppFocusChanged);
  SetInitialized();
}

bool DeeplinkHandler::RemoveFeature(const std::shared_ptr<IDeeplinkController>& feature) {
  // Removes every entry equal to the pointer, so a feature added twice is gone after one call;
  // false means it was not in the list.
  return std::erase(_deeplinkFeatures, feature) > 0;
}

void DeeplinkHandler::OnAppFocusChanged(bool hasFocus) {
  if (hasFocus) TryOpenScreenFromNativeDeeplink();
}

bool DeeplinkHandler::TryOpenScreenFromNativeDeeplink() {
  // The splash tries the launch link itself, once the menu is there to open it from.
  if (SceneHelper::CurrentScene() == ProjectScenes::Bootstrap) return false;
  // Both early returns come before the clearing below, so the link is still stored at the next
  // focus.
  const auto abController = ProjectContext::GetInstance<platform::ZorAbController>();
  if (!abController || !abController->IsInitialized()) return false;

  // Must be a copy: GetDeeplink returns a reference to the very string that ClearDeepLink empties.
  const std::string deeplink = _storage.GetDeeplink();
  _storage.ClearDeepLink();
  return ProcessDeeplink(deeplink);
}

bool DeeplinkHandler::ProcessDeeplink(const std::string& deeplink) {
  if (deeplink.empty()) return false;
  const auto ads = ProjectContext::GetInstance<platform::IAdsManager>();
  if (ads && (ads->IsInterstitialShown() || ads->IsRewardedShown())) return false;
  if (SceneHelper::CurrentScene() != ProjectScenes::Menu) return false;
  if (std::string failReason; !CanOpenDeepLinkOnMainScene(failReason)) return false;

  // Iterating a copy lets a feature add or remove entries from within TryOpenDeeplink without
  // invalidating the loop. any_of stops at the first true, so later features do not see a link
  // already taken.
  const auto features = _deeplinkFeatures;
  return std::ranges::any_of(features, [&](const auto& feature) { return feature->TryOpenDeeplink(deeplink); });
}

// An empty failReason is the yes, so each refusal has to set some text.
bool DeeplinkHandler::CanOpenDeepLinkOnMainScene(std::string& failReason) {
  const auto windows = ProjectContext::GetInstance<ui::IWindowsManager>();
  const ui::WindowRef top = windows ? windows->GetTop() : nullptr;
  if (!windows) {
    failReason = "Window Manager is null";
  } else if (!top) {
    failReason = "Window Manager top screen is null";
  } else if (top->ScreenId() != Constants::ScreenId::MainScreen) {
    failReason = "Window Manager top screen is '" + top->ScreenId() + "', while expected main_screen";
  } else if (!top->IsShown()) {
    failReason = "Window Manager top screen is not shown";
  } else {
    failReason.clear();
  }
  return failReason.empty();
}

}  // namespace tessaly::shell
