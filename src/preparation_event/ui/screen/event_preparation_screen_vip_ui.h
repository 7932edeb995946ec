#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/guard.h"
#include "base/ref.h"
#include "engine/drawing/material.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/text/text_graphic.h"

namespace tessaly::events {
class CommonEventThemesController;
class CommonEventsLocalizedText;
class CommonEventsThemedColorList;
class CommonUiTimer;
class IEventTranslations;
class SubControllerThemes;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

class ButtonWithThemedSelectionStates;
class EventPreparationItemsPanel;
class PreparationEvent;

/// The frame of the VIP countdown, which fits itself to the text's width.
class EventPreparationVipTimer final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  events::CommonUiTimer* Timer() const { return _timer.Get(); }
  /// The colour list takes `themes`' colours, the texts `translations`.
  void ConfigureThemesAndLocalization(std::uint32_t eventTypeId, std::uint32_t eventId,
                                      const std::shared_ptr<events::SubControllerThemes>& themes,
                                      const std::shared_ptr<const events::IEventTranslations>& translations);
  /// After the countdown's text changed its length: the frame lays itself out again a frame later.
  void UpdateWidth();

 private:
  base::Ref<engine::Node> _rect;
  base::Ref<events::CommonUiTimer> _timer;
  std::vector<base::Ref<engine::TextGraphic>> _textList;
  base::Ref<events::CommonEventsThemedColorList> _commonEventsThemedColorList;
  std::vector<base::Ref<events::CommonEventsLocalizedText>> _commonEventsLocalizedTextList;
};

/// The VIP layout's part of the event screen: the get-VIP button, the VIP countdown and the item choice. Every screen
/// template carries one, since the new-items presentations take their highlight material from it in both layouts.
class EventPreparationScreenVipUiContainer final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  EventPreparationVipTimer* Timer() const { return _timer.Get(); }
  ButtonWithThemedSelectionStates* GetVipButton() const { return _getVipButton.Get(); }
  EventPreparationItemsPanel* ItemsPanel() const { return _itemsPanel.Get(); }
  const base::Ref<engine::Material>& SelectedItemMaterial() const { return _selectedItemMaterial; }
  engine::Color SelectedItemOverlayColor() const { return _selectedItemOverlayColor; }
  engine::Color SelectedItemAdditionalColor() const { return _selectedItemAdditionalColor; }

  void Configure(PreparationEvent& event, events::CommonEventThemesController& themesController);
  void Subscribe(base::Action onGetVip);
  void Unsubscribe();

 private:
  base::Ref<EventPreparationVipTimer> _timer;
  base::Ref<ButtonWithThemedSelectionStates> _getVipButton;
  base::Ref<EventPreparationItemsPanel> _itemsPanel;
  base::Ref<engine::Material> _selectedItemMaterial;
  engine::Color _selectedItemOverlayColor = engine::Color32{190, 186, 152, 255}.ToColor();
  engine::Color _selectedItemAdditionalColor = engine::Color32{255, 255, 255, 13}.ToColor();
};

}  // namespace tessaly::preparation_event
