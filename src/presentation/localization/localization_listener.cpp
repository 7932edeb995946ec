/*
 * Forwards a controller's language changes as `LocalizationChanged`, with the code read from the
 * controller at the moment of the change.
 */
#include "presentation/localization/localization_listener.h"

namespace tessaly::presentation {

LocalizationListener::LocalizationListener(std::shared_ptr<LocalizationControllerBase> controller)
    : _localizationController(std::move(controller)) {
  _localizationController->OnLanguageChange.Subscribe(this, [this] { LocalizationChanged.Raise(GetLanguageCode()); });
}

}  // namespace tessaly::presentation
