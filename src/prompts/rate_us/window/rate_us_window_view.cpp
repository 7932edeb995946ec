/*
 * Drives the widgets of the rate-us window: two buttons, four labels and a canvas. The controller
 * passes in the answers, the texts and the order, while the theme is followed only from showing to
 * hiding.
 */
#include "prompts/rate_us/window/rate_us_window_view.h"

#include "engine/canvas/canvas.h"
#include "engine/widgets/button.h"
#include "presentation/themes/theme_manager.h"
#include "prompts/rate_us/texts/rate_us_localized_text_field.h"
#include "prompts/rate_us/window/rate_us_theme.h"

namespace tessaly::prompts {

using presentation::ThemeManager;

// All seven fields are required because the methods below use them without a null check.
void RateUsWindowView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Required("canvas", _canvas);
  fields.Required("yesButton", _yesButton);
  fields.Required("noButton", _noButton);
  fields.Required("titleTextField", _titleTextField);
  fields.Required("descriptionTextField", _descriptionTextField);
  fields.Required("yesButtonTextField", _yesButtonTextField);
  fields.Required("noButtonTextField", _noButtonTextField);
}

void RateUsWindowView::Subscribe(base::Action onYes, base::Action onNo) {
  _yesButton->Clicked.Subscribe(std::move(onYes));
  _noButton->Clicked.Subscribe(std::move(onNo));
}

void RateUsWindowView::OnUnsubscribe() {
  // Clear drops every subscriber of the button, not only the action given to Subscribe.
  _yesButton->Clicked.Clear();
  _noButton->Clicked.Clear();
}

void RateUsWindowView::SetLocalization(const std::shared_ptr<presentation::LocalizationControllerBase>& texts,
                                       const std::shared_ptr<presentation::TextFontsControllerBase>& fonts) {
  for (const auto& field : {_titleTextField, _descriptionTextField, _yesButtonTextField, _noButtonTextField}) {
    field->SetLocalization(texts, fonts);
  }
}

void RateUsWindowView::SetSortingOrder(int order) {
  if (order == 0) return;
  // An order of 5 turns the override on and then sets 5, while 0 has already returned and touches
  // neither.
  _canvas->SetOverrideSorting(true);
  _canvas->SetSortingOrder(order);
}

void RateUsWindowView::ShowLogic(base::Action onComplete) {
  ThemeManager::OnThemeChanged().Subscribe(this, &RateUsWindowView::ApplyTheme);
  // The event tells only of later changes, so the current theme is applied by hand once.
  ApplyTheme();
  AbstractWindowView::ShowLogic(std::move(onComplete));
}

void RateUsWindowView::HideLogic(base::Action onComplete) {
  ThemeManager::OnThemeChanged().UnsubscribeAll(this);
  AbstractWindowView::HideLogic(std::move(onComplete));
}

void RateUsWindowView::ApplyTheme() {
  // Starts from the button's present colours, so that replacing the pressed one leaves the other
  // states as they are.
  engine::StateColors colors = _noButton->Colors();
  colors.pressed = ThemeManager::ColorOf(RateThemeColorsKey::image_button_no_pressed);
  _noButton->SetColors(colors);
}

}  // namespace tessaly::prompts
