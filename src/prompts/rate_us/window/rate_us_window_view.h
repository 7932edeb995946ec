/*
 * Declares the view of the rate-us window, which holds the widgets and knows nothing of what an
 * answer leads to. The controller supplies both actions and the localization, and the base window
 * calls the private overrides as it shows, hides and unsubscribes.
 */
#pragma once

#include "ui/windows/abstract_window_view.h"

namespace tessaly::engine {
class Button;
class Canvas;
}  // namespace tessaly::engine

namespace tessaly::presentation {
class LocalizationControllerBase;
class TextFontsControllerBase;
}  // namespace tessaly::presentation

namespace tessaly::prompts {

class RateUsLocalizedTextField;

/// The question, with a button for each answer.
class RateUsWindowView final : public ui::AbstractWindowView {
 public:
  void Describe(base::Fields& fields) override;

  using AbstractWindowView::Subscribe;
  // This overload would hide the base's Subscribe, hence the using-declaration above it.
  void Subscribe(base::Action onYes, base::Action onNo);
  // Gives all four labels the same pair, so that the texts and their fonts come from one source.
  void SetLocalization(const std::shared_ptr<presentation::LocalizationControllerBase>& texts,
                       const std::shared_ptr<presentation::TextFontsControllerBase>& fonts);
  /// 0 leaves the order alone.
  void SetSortingOrder(int order);

 private:
  void OnUnsubscribe() override;
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;
  void ApplyTheme();

  // These references are filled in through Describe.
  base::Ref<engine::Canvas> _canvas;
  base::Ref<engine::Button> _yesButton;
  base::Ref<engine::Button> _noButton;
  base::Ref<RateUsLocalizedTextField> _titleTextField;
  base::Ref<RateUsLocalizedTextField> _descriptionTextField;
  base::Ref<RateUsLocalizedTextField> _yesButtonTextField;
  base::Ref<RateUsLocalizedTextField> _noButtonTextField;
};

}  // namespace tessaly::prompts
