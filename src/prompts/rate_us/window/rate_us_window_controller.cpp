/*
 * Runs the rate-us popup: it takes the settings, hands the view its texts, fonts and order, and
 * turns a press into the matching answer. The settings must carry a localization facade, which is
 * used without a null check.
 */
#include "prompts/rate_us/window/rate_us_window_controller.h"

#include "presentation/sound/playback_controller.h"
#include "prompts/rate_us/texts/rate_us_localization_facade.h"

namespace tessaly::prompts {

void RateUsWindowController::Open(RateUsWindowSettings settings) {
  _settings = std::move(settings);
  const RateUsLocalizationFacade& facade = *_settings.LocalizationFacade;
  // The window is mirrored for the language of its own texts, which need not be the application's.
  _localization = facade.LocalizationListener();
  _view->SetLocalization(facade.CurrentController(), facade.CurrentFontsController());
  _view->SetSortingOrder(_settings.SortingOrder);
}

void RateUsWindowController::OnSubscribe() {
  // The answer is looked up in the settings at the press, so a later Open also changes what the
  // buttons call.
  _view->Subscribe(base::Guard(this, [this] { Answer(_settings.OnYes); }),
                   base::Guard(this, [this] { Answer(_settings.OnNo); }));
  // An empty handler makes Escape do nothing, which leaves the two answers as the way out.
  _manager->SetOnEscape([] {});
}

void RateUsWindowController::OnUnsubscribe() {
  AbstractWindowController::OnUnsubscribe();
  if (_manager) _manager->SetOnEscape({});
}

void RateUsWindowController::Answer(const RateUsWindowSettings::Answer& answer) {
  base::Invoke(answer, _settings.Placement);
  presentation::PlaybackController::PlaySound("rate_us_click");
}

}  // namespace tessaly::prompts
