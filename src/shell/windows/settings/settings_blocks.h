/*
 * The rows of the settings in two blocks, one of toggles and one of buttons. `SettingsContent`
 * owns the order of calls: it initialises both blocks once, before the first value or region
 * reaches them, and connects and disconnects them together. The blocks keep no link to the profile
 * or the support desk, so what they show is what the window last passed in.
 */
#pragma once

#include "shell/windows/settings/counter_badge.h"
#include "ui/menu/items_menu_block.h"

namespace tessaly::platform {
enum class ZorRegion;
}

namespace tessaly::shell {

class SettingsWindowController;

/// The switches. Only auto-lock is shown.
class TechMenuBlock final : public ui::ItemsMenuBlock {
 public:
  void Describe(base::Fields& fields) override;
  void Initialize() override;

  // The window reads `sound` and `autolock` from the profile, but passes a fixed false for `music`
  // and `haptic`.
  void SetDefaultTogglesValue(bool sound, bool music, bool haptic, bool autolock);
  void Subscribe(SettingsWindowController& controller);
  void Unsubscribe();

 private:
  void PopulateItemsList(Items& targetList) override;

  base::Ref<ui::ToggleMenuItem> _soundToggleItem;
  base::Ref<ui::ToggleMenuItem> _musicToggleItem;
  base::Ref<ui::ToggleMenuItem> _autoLockToggleItem;
  base::Ref<ui::ToggleMenuItem> _vibrationToggleItem;
};

/// The ways to support, to the about window and to the privacy screens.
class SupportMenuBlock final : public ui::ItemsMenuBlock {
 public:
  void Describe(base::Fields& fields) override;
  void Initialize() override;

  // The two arguments have different sources: `count` comes from the support desk, `isShowButton`
  // from the profile's tickets. A count of 0 can therefore come with true.
  void SetZendeskUnreadMessageCount(int count, bool isShowButton);
  /// California's law has its own name for the privacy preferences.
  void ApplyRegionCustomizedView(platform::ZorRegion region);
  void Subscribe(SettingsWindowController& controller);
  void Unsubscribe();

 private:
  void PopulateItemsList(Items& targetList) override;

  base::Ref<ui::ButtonMenuItem> _howToButtonItem;
  base::Ref<ui::ButtonMenuItem> _helpButtonItem;
  base::Ref<ui::ButtonMenuItem> _zendeskNewMessageButtonItem;
  base::Ref<ui::ButtonMenuItem> _aboutGameButtonItem;
  base::Ref<ui::ButtonMenuItem> _privacyRightsButtonItem;
  base::Ref<ui::ButtonMenuItem> _privacyPreferencesButtonItem;
  base::Ref<ui::ButtonMenuItem> _privacyDoNotSellButtonItem;
  CounterBadge _counterBadge;
};

}  // namespace tessaly::shell
