#pragma once

#include "presentation/labels/localized_label_field.h"

namespace tessaly::prompts {

/// A localized label that is told whose texts and fonts to show.
class RateUsLocalizedTextField final : public presentation::LocalizedLabelField {
 public:
  void SetLocalization(std::shared_ptr<presentation::LocalizationControllerBase> texts,
                       std::shared_ptr<presentation::TextFontsControllerBase> fonts) {
    Unsubscribe();
    _localizationController = std::move(texts);
    _fontsController = std::move(fonts);
    // A label that has not started yet does the rest then.
    if (!_textField) return;
    Init();
    Subscribe();
  }

 private:
  void CreateLocalizationController() override {}
  void CreateFontsController() override {}
};

}  // namespace tessaly::prompts
