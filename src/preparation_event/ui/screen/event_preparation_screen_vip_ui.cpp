/*
 * Binds the VIP widgets to their scene fields and hands them an event's themes and translations.
 * The container configures whichever widgets its template has: the timer and the items panel get
 * themes and translations, while the button is set up only for an event that isn't VIP yet. Click
 * handling is separate: Subscribe and Unsubscribe add and remove the button's handler with the
 * container itself as the key, so they belong in pairs.
 */
#include "preparation_event/ui/screen/event_preparation_screen_vip_ui.h"

#include "base/fields.h"
#include "core/extensions/delays.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/node.h"
#include "events/ui/common_events_localized_text.h"
#include "events/ui/common_events_themed_lists.h"
#include "events/ui/common_ui_timer.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/ui/screen/event_preparation_items_panel.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"

namespace tessaly::preparation_event {

void EventPreparationVipTimer::Describe(base::Fields& fields) {
  fields.Required("rect", _rect);
  fields.Required("timer", _timer);
  fields.Optional("textList", _textList);
  fields.Optional("commonEventsThemedColorList", _commonEventsThemedColorList);
  fields.Optional("commonEventsLocalizedTextList", _commonEventsLocalizedTextList);
}

void EventPreparationVipTimer::ConfigureThemesAndLocalization(
    std::uint32_t eventTypeId, std::uint32_t eventId, const std::shared_ptr<events::SubControllerThemes>& themes,
    const std::shared_ptr<const events::IEventTranslations>& translations) {
  // The list is optional, and it is enabled only after it has been given its ids and themes.
  if (_commonEventsThemedColorList) {
    _commonEventsThemedColorList->Initialize(eventTypeId, eventId, themes);
    _commonEventsThemedColorList->SetEnabled(true);
  }
  // Entries may be empty, so each is tested by itself and a gap doesn't stop the later texts.
  for (const auto& text : _commonEventsLocalizedTextList) {
    if (text) text->Initialize(eventTypeId, eventId, translations);
  }
}

void EventPreparationVipTimer::UpdateWidth() {
  // The lambda holds this reference instead of `this` and tests it again when it runs, since the
  // node may be gone a frame later.
  const base::Ref<engine::Node> rect = _rect;
  core::DelayFrames(
      *this,
      [rect] {
        if (rect) engine::RebuildLayoutNow(*rect);
      },
      1);
}

void EventPreparationScreenVipUiContainer::Describe(base::Fields& fields) {
  // All of these are optional, so code that takes the timer, button or panel from the accessors
  // has to test for null.
  fields.Optional("timer", _timer);
  fields.Optional("getVipButton", _getVipButton);
  fields.Optional("itemsPanel", _itemsPanel);
  fields.Optional("selectedItemMaterial", _selectedItemMaterial);
  fields.Optional("selectedItemOverlayColor", _selectedItemOverlayColor);
  fields.Optional("selectedItemAdditionalColor", _selectedItemAdditionalColor);
}

void EventPreparationScreenVipUiContainer::Configure(PreparationEvent& event,
                                                     events::CommonEventThemesController& /*themesController*/) {
  const PreparationServices& services = event.Services();
  if (_getVipButton) {
    // Set both ways, so configuring again after the VIP state changed also corrects a button left
    // visible or hidden.
    _getVipButton->GetNode().SetActive(!event.IsVip());
    if (!event.IsVip()) {
      // Turned off before Initialize, so it already holds for any state change made there.
      _getVipButton->ChangeStateWithAnimation = false;
      _getVipButton->Initialize(kEventTypeId, event.EventId(), services.themes);
    }
  }
  if (_timer) {
    _timer->ConfigureThemesAndLocalization(kEventTypeId, event.EventId(), services.themes, services.translations);
  }
  if (_itemsPanel) {
    _itemsPanel->ConfigureThemesAndLocalization(kEventTypeId, event.EventId(), services.themes, services.translations);
  }
}

void EventPreparationScreenVipUiContainer::Subscribe(base::Action onGetVip) {
  if (_getVipButton) _getVipButton->Clicked.Subscribe(this, [onGetVip] { base::Invoke(onGetVip); });
}

void EventPreparationScreenVipUiContainer::Unsubscribe() {
  if (_getVipButton) _getVipButton->Clicked.UnsubscribeAll(this);
}

}  // namespace tessaly::preparation_event
