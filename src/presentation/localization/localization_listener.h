/*
 * Adapts a localization controller to the interface the windows use, reading each answer from the
 * controller on demand.
 */
#pragma once

#include <memory>

#include "core/utils/localization_listener.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::presentation {

/// Tells the windows about a controller's language.
class LocalizationListener final : public base::Object, public core::ILocalizationListener {
 public:
  // The default is looked up at each construction, and the constructor subscribes to it, so the
  // application's controller must be initialised by then.
  explicit LocalizationListener(
      std::shared_ptr<LocalizationControllerBase> controller = LocalizationControllerBase::Instance());

  std::string GetLanguageCode() const override { return _localizationController->GetActual(); }
  std::string GetDefaultLanguageCode() const override { return _localizationController->GetDefault(); }
  bool IsArabic() const override { return _localizationController->IsArabic(); }

 private:
  // Shared ownership keeps the controller alive as long as the listener.
  std::shared_ptr<LocalizationControllerBase> _localizationController;
};

}  // namespace tessaly::presentation
