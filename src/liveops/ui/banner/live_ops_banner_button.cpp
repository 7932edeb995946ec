/*
 * Relays taps on a banner's button to one callback and sets the button's look for a running, won
 * or lost event. The base class owns the click and language subscriptions, while the default
 * button supplies the three looks through `Apply`. With `_isNoVisual` set, taps and
 * interactability still work but texts, colours and language changes are left alone.
 */
#include "liveops/ui/banner/live_ops_banner_button.h"

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/widgets/live_ops_multi_text_button.h"
#include "presentation/themes/theme_manager.h"

namespace tessaly::liveops {

void LiveOpsBannerButtonBase::Describe(base::Fields& fields) {
  fields.Optional("isNoVisual", _isNoVisual);
  // The one required field; the parts listed as optional may be null and are tested before each
  // use.
  fields.Required("activeButton", ActiveButton);
  fields.Optional("activeButtonBackground", ActiveButtonBackground);
  fields.Optional("activeButtonText", ActiveButtonText);
  fields.Optional("activeButtonObject", ActiveButtonObject);
}

void LiveOpsBannerButtonBase::Subscribe(base::Action callback) {
  // Replaced even when already subscribed, so a second call swaps the handler without attaching to
  // the button twice.
  _clickCallback = std::move(callback);
  if (std::exchange(_isSubscribed, true)) return;
  if (ActiveButton) ActiveButton->Clicked.Subscribe(this, &LiveOpsBannerButtonBase::OnClick);
  if (_isNoVisual) return;
  LiveOpsLocalization::LanguageChanged().Subscribe(this, &LiveOpsBannerButtonBase::OnLanguageChanged);
  OnSubscribe();
}

void LiveOpsBannerButtonBase::Unsubscribe() {
  _clickCallback = nullptr;
  if (!std::exchange(_isSubscribed, false)) return;
  if (ActiveButton) ActiveButton->Clicked.UnsubscribeAll(this);
  if (_isNoVisual) return;
  LiveOpsLocalization::LanguageChanged().UnsubscribeAll(this);
  OnUnsubscribe();
}

void LiveOpsBannerButtonBase::OnClick() {
  // Calls a copy, because the handler may lead to `Unsubscribe`, which clears the member while the
  // call is still running.
  if (const base::Action callback = _clickCallback) callback();
}

void LiveOpsBannerButtonDefault::Describe(base::Fields& fields) {
  // The override replaces the base version, so without this call the button and its shared parts
  // would not be described.
  LiveOpsBannerButtonBase::Describe(fields);
  fields.Optional("activeButtonTextLocalized", ActiveButtonTextLocalized);
  fields.Optional("colorKeyPlay", ColorKeyPlay);
  fields.Optional("colorKeyDone", ColorKeyDone);
}

void LiveOpsBannerButtonDefault::Apply(bool interactable, bool background, int textState, const std::string& colorKey) {
  // Set before the `_isNoVisual` check, so that a button without visuals is still blocked once the
  // event is over.
  if (ActiveButton) ActiveButton->SetInteractable(interactable);
  if (_isNoVisual) return;
  if (ActiveButtonObject) ActiveButtonObject->SetActive(true);
  if (ActiveButtonBackground) ActiveButtonBackground->SetEnabled(background);
  if (ActiveButtonTextLocalized)
    ActiveButtonTextLocalized->SetState(LiveOpsMultiTextButtonTwoStates::States(textState));
  if (ActiveButtonText) {
    // A key without a colour leaves the label's present colour in place.
    if (const auto color = presentation::ThemeManager::GetColorStatic(colorKey)) ActiveButtonText->SetColor(*color);
  }
}

void LiveOpsBannerButtonDefault::SetStateActive() {
  Apply(true, true, int(LiveOpsMultiTextButtonTwoStates::States::Next), ColorKeyPlay);
}

void LiveOpsBannerButtonDefault::SetStateStubWin() {
  Apply(false, false, int(LiveOpsMultiTextButtonTwoStates::States::Done), ColorKeyDone);
}

void LiveOpsBannerButtonDefault::SetStateStubLose() {
  // Differs from `SetStateActive` only in the first argument: the same look, but taps are off.
  Apply(false, true, int(LiveOpsMultiTextButtonTwoStates::States::Next), ColorKeyPlay);
}

void LiveOpsBannerButtonDefault::OnHideBanner() {
  // Back to no state without touching the text, so that the next showing sets it again.
  if (!_isNoVisual && ActiveButtonTextLocalized) {
    ActiveButtonTextLocalized->SetState(LiveOpsMultiTextButtonTwoStates::States::None);
  }
}

void LiveOpsBannerButtonDefault::OnLanguageChanged() {
  if (!ActiveButtonTextLocalized) return;
  ActiveButtonTextLocalized->ManualUpdate();
}

}  // namespace tessaly::liveops
