/*
 * Fills the card's texts once, at initialisation, and measures them again at each show and layout
 * pass to fit the card's height around them. The theme, selection and press handling come from the
 * base class.
 */
#include "ui/me_window/controls/me_window_control_big_button.h"

#include "core/screen/screen_utils.h"
#include "engine/text/text_graphic.h"
#include "presentation/labels/localized_label_field.h"

namespace tessaly::ui {

void MeWindowControlBigButton::Describe(base::Fields& fields) {
  MeWindowControlButton::Describe(fields);
  fields.Required("textContainer", _textContainer);
  fields.Required("subtitleText", _subtitleText);
  fields.Required("subtitleLabel", _subtitleLabel);
  fields.Optional("spaceBetweenTexts", _spaceBetweenTexts);
  fields.Optional("textContainerRightTablet", _textContainerRightTablet);
  fields.Optional("textContainerRightPhone", _textContainerRightPhone);
  fields.Optional("badgeText", _badgeText);
  fields.Optional("badge", _badge);
}

void MeWindowControlBigButton::OnInitialize() {
  // A first height from the settings, which the measured one replaces when the control is shown or
  // laid out.
  ConfigureHeight();
  ConfigureTitleText();
  ConfigureIcon();
  ConfigureChevron();
  ConfigureSubtitleText();
  const float inset = core::ScreenUtils::IsTablet() ? _textContainerRightTablet : _textContainerRightPhone;
  _textContainer->SetOffsetMax({-inset, _textContainer->OffsetMax().y});
}

void MeWindowControlBigButton::ShowLogic() {
  MeWindowControl::ShowLogic();
  SetDeselectedColors();
  ConfigureButtonHeightFromTextSize();
}

void MeWindowControlBigButton::UpdateLayout() {
  MeWindowControl::UpdateLayout();
  // A control that stays shown gets no `ShowLogic` from the base call, so it is measured here.
  ConfigureButtonHeightFromTextSize();
}

void MeWindowControlBigButton::ConfigureButtonHeightFromTextSize() {
  const float title = _titleLabel->PreferredHeight();
  const float subtitle = _subtitleLabel->PreferredHeight();
  // A hidden subtitle takes up neither its height nor the gap. With the default sizes, a title of
  // 20 and a subtitle of 16 make 44; with 32 of padding that is 76, so the minimum of 82 holds.
  const float texts = _subtitleLabel->GetNode().IsActive() ? title + _spaceBetweenTexts + subtitle : title;
  SetHeight(*_textContainer, texts);
  SetHeight(_titleLabel->GetNode(), title);
  SetHeight(_subtitleLabel->GetNode(), subtitle);
  FitAround(texts);
}

}  // namespace tessaly::ui
