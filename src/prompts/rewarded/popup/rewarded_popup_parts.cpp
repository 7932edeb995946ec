/*
 * Assembles the offer popup from templates according to the manager's present row. Build first
 * destroys what an earlier call put under the four parents, then creates the content and the
 * buttons, sets the title and lets the configurator set the height from the results. The dimmed
 * background is laid out at once and again a few frames later by a routine. Events of a special
 * button are wired here too.
 */
#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "prompts/rewarded/buttons/rewarded_ad_button.h"
#include "prompts/rewarded/buttons/rewarded_cancel_button.h"
#include "prompts/rewarded/buttons/rewarded_special_button.h"
#include "prompts/rewarded/contents/content_parts.h"
#include "prompts/rewarded/popup/rewarded_mask.h"
#include "prompts/rewarded/popup/rewarded_popup_animation.h"
#include "prompts/rewarded/popup/rewarded_popup_vc.h"
#include "prompts/rewarded/popup/rewarded_ui_configurator.h"
#include "prompts/rewarded/popup_text.h"
#include "prompts/rewarded/rewarded_manager.h"

namespace tessaly::prompts {
namespace {

/// The mask's target may still be finding its place when the popup opens.
constexpr int kMaskSettleFrames = 3;

// The copy is stretched over its slot, so the slot and not the template decides the size.
template <class T>
T* CreateInSlot(const T& original, const base::Ref<engine::Node>& slot) {
  T& copy = engine::Instantiate(original, slot);
  copy.GetNode().Stretch();
  return &copy;
}

// The row's own template counts only if its flag is set and the reference is filled; otherwise the
// standard one is used.
template <class T>
const T& CustomOr(bool isCustom, const base::Ref<T>& custom, const base::Ref<T>& standard) {
  return isCustom && custom ? *custom : *standard;
}

}  // namespace

void RewardedPopupVc::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("title", _title);
  fields.Required("contentItemParent", _contentItemParent);
  fields.Required("contentTemplateNoAd", _contentTemplateNoAd);
  fields.Required("contentTemplateComposite", _contentTemplateComposite);
  fields.Required("contentPartSprite", _contentPartSprite);
  fields.Required("contentPartText", _contentPartText);
  fields.Required("adButtonTemplate", _adButtonTemplate);
  fields.Required("cancelButtonTemplate", _cancelButtonTemplate);
  fields.Required("adButtonParent", _adButtonParent);
  fields.Required("cancelButtonParent", _cancelButtonParent);
  fields.Required("cancelButtonBottom", _cancelButtonBottom);
  fields.Required("backgroundCloseButton", _backgroundCloseButton);
  fields.Required("specialButtonParent", _specialButtonParent);
  fields.Optional("specialButtonObjects", _specialButtonObjects);
  fields.Required("uiConfigurator", _uiConfigurator);
  fields.Optional("canvas", _canvas);
  fields.Required("animation", _animation);
  fields.Required("mask", _mask);
}

void RewardedPopupVc::Build() {
  const RewardedManager& manager = *_rewardedManager;
  const RewardedItem& item = manager.RewardedItem();
  RemoveParts();
  // The animation reads this when it picks its movement, so it has to be known before that.
  _animation->SetIsBottomPopup(item.IsBottomPopup);
  _uiConfigurator->ConfigureWidth(item.IsBottomPopup);
  ConfigureBackground();
  // Without an override the canvas keeps its own sorting, and a popup without a canvas ignores the
  // setting.
  if (_canvas && _settings.OverrideSorting) {
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingOrder(_settings.SortingOrder);
  }

  const RewardedPopupContentBase& content = CreateContent();
  CreateButtons();
  // Without an advertisement the title says so, in place of the row's own title.
  SetPopupText(*_title, _isNoAd ? manager.GetTextLocalized(RewardedLocalizationKeys::noads_title)
                                : manager.GetTextLocalized(item.TitleKey));
  _title->GetNode().SetActive(_settings.IsTitleEnabled);
  // This comes last because it needs the finished content, the special button's presence and the
  // title's measured height. A hidden title still passes its height, along with the flag that says
  // it is off.
  _uiConfigurator->ConfigureHeight(content, static_cast<bool>(_specialButton), _title->PreferredHeight(),
                                   _settings.IsTitleEnabled, item.IsBottomPopup);
}

void RewardedPopupVc::RemoveParts() {
  for (const auto& parent : {_contentItemParent, _adButtonParent, _cancelButtonParent, _specialButtonParent}) {
    for (const auto& part : parent->Children()) part->Destroy();
  }
}

RewardedPopupContentBase& RewardedPopupVc::CreateContent() {
  const RewardedItem& item = _rewardedManager->RewardedItem();
  // The missing advertisement outranks the row's own content. A row that sets the flag but names
  // no template falls through to the composite.
  if (_isNoAd || (item.IsCustomContent && item.CustomContent)) {
    auto& content = engine::Instantiate(_isNoAd ? *_contentTemplateNoAd : *item.CustomContent, _contentItemParent);
    content.Setup(*_rewardedManager);
    return content;
  }

  auto& composite = engine::Instantiate(*_contentTemplateComposite, _contentItemParent);
  RewardedPopupContentComposite::Parts parts;
  // The order of the list is the order from top to bottom, so the picture stands above the text.
  if (item.IsGraphicPopup) parts.push_back(&engine::Instantiate(*_contentPartSprite, &composite.GetNode()));
  // Beside a picture the description needs its flag, but without a picture a non-empty key is
  // enough. A row with neither picture, flag nor key leaves the list empty, and the composite's
  // height is then 0.
  if (item.WithDescription || (!item.IsGraphicPopup && !item.DescriptionLocalizationKey.empty())) {
    parts.push_back(&engine::Instantiate(*_contentPartText, &composite.GetNode()));
  }
  // The parts are handed over before anything is measured, because this call fills and stacks
  // them.
  composite.Setup(*_rewardedManager, std::move(parts));
  return composite;
}

void RewardedPopupVc::CreateButtons() {
  RewardedManager& manager = *_rewardedManager;
  const RewardedItem& item = manager.RewardedItem();

  _adButton = CreateInSlot(CustomOr(item.IsCustomAdButton, item.CustomOkAdButton, _adButtonTemplate), _adButtonParent);
  _adButton->Show(_isNoAd, _forceAttempt, manager);

  _cancelButtonBottom->GetNode().SetActive(item.IsBottomPopup);
  const auto& cancel = CustomOr(item.IsCustomCancelButton, item.CustomCancelButton, _cancelButtonTemplate);
  // The bottom popup uses the cross that already belongs to the popup, so a cancel template of the
  // row has no effect there.
  _cancelButton = item.IsBottomPopup ? _cancelButtonBottom.Get() : CreateInSlot(cancel, _cancelButtonParent);
  _cancelButton->Show(_isNoAd, manager, /*isCross=*/item.IsBottomPopup);

  for (const auto& object : _specialButtonObjects) {
    // Entries of the list may be empty. The others are switched in both directions, so a rebuild
    // for a row without a special button hides them again.
    if (object) object->SetActive(static_cast<bool>(item.SpecialButton));
  }
  if (!item.SpecialButton) return;
  _specialButton = CreateInSlot(*item.SpecialButton, _specialButtonParent);
  // Subscribing comes before Show, so that an event raised while the button fills itself is not
  // lost.
  _specialButton->RewardedAccepted.Subscribe(this, &RewardedPopupVc::OnSpecialAccepted);
  _specialButton->RequestFromButton.Subscribe(this, &RewardedPopupVc::OnSpecialRequest);
  _specialButton->Show(_isNoAd, manager);
}

void RewardedPopupVc::ConfigureBackground() {
  // A refresh left from an earlier Build would otherwise run beside the new one.
  _maskRefresh.Stop();
  // The first pass dims the screen without delay; the routine repeats it once the target has had
  // time to settle.
  ConfigureMask();
  _maskRefresh = StartRoutine(RefreshMask());
}

void RewardedPopupVc::ConfigureMask() {
  const bool isBottomPopup = _rewardedManager->RewardedItem().IsBottomPopup;
  const bool hasTarget = isBottomPopup && _settings.MaskTargetGetter;
  // The getter is asked anew at each pass, so the later one sees the target's present state. A
  // centred popup, or one without a getter, passes no target and is dimmed all over.
  _mask->UpdateBackground(isBottomPopup, hasTarget ? _settings.MaskTargetGetter() : nullptr);
}

engine::Routine RewardedPopupVc::RefreshMask() {
  // With a count of 3 the mask is laid out again on the third frame after the start.
  for (int frame = 0; frame < kMaskSettleFrames; ++frame) co_await engine::NextFrame();
  ConfigureMask();
}

}  // namespace tessaly::prompts
