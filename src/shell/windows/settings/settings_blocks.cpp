/*
 * Ties two groups of settings rows, one of toggles and one of buttons, to the settings window's
 * controller. Each block lists its rows in `PopulateItemsList`, switches off some of them in
 * `Initialize`, and links each row to a handler in `Subscribe`. `Unsubscribe` goes over `AllItems`
 * instead of naming the rows. Rows that are switched off keep their listeners, so showing one
 * later needs no new subscription.
 */
#include "shell/windows/settings/settings_blocks.h"

#include "platform/app/app_controller.h"
#include "shell/windows/settings/settings_window_controller.h"

namespace tessaly::shell {

using Controller = SettingsWindowController;

void TechMenuBlock::Describe(base::Fields& fields) {
  ItemsMenuBlock::Describe(fields);
  fields.Required("soundToggleItem", _soundToggleItem);
  fields.Required("musicToggleItem", _musicToggleItem);
  fields.Required("autoLockToggleItem", _autoLockToggleItem);
  fields.Required("vibrationToggleItem", _vibrationToggleItem);
}

void TechMenuBlock::PopulateItemsList(Items& targetList) {
  // `Unsubscribe` treats each row as a `ToggleMenuItem`, so only toggle rows belong in this list.
  targetList = {_soundToggleItem, _musicToggleItem, _autoLockToggleItem, _vibrationToggleItem};
}

void TechMenuBlock::Initialize() {
  ItemsMenuBlock::Initialize();
  // Of the four rows, auto-lock alone is left as it was. The other three stay in the list and
  // still get start values and listeners.
  for (const auto& row : {_soundToggleItem, _musicToggleItem, _vibrationToggleItem}) SetActive(*row, false);
}

// Haptic comes before autolock here, while the row list has them the other way round. All four are
// bools, so swapped arguments would still compile.
void TechMenuBlock::SetDefaultTogglesValue(bool sound, bool music, bool haptic, bool autolock) {
  _soundToggleItem->Toggle().SetStartValue(sound);
  _musicToggleItem->Toggle().SetStartValue(music);
  _vibrationToggleItem->Toggle().SetStartValue(haptic);
  _autoLockToggleItem->Toggle().SetStartValue(autolock);
}

void TechMenuBlock::Subscribe(Controller& controller) {
  // The new value is not used: the music and vibration toggles only play the click. The lambda
  // holds the controller by reference, so the controller must outlive the subscription.
  const auto onlyClick = [&controller](bool) { controller.PlayButtonClick(); };
  _soundToggleItem->Toggle().Subscribe(&controller, &Controller::OnSoundToggle);
  _musicToggleItem->Toggle().Subscribe(&controller, onlyClick);
  _autoLockToggleItem->Toggle().Subscribe(&controller, &Controller::OnAutoLockToggle);
  _vibrationToggleItem->Toggle().Subscribe(&controller, onlyClick);
}

void TechMenuBlock::Unsubscribe() {
  for (const auto& row : AllItems()) row.As<ui::ToggleMenuItem>()->Toggle().Unsubscribe();
}

void SupportMenuBlock::Describe(base::Fields& fields) {
  ItemsMenuBlock::Describe(fields);
  fields.Required("howToButtonItem", _howToButtonItem);
  fields.Required("helpButtonItem", _helpButtonItem);
  fields.Required("zendeskNewMessageButtonItem", _zendeskNewMessageButtonItem);
  fields.Required("aboutGameButtonItem", _aboutGameButtonItem);
  fields.Required("privacyRightsButtonItem", _privacyRightsButtonItem);
  fields.Required("privacyPreferencesButtonItem", _privacyPreferencesButtonItem);
  fields.Required("privacyDoNotSellButtonItem", _privacyDoNotSellButtonItem);
  fields.Required("counterBadge", _counterBadge);
}

void SupportMenuBlock::PopulateItemsList(Items& targetList) {
  // Each entry has to be a `ButtonMenuItem`, as `Unsubscribe` casts them all to it.
  targetList = {_howToButtonItem,           _helpButtonItem,          _zendeskNewMessageButtonItem,
                _aboutGameButtonItem,       _privacyRightsButtonItem, _privacyPreferencesButtonItem,
                _privacyDoNotSellButtonItem};
}

void SupportMenuBlock::Initialize() {
  ItemsMenuBlock::Initialize();
  SetActive(*_howToButtonItem, false);
}

void SupportMenuBlock::SetZendeskUnreadMessageCount(int count, bool isShowButton) {
  // The row and the badge are set independently: with a count of 0 and `isShowButton` true, the
  // row shows and the badge hides.
  SetActive(*_zendeskNewMessageButtonItem, isShowButton);
  _counterBadge.SetValue(count);
}

void SupportMenuBlock::ApplyRegionCustomizedView(platform::ZorRegion region) {
  // Exactly one of the two privacy rows is on: do-not-sell for `US_CA`, preferences for any other
  // region. Both are set on each call, so a later call with another region swaps them.
  const bool isCalifornia = region == platform::ZorRegion::US_CA;
  SetActive(*_privacyPreferencesButtonItem, !isCalifornia);
  SetActive(*_privacyDoNotSellButtonItem, isCalifornia);
}

void SupportMenuBlock::Subscribe(Controller& controller) {
  _howToButtonItem->Button().Subscribe(&controller, &Controller::PlayButtonClick);
  _helpButtonItem->Button().Subscribe(&controller, &Controller::OnHelpButton);
  _zendeskNewMessageButtonItem->Button().Subscribe(&controller, &Controller::OnTicketsButton);
  _aboutGameButtonItem->Button().Subscribe(&controller, &Controller::OnAboutGameButton);
  _privacyRightsButtonItem->Button().Subscribe(&controller, &Controller::OnPrivacyRightsButton);
  _privacyPreferencesButtonItem->Button().Subscribe(&controller, &Controller::OnPrivacyPreferencesButton);
  // Shares its handler with the preferences row, so whichever of the two the region shows leads to
  // the same place.
  _privacyDoNotSellButtonItem->Button().Subscribe(&controller, &Controller::OnPrivacyPreferencesButton);
}

void SupportMenuBlock::Unsubscribe() {
  for (const auto& row : AllItems()) row.As<ui::ButtonMenuItem>()->Button().UnsubscribeAll();
}

}  // namespace tessaly::shell
