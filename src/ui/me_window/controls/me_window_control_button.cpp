/*
 * Passes a press on to the element's host action and then to the model's inner action, and paints
 * the control by its selection and the current theme. Subclasses call the configuring helpers from
 * their `OnInitialize`, and `FitAround` once they have measured their texts.
 */
#include "ui/me_window/controls/me_window_control_button.h"

#include <algorithm>

#include "core/screen/screen_utils.h"
#include "engine/drawing/image.h"
#include "engine/text/text_graphic.h"
#include "engine/widgets/button.h"
#include "presentation/labels/localized_label_field.h"

namespace tessaly::ui {

void MeWindowControlButton::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("backgroundImage", _backgroundImage);
  fields.Required("titleLabel", _titleLabel);
  fields.Required("titleText", _titleText);
  fields.Required("icon", _icon);
  fields.Required("chevron", _chevron);
  fields.Optional("paddingVertical", _paddingVertical);
  fields.Optional("minButtonHeight", _minButtonHeight);
}

void MeWindowControlButton::Subscribe() {
  _button->Clicked.Subscribe(this, &MeWindowControlButton::OnButtonClick);
}

void MeWindowControlButton::Unsubscribe() {
  // Empties the event's whole list, not just this control's entry.
  _button->Clicked.Clear();
}

void MeWindowControlButton::OnButtonClick() {
  // The host's action may open the window anew, without this element.
  const auto pin = base::Pin(Model.Get());
  base::Invoke(Element().PressActionDefault, *Model);
  // The pin holds the model through the first action, but `Model` is a field of this control, so
  // it is read again only if the control has outlived that action.
  if (IsAlive()) base::Invoke(Model->PressActionInner, *Model);
}

void MeWindowControlButton::Select() {
  // `OnThemeChanged` reads this flag later to repaint with the same set of colours.
  Selected = true;
  SetSelectedColors();
}

void MeWindowControlButton::Deselect() {
  Selected = false;
  SetDeselectedColors();
}

void MeWindowControlButton::OnThemeChanged() {
  if (Selected) return SetSelectedColors();
  SetDeselectedColors();
}

void MeWindowControlButton::SetSelectedColors() {
  SetColor(*_backgroundImage, UiElementsThemeColorKey::me_window_tablet_selected_color);
  SetColor(*_titleLabel, UiElementsThemeColorKey::me_window_title_text_selected);
}

void MeWindowControlButton::SetDeselectedColors() {
  SetColor(*_backgroundImage, UiElementsThemeColorKey::me_window_button_background);
  SetColor(*_titleLabel, UiElementsThemeColorKey::me_window_title_text);
}

void MeWindowControlButton::ConfigureIcon() {
  _icon->SetSprite(Element().Sprite);
}

void MeWindowControlButton::ConfigureChevron() {
  _chevron->SetActive(!core::ScreenUtils::IsTablet());
}

void MeWindowControlButton::ShowText(presentation::LocalizedLabelField& label, const std::string& key) {
  label.GetNode().SetActive(!key.empty());
  // The hidden label keeps the key it had before.
  if (key.empty()) return;
  label.SetKeyProperty(key);
  label.EnsureStarted();
}

void MeWindowControlButton::FitAround(float textsHeight) {
  // With a padding of 22 and a minimum of 44, texts 15 high give 44, as 37 is too little, and
  // texts 40 high give 62.
  SetHeight(Rect(), std::max(_minButtonHeight, textsHeight + _paddingVertical));
}

}  // namespace tessaly::ui
