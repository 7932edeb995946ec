#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/canvas/canvas.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/entity.h"
#include "engine/text/text_graphic.h"
#include "engine/widgets/button.h"
#include "preparation_event/ui/screen/event_preparation_screen_settings.h"
#include "presentation/text_helpers/outside_text.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::events {
class CommonEventThemesController;
class CommonEventsLocalizedText;
class CommonEventsThemedColorList;
class CommonUiTimer;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

struct EventBalance;
class ButtonWithThemedSelectionStates;
class EventPreparationField;
class EventPreparationItemsContainer;
class EventPreparationLevelsPanel;
class EventPreparationParticleSystemsContainer;
class EventPreparationScreenVipUiContainer;
class EventPreparationTooltip;
class EventPreparationTutorialHand;

/// The event screen's view: the decorated field, the title and countdown, the levels panel, the back, help and action
/// buttons, the VIP UI and the pointing hand. The screen's strategy and animations drive it through the operations
/// below; it decides nothing itself.
class EventPreparationScreenView final : public ui::AbstractWindowView, public engine::IPointerDownHandler {
 public:
  void Describe(base::Fields& fields) override;

  /// In VIP mode the VIP container must be set.
  bool IsDataValid(const EventBalance& balance, std::string& error) const;

  void Init() override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void OnPointerDown(const engine::PointerEvent& pointer) override;

  /// Lays the screen out for the event: `itemsIds` are the items on the field, `isCompleted` picks the completed
  /// title and `hasVip` the VIP layout.
  void Configure(events::CommonEventThemesController& themesController, const EventPreparationScreenSettings& settings,
                 const std::vector<std::string>& itemsIds, const presentation::OutsideText& actionButtonText,
                 bool isCompleted, bool hasVip);
  void Subscribe(base::Action onBack, base::Action onInfo, base::Action onPlay);
  /// Counts down to the finish while the event runs or is won; stops and hides the countdown otherwise.
  void ConfigureTimer(bool hasVip);
  void ShowPlayButtonTutorial();
  void ShowLevelsPanelItemTutorial(engine::Node& parent);
  void HideTutorialHand();
  void HideTooltip();

  events::CommonUiTimer* Timer() const { return _currentTimer.Get(); }
  EventPreparationLevelsPanel& LevelsPanel() const { return *_levelsPanel; }
  EventPreparationScreenVipUiContainer* VipUiContainer() const { return _vipUiContainer.Get(); }
  ButtonWithThemedSelectionStates& HelpButton() const { return *_helpButton; }
  ButtonWithThemedSelectionStates& ActionButton() const { return *_actionButton; }
  EventPreparationItemsContainer& ItemsContainer() const { return *_itemsContainer; }
  EventPreparationParticleSystemsContainer& ParticleSystemsContainer() const { return *_particleSystemsContainer; }
  EventPreparationField& Field() const { return *_field; }
  EventPreparationTooltip* Tooltip() const { return _tooltip.Get(); }
  EventPreparationTutorialHand& TutorialHand() const { return *_tutorialHand; }
  /// The title of the finished square in place of the event's own.
  void ShowCompletedTitle(bool isCompleted);
  engine::Node& TitleCompleted() const { return *_titleCompleted; }

 protected:
  void OnUnsubscribe() override;
  void HideLogic(base::Action onComplete) override;

 private:
  void SetCanvasSorting(int order);

  base::Ref<engine::Canvas> _windowCanvas;
  base::Ref<EventPreparationField> _field;
  base::Ref<EventPreparationItemsContainer> _itemsContainer;
  base::Ref<EventPreparationParticleSystemsContainer> _particleSystemsContainer;
  base::Ref<engine::Node> _title;
  base::Ref<engine::Node> _titleCompleted;
  base::Ref<EventPreparationLevelsPanel> _levelsPanel;
  base::Ref<events::CommonUiTimer> _timer;
  base::Ref<EventPreparationScreenVipUiContainer> _vipUiContainer;
  base::Ref<engine::Button> _backButton;
  base::Ref<ButtonWithThemedSelectionStates> _helpButton;
  base::Ref<ButtonWithThemedSelectionStates> _actionButton;
  base::Ref<engine::TextGraphic> _actionButtonText;
  base::Ref<EventPreparationTutorialHand> _tutorialHand;
  base::Ref<EventPreparationTooltip> _tooltip;
  base::Ref<events::CommonEventsThemedColorList> _commonEventsThemedColorList;
  std::vector<base::Ref<events::CommonEventsLocalizedText>> _commonEventsLocalizedTextList;

  std::shared_ptr<PreparationEvent> _event;
  base::Ref<events::CommonUiTimer> _currentTimer;
  bool _hasVip = false;
};

}  // namespace tessaly::preparation_event
