/*
 * Lays out, colours and animates a toast with a title, a description and a close button. `OnInit`
 * has to come first, since it stores the settings, the curve and the resting position that showing
 * and hiding rely on. Showing sets the width, then the texts and height, then the colours, and
 * ends in a slide or a jump to rest; hiding only moves and fades, then switches the node off. Both
 * share the tween `_slide`, so a new move stops the one before. A change of language or
 * orientation redoes the layout without animating.
 */
#include "ui/popups/toast_controller.h"

#include <algorithm>

#include "core/screen/screen_utils.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "presentation/arabic/text_label_ext.h"
#include "presentation/labels/localized_text_font.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"
#include "ui/design/animation_utils.h"
#include "ui/theme/ui_elements_theme.h"

namespace tessaly::ui {

using engine::Axis;
using engine::Color;
using engine::Vec2;

ToastControllerSettings::ToastControllerSettings(std::string titleText, std::string descriptionText,
                                                 base::Action onClickEvent, bool overrideColors)
    : TitleText(std::move(titleText)),
      DescriptionText(std::move(descriptionText)),
      OnClickEvent(std::move(onClickEvent)),
      OverrideColors(overrideColors) {
  // Without the override the colours stay unset, and `ConfigureColors` does not read them. With it
  // they are read once, here, so settings built before a change of theme keep the earlier colours.
  if (!overrideColors) return;
  using enum UiElementsThemeColorKey;
  using presentation::ThemeManager;
  BackgroundColor = ThemeManager::ColorOf(toast_background);
  BackgroundIconColor = ThemeManager::ColorOf(toast_offline_icon_background);
  IconOfflineColor = ThemeManager::ColorOf(toast_offline_icon);
  TitleColor = ThemeManager::ColorOf(toast_title_text);
  DescriptionColor = ThemeManager::ColorOf(toast_description_text);
  CloseButtonBackgroundColor = ThemeManager::ColorOf(toast_cross_icon_background);
  CloseButtonCrossIconColor = ThemeManager::ColorOf(toast_cross_icon);
}

ToastControllerSettings::ToastControllerSettings(std::string titleText, std::string descriptionText,
                                                 base::Action onClickEvent, Color backgroundColor,
                                                 Color backgroundIconColor, Color iconOfflineColor, Color titleColor,
                                                 Color descriptionColor, Color closeButtonBackgroundColor,
                                                 Color closeButtonCrossIconColor)
    : TitleText(std::move(titleText)),
      DescriptionText(std::move(descriptionText)),
      OnClickEvent(std::move(onClickEvent)),
      OverrideColors(true),
      BackgroundColor(backgroundColor),
      BackgroundIconColor(backgroundIconColor),
      IconOfflineColor(iconOfflineColor),
      TitleColor(titleColor),
      DescriptionColor(descriptionColor),
      CloseButtonBackgroundColor(closeButtonBackgroundColor),
      CloseButtonCrossIconColor(closeButtonCrossIconColor) {}

void ToastController::Describe(base::Fields& fields) {
  fields.Required("background", _background);
  fields.Required("iconOfflineBackground", _iconOfflineBackground);
  fields.Required("buttonCloseBackground", _buttonCloseBackground);
  fields.Required("iconOffline", _iconOffline);
  fields.Required("iconClose", _iconClose);
  fields.Required("title", _title);
  fields.Required("description", _description);
  fields.Required("closeButton", _closeButton);
  fields.Required("canvasGroup", _canvasGroup);
  fields.Optional("tabletContentWidth", _tabletContentWidth);
  fields.Optional("titleMinHeight", _titleMinHeight);
  fields.Optional("minimalHeight", _minimalHeight);
  fields.Optional("spaceBeforeTexts", _spaceBeforeTexts);
  fields.Optional("spaceBetweenTexts", _spaceBetweenTexts);
  fields.Optional("spaceAfterTexts", _spaceAfterTexts);
}

void ToastController::OnInit(ToastControllerSettings settings) {
  Settings = std::move(settings);
  EaseCurve = AnimationUtils::CreateCurve(0.64f, 0.04f, 0.35f, 1);
  // Whatever position the node has now becomes its resting place, so this must not be called in
  // the middle of a slide.
  StartAnchoredPosition = GetNode().AnchoredPosition();
}

void ToastController::OnSubscribe() {
  // Removing the handler first keeps a repeated subscription from running the click action twice
  // for one click.
  _closeButton->Clicked.UnsubscribeAll(this);
  _closeButton->Clicked.Subscribe(this, &ToastController::OnCloseClick);
}

void ToastController::OnUnsubscribe() {
  _closeButton->Clicked.UnsubscribeAll(this);
}

void ToastController::OnCloseClick() {
  base::Invoke(Settings.OnClickEvent);
}

void ToastController::PlayShow(base::Action onComplete, bool needAnimation) {
  GetNode().SetActive(true);
  // The width comes before the texts because the height of wrapped text depends on it.
  ConfigureLayoutWidth();
  LayOutTexts();
  ConfigureColors();
  if (!needAnimation) return Rest(1, std::move(onComplete));
  // The toast starts away from its resting place and slides into it. With a rest at y -20 and an
  // offset of 100 it goes from 80 to -20, and `PlayHide` takes it back to 80.
  GetNode().SetAnchoredPosition(StartAnchoredPosition + Vec2{0, AnimationOffset});
  Slide(StartAnchoredPosition, 0, 1, std::move(onComplete));
}

void ToastController::PlayHide(base::Action onComplete, bool needAnimation) {
  // The caller's callback runs while the node is still active; the node is switched off only after
  // it.
  const base::Action done = [this, onComplete] {
    base::Invoke(onComplete);
    GetNode().SetActive(false);
  };
  if (!needAnimation) return Rest(0, done);
  Slide(StartAnchoredPosition + Vec2{0, AnimationOffset}, 1, 0, done);
}

void ToastController::Rest(float alpha, base::Action onComplete) {
  // A slide still running would go on overwriting the position and alpha set below.
  _slide.Kill();
  GetNode().SetAnchoredPosition(StartAnchoredPosition);
  _canvasGroup->SetAlpha(alpha);
  base::Invoke(onComplete);
}

void ToastController::Slide(Vec2 position, float fromAlpha, float toAlpha, base::Action onComplete) {
  _slide.Kill();
  // Alpha starts from the given value, but the position from wherever the node stands. A hide that
  // interrupts a show therefore moves off from midway, at full alpha.
  _canvasGroup->SetAlpha(fromAlpha);
  // The move and the fade run side by side for the same `Duration`, and the callback follows when
  // both are done.
  _slide = engine::Sequence(this)
               .Append(engine::Tweens::Move(GetNode(), position, Duration).Eased(EaseCurve))
               .Join(engine::Tweens::Fade(_canvasGroup, toAlpha, Duration).Eased(EaseCurve))
               .OnComplete(std::move(onComplete));
}

void ToastController::OnUnload() {
  // The tween works on this toast's node and its callback can hold `this`, so it must not outlast
  // the unload.
  _slide.Kill();
}

void ToastController::OnOrientationChanged() {
  ConfigureLayoutWidth();
  LayOutTexts();
}

void ToastController::OnLanguageChange(std::string title, std::string description) {
  // The new texts are stored, not just shown, so that a later show or turn of the screen lays out
  // the same language.
  Settings.TitleText = std::move(title);
  Settings.DescriptionText = std::move(description);
  LayOutTexts();
}

void ToastController::LayOutTexts() {
  // The order matters: the height is measured from the texts just set, and the Arabic fix works on
  // labels that already have their final size. Setting the texts afresh each time also means the
  // fix is never applied to its own result.
  ConfigureText();
  ConfigureLayoutHeight();
  ConfigureTextArabic();
}

void ToastController::ConfigureLayoutWidth() {
  constexpr float kTabletHeight = 70;
  // On other devices the width stays as the node has it.
  if (!core::ScreenUtils::IsTablet()) return;
  // Both anchors meet at the parent's top centre, so the size delta below is the size itself. Its
  // height holds only until `ConfigureLayoutHeight`, which both callers reach next.
  GetNode().SetAnchors({0.5f, 1}, {0.5f, 1});
  GetNode().SetSizeDelta({_tabletContentWidth, kTabletHeight});
}

void ToastController::ConfigureText() {
  _title->SetText(Settings.TitleText);
  _description->SetText(Settings.DescriptionText);
  // The fonts must be in place before the heights are measured, since a font applied later could
  // change them.
  for (const auto& font : GetNode().GetComponentsInChildren<presentation::LocalizedTextFont>()) font->EnsureStarted();
}

void ToastController::ConfigureLayoutHeight() {
  // Take a title that prefers 18 with a minimum of 20, spaces of 12, 4 and 12, and a description
  // of 30. The title gets 20, the description starts at 12 + 20 + 4 = 36, and the toast is 36 + 30
  // + 12 = 78 high. With a description of height 0 it would be 48, which a `_minimalHeight` of 70
  // raises to 70.
  const float titleHeight = std::max(_title->PreferredHeight(), _titleMinHeight);
  const float descriptionTop = _spaceBeforeTexts + titleHeight + _spaceBetweenTexts;
  const float descriptionHeight = _description->PreferredHeight();
  engine::Node& description = _description->GetNode();
  _title->GetNode().SetSize(Axis::Vertical, titleHeight);
  // Negative because y grows upwards, while `descriptionTop` is counted down from the toast's top.
  description.SetAnchoredPosition({description.AnchoredPosition().x, -descriptionTop});
  description.SetSize(Axis::Vertical, descriptionHeight);
  GetNode().SetSize(Axis::Vertical, std::max(descriptionTop + descriptionHeight + _spaceAfterTexts, _minimalHeight));
}

void ToastController::ConfigureTextArabic() {
  for (const auto& label : {_title, _description}) {
    presentation::TextLabelExt::FixArabicLines(*label, presentation::IsApplicationArabic());
  }
}

void ToastController::ConfigureColors() {
  // Without the override the toast keeps the colours its parts already have.
  if (!Settings.OverrideColors) return;
  _background->SetColor(Settings.BackgroundColor);
  _iconOfflineBackground->SetColor(Settings.BackgroundIconColor);
  _buttonCloseBackground->SetColor(Settings.CloseButtonBackgroundColor);
  _iconOffline->SetColor(Settings.IconOfflineColor);
  _iconClose->SetColor(Settings.CloseButtonCrossIconColor);
  _title->SetColor(Settings.TitleColor);
  _description->SetColor(Settings.DescriptionColor);

  engine::StateColors colors;
  colors.pressed = Settings.CloseButtonBackgroundColor;
  // At rest and when disabled the button has the pressed colour at alpha 0, so only a press shows
  // it, and with no fade it appears at once.
  colors.normal = colors.disabled = colors.pressed.WithAlpha(0);
  colors.fadeDuration = 0;
  _closeButton->SetColors(colors);
}

}  // namespace tessaly::ui
