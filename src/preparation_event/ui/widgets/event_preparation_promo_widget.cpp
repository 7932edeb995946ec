/*
 * Fits the promotional widget to its texts and tints its background from the event theme. The
 * layout runs in a fixed order: the button's width comes from its label, the description's right
 * edge from the button, and the widget's height from the description at that width. The base's
 * animation is switched off, and a click reports the action, plays the sound and opens the event
 * screen.
 */
#include "preparation_event/ui/widgets/event_preparation_promo_widget.h"

#include <algorithm>

#include "base/fields.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "events/toolkit/themes/common_event_themes_controller.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "ui/gradients/ui_gradient.h"

namespace tessaly::preparation_event {

void EventPreparationPromoWidget::Describe(base::Fields& fields) {
  EventPreparationWidgetBase::Describe(fields);
  fields.Required("rect", _rect);
  fields.Optional("layoutElement", _layoutElement);
  fields.Required("descriptionText", _descriptionText);
  fields.Required("descriptionTextRect", _descriptionTextRect);
  fields.Required("buttonRect", _buttonRect);
  fields.Required("buttonTextRect", _buttonTextRect);
  fields.Required("buttonText", _buttonText);
  fields.Optional("backgroundGradient", _backgroundGradient);
  fields.Optional("minWidgetHeight", _minWidgetHeight);
  fields.Optional("minButtonWidth", _minButtonWidth);
  fields.Optional("maxButtonWidth", _maxButtonWidth);
  fields.Optional("distanceBetweenTextAndButton", _distanceBetweenTextAndButton);
}

void EventPreparationPromoWidget::OnInitialized() {
  ApplyGradient();
  LayOut();
  SetIsNeedFocusForAnimation(false);
  SetHasAnimation(false);
}

void EventPreparationPromoWidget::ApplyGradient() {
  if (!_backgroundGradient) return;
  const events::CommonEventThemesController& themes = _controller->Themes();
  const auto part = static_cast<std::uint32_t>(events::EventPackageType::Resources);
  const std::uint32_t eventId = _event->EventId();
  // The two colours are looked up separately, so a theme with only one of them leaves the other as
  // it was.
  if (const auto color = themes.GetColor(eventId, part, kGradientColor1, false, false)) {
    _backgroundGradient->Color1 = *color;
  }
  if (const auto color = themes.GetColor(eventId, part, kGradientColor2, false, false)) {
    _backgroundGradient->Color2 = *color;
  }
  _backgroundGradient->ManualUpdate();
}

void EventPreparationPromoWidget::LayOut() {
  // A size offset is a rectangle's size beyond its parent's: negative where the label is inset.
  const engine::Vec2 labelOffset = _buttonTextRect->SizeDelta();
  // Widest room the label can have: a 160 button with an offset of -16 gives a box of 144.
  const float box = _maxButtonWidth + labelOffset.x;
  const float labelWidth = _buttonText->PreferredSize(_buttonText->Text(), box).x;
  // Subtracting the negative offset adds the padding back: a label of 100 with -16 needs 116. A
  // label of 60 gives 76, which is raised to the minimum of 96.
  const float buttonWidth = std::clamp(labelWidth - labelOffset.x, _minButtonWidth, _maxButtonWidth);
  _buttonRect->SetSize(engine::Axis::Horizontal, buttonWidth);

  // Read after the resize, which can move the right edge depending on the pivot. With the edge at
  // -10, a width of 116 and a gap of 12, the description ends at -138.
  const float buttonRight = _buttonRect->OffsetMax().x;
  _descriptionTextRect->SetOffsetMax(
      {buttonRight - buttonWidth - _distanceBetweenTextAndButton, _descriptionTextRect->OffsetMax().y});

  // The description needs its final width by now, since wrapping decides its height. A text of 80
  // with an offset of -20 gives 100.
  const float height =
      std::max(_descriptionText->PreferredHeight() - _descriptionTextRect->SizeDelta().y, _minWidgetHeight);
  _contentRect->SetSize(engine::Axis::Vertical, height);
  _rect->SetSize(engine::Axis::Vertical, height);
  if (_layoutElement) {
    _layoutElement->SetPreferredHeight(height);
    _layoutElement->SetMinHeight(height);
  }
}

void EventPreparationPromoWidget::OnClick() {
  EventPreparationAnalytics::PromoWidgetAction(*_event);
  PlayClickSound();
  OpenEventScreen();
}

}  // namespace tessaly::preparation_event
