/*
 * Links the support desk to the player's profile and language. Initialisation fetches the
 * services, subscribes to their events and then sends the user id and the language. After that the
 * events drive it: a support request opens the help center, a message count may mark the profile,
 * and a language change sends the language again.
 */
#include "shell/adapters/project_zendesk_controller.h"

#include "core/di/project_context.h"
#include "game/saving/user_profile_manager.h"
#include "platform/app/app_controller.h"
#include "platform/support/support_desk.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::shell {
namespace {

using core::ProjectContext;

// The desk's custom ticket fields.
constexpr char kUserIdField[] = "360012974318";
constexpr char kLanguageField[] = "8490070238106";

}  // namespace

ProjectZendeskController::ProjectZendeskController() {
  DependsOn<platform::IZorAppController, platform::IZorZendesk, game::UserProfileManager,
            presentation::ILocalizationController>();
}

void ProjectZendeskController::OnInitialize() {
  const auto appController = ProjectContext::GetInstance<platform::IZorAppController>();
  _zendesk = ProjectContext::GetInstance<platform::IZorZendesk>();
  _userProfileManager = ProjectContext::GetInstance<game::UserProfileManager>();
  _localizationController = ProjectContext::GetInstance<presentation::ILocalizationController>();

  // The handlers use the members set above, so those assignments have to come before the
  // subscriptions.
  appController->ContactSupport.Subscribe(this, &ProjectZendeskController::ShowHelpCenter);
  _zendesk->UpdateMessagesCount.Subscribe(this, &ProjectZendeskController::OnMessageCountUpdated);
  _localizationController->OnLanguageChange.Subscribe(this, &ProjectZendeskController::SendLanguage);

  _zendesk->SetCustomParameter(kUserIdField, appController->Zuid());
  // The event reports only changes, so the language in use at the start is sent by hand.
  SendLanguage();
  SetInitialized();
}

void ProjectZendeskController::ShowHelpCenter() {
  _zendesk->ShowHelpCenter(/*themeId=*/0);
}

void ProjectZendeskController::OnMessageCountUpdated(int count) {
  // The mark is only ever set here: a count of 2 sets it, and a later 0 leaves it.
  if (count > 0) _userProfileManager->SetHasAnyZendeskTickets(true);
}

void ProjectZendeskController::SendLanguage() {
  _zendesk->SetCustomParameter(kLanguageField, _localizationController->GetActual());
}

}  // namespace tessaly::shell
