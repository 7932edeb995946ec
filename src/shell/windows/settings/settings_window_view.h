#pragma once

#include "shell/windows/settings/done_buttons.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::shell {

class SettingsWindowController;
class SupportMenuBlock;
class TechMenuBlock;

/// The rows of the settings, which the phone's window and the tablet's modal share.
class SettingsContent final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void SetDefaultTogglesValue(bool sound, bool music, bool haptic, bool autolock);
  void SetZendeskUnreadMessageCount(int count, bool isShowButton);
  /// Shows the privacy rows of the player's consent region.
  void CheckAndActivateEuPrivacyButtons();

  void Subscribe(SettingsWindowController& controller);
  void Unsubscribe();

 private:
  void Initialize();
  void OnAppFocusChanged(bool hasFocus);

  base::Ref<TechMenuBlock> _techMenuBlock;
  base::Ref<SupportMenuBlock> _supportMenuBlock;
  DoneButtons _doneButton;

  bool _isInitialized = false;
};

class SettingsWindowView final : public ui::AbstractWindowView {
 public:
  void Describe(base::Fields& fields) override;
  SettingsContent& Content() const { return *_settingsContent; }

 private:
  void ShowLogic(base::Action onComplete) override;
  void OnUnsubscribe() override { _settingsContent->Unsubscribe(); }

  base::Ref<SettingsContent> _settingsContent;
};

}  // namespace tessaly::shell
