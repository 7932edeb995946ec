#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/enum_names.h"
#include "base/guard.h"
#include "base/ref.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"

namespace tessaly::events {
class CommonEventsLocalizedText;
class CommonEventsThemedColorList;
class IEventTranslations;
class SubControllerThemes;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

class ButtonWithThemedSelectionStates;

/// One variant of a reward in the item choice: its icon in a frame, grown when chosen and shrunk when another is.
class EventPreparationItemsPanelItem final : public engine::Component {
 public:
  enum class State { Default = 0, Selected = 1, Unselected = 2 };

  void Describe(base::Fields& fields) override;

  engine::Image& Image() const { return *_image; }
  State CurrentState() const { return _currentState; }
  /// The variant's place in the panel.
  std::uint32_t Index = 0;

  void Configure(std::uint32_t index, const base::Ref<engine::Sprite>& icon);
  void SetState(State state, bool withAnimation);
  /// None when the state is the current one; the state changes when it ends.
  std::optional<engine::Tween> GetSetStateTween(State state);
  void Subscribe(std::function<void(EventPreparationItemsPanelItem&)> onClick);
  void Unsubscribe();

 protected:
  void OnDisable() override;

 private:
  void ApplyScales(State state);

  base::Ref<engine::Button> _button;
  base::Ref<engine::Image> _image;
  base::Ref<engine::Node> _frame;
  engine::Tween _sequence;
  State _currentState = State::Default;
};

/// The VIP layout's choice among a reward's variants: a row of icons with a select button and a get-VIP button. The
/// rules of the choice belong to the VIP presentation, which configures the panel and plays its tweens.
class EventPreparationItemsPanel final : public engine::Component {
 public:
  static constexpr float kDrop = 45;
  static constexpr float kSeconds = 0.33f;

  void Describe(base::Fields& fields) override;

  engine::Vec2 StartPosition();
  const std::vector<base::Ref<EventPreparationItemsPanelItem>>& Items() const { return _items; }
  /// Needs exactly one icon a variant, else changes nothing; `itemIndex` -1 selects none.
  void Configure(const std::vector<base::Ref<engine::Sprite>>& icons, int itemIndex);
  void SelectItem(int itemIndex);
  void SetButtons(bool isActiveSelectedButton);
  /// The buttons and the colour list take `themesController`'s colours, the texts `translations`.
  void ConfigureThemesAndLocalization(std::uint32_t eventTypeId, std::uint32_t eventId,
                                      const std::shared_ptr<events::SubControllerThemes>& themesController,
                                      const std::shared_ptr<const events::IEventTranslations>& translations);
  void Subscribe(std::function<void(std::uint32_t)> onSelectItems, base::Action onGetVipClick,
                 base::Action onSelectClick);
  void Unsubscribe();

  engine::Sequence GetShowTween();
  /// The icons fly in from the rectangle's place.
  engine::Sequence GetShowIconsTween(engine::Node& moveFromRect);
  std::optional<engine::Tween> GetSelectItemsTween(int itemIndex);
  engine::Sequence GetHideTween();

 private:
  base::Ref<engine::CanvasGroup> _fadeGroup;
  base::Ref<engine::Node> _itemsContainerRect;
  std::vector<base::Ref<EventPreparationItemsPanelItem>> _items;
  base::Ref<ButtonWithThemedSelectionStates> _getVipButton;
  base::Ref<ButtonWithThemedSelectionStates> _selectButton;
  base::Ref<events::CommonEventsThemedColorList> _commonEventsThemedColorList;
  std::vector<base::Ref<events::CommonEventsLocalizedText>> _commonEventsLocalizedTextList;
  std::optional<engine::Vec2> _itemsContainerStartPosition;
};

}  // namespace tessaly::preparation_event
