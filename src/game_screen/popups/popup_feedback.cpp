/*
 * Reports a popup button to the screen analytics, then plays the click. Both services are looked
 * up at each press, so they must be bound by then.
 */
#include "game_screen/popups/popup_feedback.h"

#include "core/di/project_context.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/popups/popup_host.h"

namespace tessaly::game_screen {

void ReportPopupButton(const std::string& screenId, const std::string& action) {
  core::ProjectContext::GetInstance<AnalyticsManager>()->ScreenAnalytics().SentScreenAction(screenId, action);
  core::ProjectContext::GetInstance<ISoundManager>()->PlayButtonClick();
}

}  // namespace tessaly::game_screen
