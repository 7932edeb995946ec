#pragma once

#include <memory>
#include <optional>
#include <string>

#include "preparation_event/ui/screen/event_preparation_screen_settings.h"
#include "preparation_event/view/event_preparation_screen_view.h"
#include "ui/windows/abstract_window_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::preparation_event {

class EventPreparationLevelItem;
class EventPreparationScreenStrategyBase;

/// The event screen of one preparation event. What it shows and does over time is its strategy's, chosen when it
/// opens: the VIP one for a VIP balance, the default one otherwise. A one-off window, so that its unload, which gives
/// back what the UI sub-controller registered for it, runs whenever it closes.
class EventPreparationScreenController final : public ui::AbstractWindowController<EventPreparationScreenView>,
                                               public ui::IOpen<EventPreparationScreenSettings> {
 public:
  using OpenData = EventPreparationScreenSettings;

  EventPreparationScreenController();
  ~EventPreparationScreenController() override;

  void Open(EventPreparationScreenSettings settings) override;
  std::string ScreenId() const override;
  void OnLevelsPanelItemClick(EventPreparationLevelItem& levelItem);

  EventPreparationScreenView& View() const { return *_view; }
  const EventPreparationScreenSettings& Settings() const { return *_settings; }
  EventPreparationScreenStrategyBase* Strategy() const { return _strategy.get(); }

 protected:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnShow(bool playAnimation, base::Action onComplete) override;
  void OnHide(bool playAnimation, base::Action onComplete) override;
  void OnUnload() override;

 private:
  std::optional<EventPreparationScreenSettings> _settings;
  std::shared_ptr<EventPreparationScreenStrategyBase> _strategy;
};

}  // namespace tessaly::preparation_event
