#pragma once

#include "preparation_event/ui/widgets/event_preparation_widget_base.h"

namespace tessaly::engine {
class LayoutElement;
}

namespace tessaly::ui {
class UIGradient;
}

namespace tessaly::preparation_event {

/// The promotional win-screen widget of an ordinary level: the event's title, countdown and description beside a
/// button to the event. The button is as wide as its label within its limits, the description fills the rest, and
/// the widget is as tall as the description needs, never below its minimum.
class EventPreparationPromoWidget final : public EventPreparationWidgetBase {
 public:
  static constexpr std::string_view kGradientColor1 = "um_event_preparation_promo_widget_gradient_color_1";
  static constexpr std::string_view kGradientColor2 = "um_event_preparation_promo_widget_gradient_color_2";

  void Describe(base::Fields& fields) override;

 protected:
  void OnInitialized() override;
  void OnClick() override;

 private:
  void ApplyGradient();
  void LayOut();

  base::Ref<engine::Node> _rect;
  base::Ref<engine::LayoutElement> _layoutElement;
  base::Ref<engine::TextGraphic> _descriptionText;
  base::Ref<engine::Node> _descriptionTextRect;
  base::Ref<engine::Node> _buttonRect;
  base::Ref<engine::Node> _buttonTextRect;
  base::Ref<engine::TextGraphic> _buttonText;
  base::Ref<ui::UIGradient> _backgroundGradient;
  float _minWidgetHeight = 96;
  float _minButtonWidth = 96;
  float _maxButtonWidth = 160;
  float _distanceBetweenTextAndButton = 12;
};

}  // namespace tessaly::preparation_event
