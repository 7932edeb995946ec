/*
 * Passes values from the controller down to the two blocks and connects their rows, the done
 * button and the app's focus event to it. The setters initialise the blocks first, so they may be
 * called in whatever order. The privacy rows follow the consent region, which is read before the
 * window shows and again when the app regains focus.
 */
#include "shell/windows/settings/settings_window_view.h"

#include "core/di/project_context.h"
#include "platform/app/app_controller.h"
#include "shell/windows/settings/settings_blocks.h"
#include "shell/windows/settings/settings_window_controller.h"

namespace tessaly::shell {
namespace {

std::shared_ptr<platform::IZorAppController> AppController() {
  return core::ProjectContext::GetInstance<platform::IZorAppController>();
}

}  // namespace

void SettingsContent::Describe(base::Fields& fields) {
  fields.Required("techMenuBlock", _techMenuBlock);
  fields.Required("supportMenuBlock", _supportMenuBlock);
  fields.Required("doneButton", _doneButton.Buttons);
}

void SettingsContent::Initialize() {
  // The flag is set by the same call that tests it, so the blocks are initialised once and later
  // calls return here.
  if (std::exchange(_isInitialized, true)) return;
  _techMenuBlock->Initialize();
  _supportMenuBlock->Initialize();
}

void SettingsContent::SetDefaultTogglesValue(bool sound, bool music, bool haptic, bool autolock) {
  Initialize();
  _techMenuBlock->SetDefaultTogglesValue(sound, music, haptic, autolock);
}

void SettingsContent::SetZendeskUnreadMessageCount(int count, bool isShowButton) {
  Initialize();
  _supportMenuBlock->SetZendeskUnreadMessageCount(count, isShowButton);
}

void SettingsContent::CheckAndActivateEuPrivacyButtons() {
  Initialize();
  // The region is read afresh on each call and not kept, so the rows follow a change of it.
  _supportMenuBlock->ApplyRegionCustomizedView(AppController()->GetRegion());
}

void SettingsContent::OnAppFocusChanged(bool hasFocus) {
  // Losing focus changes nothing. On return the region may differ from the one last shown.
  if (hasFocus) CheckAndActivateEuPrivacyButtons();
}

void SettingsContent::Subscribe(SettingsWindowController& controller) {
  _techMenuBlock->Subscribe(controller);
  _supportMenuBlock->Subscribe(controller);
  AppController()->AppFocusChanged.Subscribe(this, &SettingsContent::OnAppFocusChanged);
  _doneButton.Subscribe(base::Guard(&controller, &SettingsWindowController::OnDoneButton));
}

// Undoes each of the four connections made in `Subscribe`; one added there needs its counterpart
// here.
void SettingsContent::Unsubscribe() {
  _techMenuBlock->Unsubscribe();
  _supportMenuBlock->Unsubscribe();
  AppController()->AppFocusChanged.UnsubscribeAll(this);
  _doneButton.Unsubscribe();
}

void SettingsWindowView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Required("settingsContent", _settingsContent);
}

void SettingsWindowView::ShowLogic(base::Action onComplete) {
  // The privacy rows are chosen before the base class starts the show, so they don't change while
  // the window appears.
  _settingsContent->CheckAndActivateEuPrivacyButtons();
  AbstractWindowView::ShowLogic(std::move(onComplete));
}

}  // namespace tessaly::shell
