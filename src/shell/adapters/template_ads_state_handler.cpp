/*
 * Waits for both profile managers and the advertisement service, then forwards each change of the
 * attempts count and enables four kinds of advertisement and the safe-area banner.
 */
#include "shell/adapters/template_ads_state_handler.h"

#include "core/di/project_context.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/user_profile_manager.h"
#include "platform/ads/ads_manager.h"

namespace tessaly::shell {

using core::ProjectContext;
using platform::AdKind;

TemplateAdsStateHandler::TemplateAdsStateHandler() {
  DependsOn<game::GameProfileManager, game::UserProfileManager, platform::IAdsManager>();
}

void TemplateAdsStateHandler::OnInitialize() {
  const auto ads = ProjectContext::GetInstance<platform::IAdsManager>();
  ProjectContext::GetInstance<game::GameProfileManager>()->LevelsAttemptsCountChanged.Subscribe(
      this, [ads](int attempts) { ads->SetLevelAttempt(attempts); });
  // The subscription comes first, so a service that waits for this handler starts with the
  // forwarding already in place.
  SetInitialized();

  for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::CrossPromo})
    ads->SetEnabled(kind, true);
  ads->SetSafeAreaBannerEnabled(true);
}

}  // namespace tessaly::shell
