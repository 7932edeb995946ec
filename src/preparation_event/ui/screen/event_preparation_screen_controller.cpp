/*
 * Chooses a strategy when the screen opens and passes the window's events on to it. Until Open has
 * run there is no strategy: the screen id is empty, and the events go no further than the base
 * class's own handling.
 */
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"

#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/ui/screen/strategies/event_preparation_screen_strategies.h"

namespace tessaly::preparation_event {

EventPreparationScreenController::EventPreparationScreenController() = default;
EventPreparationScreenController::~EventPreparationScreenController() = default;

void EventPreparationScreenController::Open(EventPreparationScreenSettings settings) {
  // Stored first, because the balance check and both strategies read from the stored settings.
  _settings = std::move(settings);
  const EventBalancePtr balance = _settings->Event->Packages().Data().Balance();
  // A null balance takes the default strategy.
  if (balance && balance->IsVip()) {
    _strategy = std::make_shared<EventPreparationScreenStrategyVip>(*this, *_view, *_settings, *_manager);
  } else {
    _strategy = std::make_shared<EventPreparationScreenStrategyDefault>(*this, *_view, *_settings, *_manager);
  }
}

std::string EventPreparationScreenController::ScreenId() const {
  return _strategy ? _strategy->ScreenId() : std::string();
}

void EventPreparationScreenController::OnShow(bool playAnimation, base::Action onComplete) {
  // The strategy is told before the base class begins showing the window, and likewise before
  // hiding.
  if (_strategy) _strategy->OnShow();
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void EventPreparationScreenController::OnHide(bool playAnimation, base::Action onComplete) {
  if (_strategy) _strategy->OnHide();
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void EventPreparationScreenController::OnSubscribe() {
  if (_strategy) _strategy->OnSubscribe();
}

void EventPreparationScreenController::OnUnsubscribe() {
  if (_strategy) _strategy->OnUnsubscribe();
}

void EventPreparationScreenController::OnUnload() {
  AbstractWindowController::OnUnload();
  // The strategy is let go before the settings' callback runs; the settings themselves stay, as
  // the callback is taken from them.
  _strategy.reset();
  if (_settings) base::Invoke(_settings->OnUnload);
}

void EventPreparationScreenController::OnLevelsPanelItemClick(EventPreparationLevelItem& levelItem) {
  if (_strategy) _strategy->OnLevelsPanelItemClick(levelItem);
}

}  // namespace tessaly::preparation_event
