/*
 * Drives a row of reward variants with two buttons: a variant changes size as it is chosen or
 * passed over, and the panel coordinates the row. A tap restyles the variants here first and then
 * reports the tapped index. The show, hide, fly-in and selection builders instead return sequences
 * for the caller to play. The three that move the row share one resting position, which is read
 * once and must be taken before the row is first moved.
 */
#include "preparation_event/ui/screen/event_preparation_items_panel.h"

#include "base/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "events/ui/common_events_localized_text.h"
#include "events/ui/common_events_themed_lists.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"

namespace tessaly::preparation_event {
namespace {

namespace Tweens = engine::Tweens;
using State = EventPreparationItemsPanelItem::State;

// Length of one size step; a change between Selected and Unselected takes two steps, 0.1 seconds
// in all.
constexpr float kStateSeconds = 0.05f;

float ScaleOf(State state) {
  return state == State::Selected ? 1.08f : state == State::Unselected ? 0.85f : 1;
}
// Default and Unselected share 0.83, so a change between those two leaves the frame's size as it
// is.
float FrameScaleOf(State state) {
  return state == State::Selected ? 1 : 0.83f;
}

}  // namespace

void EventPreparationItemsPanelItem::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("image", _image);
  fields.Optional("frame", _frame);
}

void EventPreparationItemsPanelItem::ApplyScales(State state) {
  GetNode().SetScale(ScaleOf(state));
  if (_frame) _frame->SetScale(FrameScaleOf(state));
}

// Puts the variant back to Default without animation, so a selection made afterwards starts from
// the plain size whatever the panel showed before.
void EventPreparationItemsPanelItem::Configure(std::uint32_t index, const base::Ref<engine::Sprite>& icon) {
  Index = index;
  _image->SetSprite(icon);
  _currentState = State::Default;
  ApplyScales(State::Default);
}

void EventPreparationItemsPanelItem::SetState(State state, bool withAnimation) {
  // A change still running is finished before the new state is compared with the current one,
  // because the state is only committed at the end of its tween.
  _sequence.Complete();
  if (withAnimation) {
    // Asking for the state already held gives no tween, and an empty one is stored in its place.
    _sequence = GetSetStateTween(state).value_or(engine::Tween());
  } else if (state != _currentState) {
    _currentState = state;
    ApplyScales(state);
  }
}

// Builds the change but does not keep it: SetState stores the result in the item, while
// GetSelectItemsTween puts it into a sequence of the panel. The choice of steps rests on the state
// held when this is called, not when the tween plays.
std::optional<engine::Tween> EventPreparationItemsPanelItem::GetSetStateTween(State state) {
  if (state == _currentState) return std::nullopt;
  engine::Node& node = GetNode();
  engine::Sequence sequence(*this);
  // Between the two chosen looks the variant passes through its plain size.
  if (state != State::Default && _currentState != State::Default) {
    // For example, Selected to Unselected goes 1.08 to 1 to 0.85, while Default to Selected goes
    // straight from 1 to 1.08.
    sequence.Append(Tweens::Scale(node, ScaleOf(State::Default), kStateSeconds));
  }
  sequence.Append(Tweens::Scale(node, ScaleOf(state), kStateSeconds));
  if (_frame) sequence.Join(Tweens::Scale(*_frame, FrameScaleOf(state), kStateSeconds));
  // The exact scales are written again at the end, and only then does the new state become the
  // current one, so CurrentState gives the old state while the tween runs.
  sequence.OnComplete(*this, [this, state] {
    ApplyScales(state);
    _currentState = state;
  });
  return sequence;
}

void EventPreparationItemsPanelItem::Subscribe(std::function<void(EventPreparationItemsPanelItem&)> onClick) {
  _button->Clicked.Subscribe(this, [this, onClick] {
    if (onClick) onClick(*this);
  });
}

void EventPreparationItemsPanelItem::Unsubscribe() {
  _button->Clicked.UnsubscribeAll(this);
}

// A variant switched off in the middle of a change is brought to the end of it, so it does not
// come back at a size between two states.
void EventPreparationItemsPanelItem::OnDisable() {
  _sequence.Complete();
  _sequence = {};
}

void EventPreparationItemsPanel::Describe(base::Fields& fields) {
  fields.Required("fadeGroup", _fadeGroup);
  fields.Required("itemsContainerRect", _itemsContainerRect);
  fields.Optional("items", _items);
  fields.Optional("getVipButton", _getVipButton);
  fields.Optional("selectButton", _selectButton);
  fields.Optional("commonEventsThemedColorList", _commonEventsThemedColorList);
  fields.Optional("commonEventsLocalizedTextList", _commonEventsLocalizedTextList);
}

// The position is kept from the first call on. Reading it afresh after a hide would take the
// lowered place for the resting one, and each further show would end 45 units lower.
engine::Vec2 EventPreparationItemsPanel::StartPosition() {
  if (!_itemsContainerStartPosition) _itemsContainerStartPosition = _itemsContainerRect->AnchoredPosition();
  return *_itemsContainerStartPosition;
}

// With index -1 the variants stay at Default, all at scale 1. Any other negative index does the
// same.
void EventPreparationItemsPanel::Configure(const std::vector<base::Ref<engine::Sprite>>& icons, int itemIndex) {
  if (icons.size() != _items.size()) return;
  for (std::size_t i = 0; i < _items.size(); ++i) _items[i]->Configure(static_cast<std::uint32_t>(i), icons[i]);
  if (itemIndex >= 0) SelectItem(itemIndex);
}

// An index that matches no variant shrinks them all: with three variants, both -1 and 3 leave
// every one Unselected.
void EventPreparationItemsPanel::SelectItem(int itemIndex) {
  for (std::size_t i = 0; i < _items.size(); ++i) {
    _items[i]->SetState(static_cast<int>(i) == itemIndex ? State::Selected : State::Unselected, false);
  }
}

// The two buttons exclude each other: true shows the select button, false the get-VIP one. A
// layout may lack either.
void EventPreparationItemsPanel::SetButtons(bool isActiveSelectedButton) {
  if (_selectButton) _selectButton->GetNode().SetActive(isActiveSelectedButton);
  if (_getVipButton) _getVipButton->GetNode().SetActive(!isActiveSelectedButton);
}

void EventPreparationItemsPanel::ConfigureThemesAndLocalization(
    std::uint32_t eventTypeId, std::uint32_t eventId,
    const std::shared_ptr<events::SubControllerThemes>& themesController,
    const std::shared_ptr<const events::IEventTranslations>& translations) {
  for (const auto& button : {_getVipButton, _selectButton}) {
    if (!button) continue;
    // Set before Initialize, so the flag already holds for whatever Initialize does to the button.
    button->ChangeStateWithAnimation = false;
    button->Initialize(eventTypeId, eventId, themesController);
  }
  if (_commonEventsThemedColorList) {
    _commonEventsThemedColorList->Initialize(eventTypeId, eventId, themesController);
    _commonEventsThemedColorList->SetEnabled(true);
  }
  for (const auto& text : _commonEventsLocalizedTextList) {
    if (text) text->Initialize(eventTypeId, eventId, translations);
  }
}

// Each variant gets a handler that restyles the whole row, since choosing one must also shrink the
// others. Subscriptions are made under this panel, and Unsubscribe removes them by the same key.
void EventPreparationItemsPanel::Subscribe(std::function<void(std::uint32_t)> onSelectItems, base::Action onGetVipClick,
                                           base::Action onSelectClick) {
  for (const auto& item : _items) {
    item->Subscribe([this, onSelectItems](EventPreparationItemsPanelItem& tapped) {
      for (const auto& other : _items) {
        other->SetState(other.Get() == &tapped ? State::Selected : State::Unselected, true);
      }
      // Reported even when the tapped variant was already Selected; its tween is then empty, but
      // the callback still runs.
      if (onSelectItems) onSelectItems(tapped.Index);
    });
  }
  if (_getVipButton) _getVipButton->Clicked.Subscribe(this, [onGetVipClick] { base::Invoke(onGetVipClick); });
  if (_selectButton) _selectButton->Clicked.Subscribe(this, [onSelectClick] { base::Invoke(onSelectClick); });
}

void EventPreparationItemsPanel::Unsubscribe() {
  for (const auto& item : _items) item->Unsubscribe();
  if (_getVipButton) _getVipButton->Clicked.UnsubscribeAll(this);
  if (_selectButton) _selectButton->Clicked.UnsubscribeAll(this);
}

engine::Sequence EventPreparationItemsPanel::GetShowTween() {
  const engine::Vec2 start = StartPosition();
  engine::Node& row = *_itemsContainerRect;
  engine::CanvasGroup& group = *_fadeGroup;
  engine::Node& panel = GetNode();
  engine::Sequence sequence(*this);
  // The starting look is set from within the sequence, not while it is being built, so building
  // the tween early does not make the panel appear.
  sequence.CallFirst([&panel, &group, &row, start] {
    panel.SetActive(true);
    group.SetAlpha(0);
    row.SetAnchoredPosition(start - engine::Vec2{0, kDrop});
  });
  sequence.Append(Tweens::Fade(group, 1, kSeconds));
  sequence.Join(Tweens::Move(row, start, kSeconds));
  sequence.OnComplete(*this, [&group, &row, start] {
    group.SetAlpha(1);
    row.SetAnchoredPosition(start);
  });
  return sequence;
}

engine::Sequence EventPreparationItemsPanel::GetHideTween() {
  // The same 45 units that the show rises: a row resting at y 100 sinks to 55 here and comes up
  // from 55 there.
  const engine::Vec2 low = StartPosition() - engine::Vec2{0, kDrop};
  engine::Node& row = *_itemsContainerRect;
  engine::CanvasGroup& group = *_fadeGroup;
  engine::Node& panel = GetNode();
  engine::Sequence sequence(*this);
  sequence.Append(Tweens::Fade(group, 0, kSeconds));
  sequence.Join(Tweens::Move(row, low, kSeconds));
  sequence.OnComplete(*this, [&group, &row, &panel, low] {
    group.SetAlpha(0);
    row.SetAnchoredPosition(low);
    // The panel is switched off only when the fade is over, since it has to stay active to be seen
    // fading.
    panel.SetActive(false);
  });
  return sequence;
}

std::optional<engine::Tween> EventPreparationItemsPanel::GetSelectItemsTween(int itemIndex) {
  if (_items.empty()) return std::nullopt;
  const auto stateOf = [itemIndex](std::size_t i) {
    return static_cast<int>(i) == itemIndex ? State::Selected : State::Unselected;
  };
  const std::optional<engine::Tween> first = _items[0]->GetSetStateTween(stateOf(0));
  if (!first) return std::nullopt;
  engine::Sequence sequence(*this);
  sequence.Append(*first);
  // The other variants start at time 0 beside the first, so one grows while another shrinks. Those
  // already in their state add nothing.
  for (std::size_t i = 1; i < _items.size(); ++i) {
    if (auto tween = _items[i]->GetSetStateTween(stateOf(i))) sequence.Insert(0, *tween);
  }
  return sequence;
}

// The flight has a horizontal move of 29/60 seconds and a hop of 14/60 up and 15/60 down, so both
// end together. The landing, at 29/60, adds 5/60, 4/60 and 4/60, which makes 42/60 or 0.7 seconds
// in all. A change to one of these times has to keep the sums equal.
engine::Sequence EventPreparationItemsPanel::GetShowIconsTween(engine::Node& moveFromRect) {
  constexpr float kFlight = 29 / 60.0f;
  constexpr float kRise = 14 / 60.0f;
  constexpr float kFall = 0.25f;
  constexpr float kLand = 1 / 12.0f;
  constexpr float kSettle = 1 / 15.0f;
  const engine::Vec2 start = StartPosition();
  engine::Node& row = *_itemsContainerRect;
  std::vector<engine::Node*> icons;
  for (const auto& item : _items) {
    engine::Node& icon = item->Image().GetNode();
    // This happens at once, while the tween is being built: the icons vanish and wait at the
    // source until the sequence starts, so the returned sequence has to be played for them to show
    // again.
    icon.SetActive(false);
    icon.SetWorldPosition(moveFromRect.WorldPosition());
    icons.push_back(&icon);
  }
  engine::Sequence sequence(*this);
  sequence.CallFirst([icons] {
    for (engine::Node* icon : icons) icon->SetActive(true);
  });
  for (engine::Node* icon : icons) {
    // X and Y are moved by separate tweens so that the path is an arc; local zero is each icon's
    // home inside its variant.
    sequence.Insert(0, Tweens::MoveLocalX(*icon, 0, kFlight));
    engine::Sequence hop(*this);
    hop.Append(Tweens::MoveY(*icon, 104, kRise).Relative());
    hop.Append(Tweens::MoveLocalY(*icon, 0, kFall));
    sequence.Insert(0, hop);
    engine::Sequence squash(*this);
    squash.Append(Tweens::Scale(*icon, engine::Vec2{0.95f, 1.1f}, kRise));
    squash.Append(Tweens::Scale(*icon, engine::Vec2{0.92f, 1.02f}, kFall));
    sequence.Insert(0, squash);
    engine::Sequence land(*this);
    land.Append(Tweens::Scale(*icon, engine::Vec2{1.04f, 0.96f}, kLand));
    land.Join(Tweens::MoveY(*icon, -5.5f, kLand).Relative());
    land.Append(Tweens::Scale(*icon, engine::Vec2{0.96f, 1.02f}, kSettle));
    land.Join(Tweens::MoveLocal(*icon, {}, kSettle));
    land.Append(Tweens::Scale(*icon, 1, kSettle));
    sequence.Insert(kFlight, land);
  }
  engine::Sequence bump(*this);
  // The row dips by 7 as the icons touch down and is back at rest after 9/60 seconds, before the
  // icons' last settle ends.
  bump.Append(Tweens::MoveY(row, -7, kLand).Relative());
  bump.Append(Tweens::Move(row, start, kSettle));
  sequence.Insert(kFlight, bump);
  // Writes the end places outright, so the relative moves leave no remainder in the icons or the
  // row.
  sequence.OnComplete(*this, [icons, &row, start] {
    for (engine::Node* icon : icons) {
      icon->SetActive(true);
      icon->SetLocalPosition({});
    }
    row.SetAnchoredPosition(start);
  });
  return sequence;
}

}  // namespace tessaly::preparation_event
