/*
 * Builds one banner controller for each registered feature, passes the menu's calls on to all of
 * them in the order of registration, and starts, pauses and disposes the carousel's manager.
 */
#include "shell/windows/menu/main_menu_banners_controller.h"

#include "banners/banners_manager.h"
#include "banners/requests/banners_activity_observer.h"
#include "core/di/project_context.h"
#include "engine/scene/node.h"
#include "shell/windows/menu/banners_provider_controller.h"

namespace tessaly::shell {

void MainMenuBannersController::Describe(base::Fields& fields) {
  fields.Required("bannersContainer", _bannersContainer);
  fields.Required("bannersManager", _bannersManager);
}

void MainMenuBannersController::CreateBanners(const BannersProviderController& registry) {
  // The manager gets the observer first, since banners made below may register their adapters with
  // that same observer.
  _bannersManager->Initialize(core::ProjectContext::GetInstance<banners::BannersActivityObserver>());
  _bannersManager->OnOrientationChanged();

  _banners.clear();
  for (const auto& provider : registry.GetProviders()) _banners.push_back(provider->ProvideBannersController());
  // A second pass, so every controller exists before the first one builds its view.
  for (const auto& banner : _banners) banner->CreateAndInit(*_bannersContainer);
}

void MainMenuBannersController::ForEachBanner(void (BannersControllerBase::*operation)()) {
  // Calls through a member pointer are still virtual, so each feature's override runs.
  for (const auto& banner : _banners) ((*banner).*operation)();
}

void MainMenuBannersController::StartProcessing() {
  if (_bannersManager) _bannersManager->StartProcessing();
}

void MainMenuBannersController::PauseProcessing() {
  if (_bannersManager) _bannersManager->StopProcessing();
}

void MainMenuBannersController::OnOrientationChanged() {
  _bannersManager->OnOrientationChanged();
}

void MainMenuBannersController::OnUnload() {
  // The banners are hidden while the manager is still undisposed.
  HideBanners();
  Dispose();
}

void MainMenuBannersController::Dispose() {
  if (_bannersManager) _bannersManager->Dispose();
}

}  // namespace tessaly::shell
