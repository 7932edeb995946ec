/*
 * Feeds a recycling scroll view with reward items and runs the tweens that move them. `Configure`
 * copies the data and reloads the scroller, which asks back through the cell methods for the items
 * it needs; later updates reach only items that exist at that moment. The sizes taken by `Measure`
 * feed the padding, the strip and the cell width, so it runs before a reload. The scroll, start
 * and fade-out animations share `_tween` and end the previous one first, while the show and hide
 * sequences go to the caller and are not held here.
 */
#include "preparation_event/ui/levels/event_preparation_levels_panel.h"

#include <cmath>

#include "base/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::preparation_event {
namespace {

namespace Tweens = engine::Tweens;

constexpr float kStartScrollSeconds = 0.6f;
constexpr float kHideSeconds = 0.2f;
constexpr float kShowHideSeconds = 0.33f;
// How far below its resting place the panel starts when shown and ends when hidden.
constexpr float kShowHideDrop = 45;
constexpr float kStripHeight = 5;

}  // namespace

// The optional references may stay null: without a canvas group the show and hide sequences only
// move the panel, and `RunHideAnimation` does nothing.
void EventPreparationLevelsPanel::Describe(base::Fields& fields) {
  fields.Optional("canvasGroup", _canvasGroup);
  fields.Required("scrollView", _scrollView);
  fields.Required("itemTemplate", _itemTemplate);
  fields.Optional("strip", _strip);
}

void EventPreparationLevelsPanel::OnCreate() {
  _scrollView->SetDelegate(this);
  Measure();
}

void EventPreparationLevelsPanel::Measure() {
  _itemWidth = _itemTemplate->GetNode().Size().x;
  _viewportWidth = _scrollView->ViewportSize();
  // The free space on each side of a centred item: a viewport of 700 and items of 200 give 250. It
  // goes negative when the item is wider than the viewport, so the padding is clamped below, but
  // the raw value is kept for the strip's width.
  _contentOffset = (_viewportWidth - _itemWidth) * 0.5f;
  // The padding lets the first and the last reward come to the centre too.
  _scrollView->SetPadding(std::max(_contentOffset, 0.0f), std::max(_contentOffset, 0.0f));
}

int EventPreparationLevelsPanel::GetNumberOfCells(const ui::RecyclingScrollView& /*scroller*/) const {
  // No cells are offered until the viewport has a width.
  return _viewportWidth > 0 ? static_cast<int>(_levelsData.size()) : 0;
}

float EventPreparationLevelsPanel::GetCellViewSize(const ui::RecyclingScrollView& /*scroller*/,
                                                   int /*dataIndex*/) const {
  return _itemWidth;
}

ui::RecyclerCell& EventPreparationLevelsPanel::GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) {
  ui::RecyclerCell& cell = scroller.GetCellView(*_itemTemplate->GetNode().GetComponent<ui::RecyclerCell>());
  EventPreparationLevelItem& item = *cell.GetNode().GetComponent<EventPreparationLevelItem>();
  // A new item takes the panel's current handler and keeps it; `Subscribe` ignores later ones.
  item.Subscribe(_onItemClick);
  item.Button().SetInteractable(_itemsInteractable);
  // `Position` ties the item to its index in `_levelsData`; `UpdateLevelsDataWithAnimation` finds
  // the item's new data through it.
  item.Position = dataIndex;
  item.Configure(_eventId, _levelsData[dataIndex], _themes);
  item.UpdateView();
  return cell;
}

template <class Visit>
void EventPreparationLevelsPanel::ForEachShownItem(Visit visit) const {
  // Walks the data indices rather than the content's children, so a callback gets only items that
  // now stand for a reward. Indices without a live cell are skipped.
  for (int index = 0; index < static_cast<int>(_levelsData.size()); ++index) {
    if (EventPreparationLevelItem* item = GetItem(index)) visit(*item);
  }
}

EventPreparationLevelItem* EventPreparationLevelsPanel::GetItem(int index) const {
  const base::Ref<ui::RecyclerCell> cell = _scrollView->GetCellViewAtDataIndex(index);
  return cell ? cell->GetNode().GetComponent<EventPreparationLevelItem>().Get() : nullptr;
}

void EventPreparationLevelsPanel::Reload(bool keepScroll) {
  // Read before the reload, so that the same position can be put back afterwards.
  const float position = _scrollView->ScrollPosition();
  // The sum comes to minus the viewport width: with 700 and 200 it is -500 - 200 = -700.
  if (_strip) _strip->SetSizeDelta({-2 * _contentOffset - _itemWidth, kStripHeight});
  _scrollView->ReloadData(0);
  if (keepScroll) _scrollView->SetScrollPosition(position);
}

void EventPreparationLevelsPanel::Configure(std::uint32_t eventId, const LevelsData& levelsData,
                                            bool needUpdateProgress, ItemClick onItemClick, bool resetScroll,
                                            std::shared_ptr<events::SubControllerThemes> themes) {
  // Runs while the old data is still in place, since completing a tween can call back into the
  // shown items.
  StopAnimations();
  Measure();
  _eventId = eventId;
  _themes = std::move(themes);
  _levelsData.clear();
  for (const EventPreparationLevelData& data : levelsData) {
    // Each entry is a new shared copy, so whoever still holds an old entry keeps it unchanged
    // after the list is cleared.
    _levelsData.push_back(std::make_shared<const EventPreparationLevelData>(data));
  }
  // Set before the reload, because `GetCellView` hands this handler to the items made during it.
  _onItemClick = std::move(onItemClick);
  Reload(!resetScroll);
  if (needUpdateProgress) ForEachShownItem([](EventPreparationLevelItem& item) { item.UpdateProgress(); });
}

void EventPreparationLevelsPanel::UpdateLevelsDataWithAnimation(const LevelsData& levelsData) {
  _levelsData.clear();
  for (const EventPreparationLevelData& data : levelsData) {
    _levelsData.push_back(std::make_shared<const EventPreparationLevelData>(data));
  }
  if (_strip) _strip->SetSizeDelta({-2 * _contentOffset - _itemWidth, kStripHeight});
  // The scroller is not reloaded, so this suits a list with the same number of rewards. Each item
  // gets its new data before its progress and view are updated from it.
  ForEachShownItem([this](EventPreparationLevelItem& item) {
    item.Configure(_eventId, _levelsData[item.Position], _themes);
    item.UpdateProgress();
    item.UpdateViewWithAnimation();
  });
}

void EventPreparationLevelsPanel::SetItemsInteractable(bool interactable) {
  // Remembered for the cells handed out later; the loop below covers those already in the content.
  _itemsInteractable = interactable;
  for (const base::Ref<engine::Node>& child : _scrollView->Content()->Children()) {
    if (const auto item = child->GetComponent<EventPreparationLevelItem>())
      item->Button().SetInteractable(interactable);
  }
}

void EventPreparationLevelsPanel::StopAnimations() {
  // Completing also runs the end steps: a start animation cut short here enables the scroll again
  // and calls its `onComplete` before this method goes on.
  _tween.Complete();
  for (const base::Ref<engine::Node>& child : _scrollView->Content()->Children()) {
    if (const auto item = child->GetComponent<EventPreparationLevelItem>()) item->StopAnimation();
  }
  _scrollView->StopMovement();
}

float EventPreparationLevelsPanel::GetScrollPositionForIndex(int index) const {
  return _scrollView->ScrollPositionFor(index, 0.5f, 0.5f);
}

bool EventPreparationLevelsPanel::CanAnimateScrollToIndex(int index) const {
  // A strip that fits the view, a single reward among them, has nowhere to go.
  const float size = _scrollView->ScrollSize();
  // The distance is measured against the whole scroll size: with a size of 2000, a move must be
  // longer than 2 units. The check for a positive size comes first and also prevents a division by
  // zero.
  return size > 0 && std::abs(GetScrollPositionForIndex(index) - _scrollView->ScrollPosition()) / size > 0.001f;
}

void EventPreparationLevelsPanel::ForceScrollToIndex(int index) {
  _scrollView->SetScrollPosition(GetScrollPositionForIndex(index));
  _scrollView->RefreshCells();
}

void EventPreparationLevelsPanel::RunScrollToAnimation(int index, float duration) {
  // Comes before the position is read, because completing an earlier tween can move the scroll.
  StopAnimations();
  if (!GetItem(index) || !CanAnimateScrollToIndex(index)) return;
  const base::Ref<ui::RecyclingScrollView> scroll = _scrollView;
  const float target = GetScrollPositionForIndex(index);
  _tween = Tweens::Value(*this, scroll->ScrollPosition(), target, duration, [scroll](float position) {
             if (scroll) scroll->SetScrollPosition(position);
           }).OnComplete(*this, [scroll, target] { scroll->SetScrollPosition(target); });
}

void EventPreparationLevelsPanel::RunStartAnimation(int index, base::Action onComplete) {
  StopAnimations();
  EventPreparationLevelItem* item = GetItem(index);
  if (!item) {
    // The caller waits for this callback, so it is called even though nothing was played.
    base::Invoke(onComplete);
    return;
  }
  const base::Ref<ui::RecyclingScrollView> scroll = _scrollView;
  const std::optional<float> target =
      CanAnimateScrollToIndex(index) ? std::optional(GetScrollPositionForIndex(index)) : std::nullopt;
  engine::Sequence sequence(*this);
  // The scroll is disabled while the sequence runs, and the end steps enable it again.
  sequence.CallFirst([scroll] { scroll->SetEnabled(false); });
  if (target) {
    sequence.Append(Tweens::Value(*this, scroll->ScrollPosition(), *target, kStartScrollSeconds,
                                  [scroll](float position) { scroll->SetScrollPosition(position); }));
  }
  // The progress part is optional; without it the gift follows the scroll directly, or opens the
  // sequence when no scroll is needed either.
  if (auto progress = item->GetChangeProgressSequence()) sequence.Append(*progress);
  sequence.Append(item->GetShowGiftSequence());
  // Sets the final gift scale and scroll position outright, so an early end leaves the same result
  // as a full run. The callback comes last and finds the panel settled.
  sequence.OnComplete(*this, [this, scroll, target, onComplete] {
    SetGiftScale(1);
    scroll->SetEnabled(true);
    if (target) scroll->SetScrollPosition(*target);
    base::Invoke(onComplete);
  });
  _tween = sequence;
}

void EventPreparationLevelsPanel::RunHideAnimation() {
  // Leaves before `StopAnimations`, so without a canvas group the running animations carry on.
  if (!_canvasGroup) return;
  StopAnimations();
  _tween = Tweens::Fade(*_canvasGroup, 0, kHideSeconds);
}

engine::Vec2 EventPreparationLevelsPanel::StartPosition() {
  // Taken once, on the first request, so that must come while the panel is at rest. Reading it
  // again after a hide would give the lowered place, and the panel would sink by another 45 with
  // each round.
  if (!_startPosition) _startPosition = GetNode().AnchoredPosition();
  return *_startPosition;
}

engine::Sequence EventPreparationLevelsPanel::GetShowTween() {
  const engine::Vec2 start = StartPosition();
  engine::Node& node = GetNode();
  const base::Ref<engine::CanvasGroup> group = _canvasGroup;
  engine::Sequence sequence(*this);
  sequence.CallFirst([&node, group, start] {
    node.SetActive(true);
    if (group) group->SetAlpha(0);
    node.SetAnchoredPosition(start - engine::Vec2{0, kShowHideDrop});
  });
  if (group) sequence.Append(Tweens::Fade(*group, 1, kShowHideSeconds));
  // Joined to the fade, so both run together; without a group the move is the only tween.
  sequence.Join(Tweens::Move(node, start, kShowHideSeconds));
  sequence.OnComplete(*this, [&node, group, start] {
    if (group) group->SetAlpha(1);
    node.SetAnchoredPosition(start);
  });
  return sequence;
}

engine::Sequence EventPreparationLevelsPanel::GetHideTween() {
  const engine::Vec2 start = StartPosition();
  const engine::Vec2 low = start - engine::Vec2{0, kShowHideDrop};
  engine::Node& node = GetNode();
  const base::Ref<engine::CanvasGroup> group = _canvasGroup;
  engine::Sequence sequence(*this);
  if (group) sequence.Append(Tweens::Fade(*group, 0, kShowHideSeconds));
  sequence.Join(Tweens::Move(node, low, kShowHideSeconds));
  // The node is switched off last. It stays transparent and lowered, which is also where the show
  // sequence begins.
  sequence.OnComplete(*this, [&node, group, low] {
    if (group) group->SetAlpha(0);
    node.SetAnchoredPosition(low);
    node.SetActive(false);
  });
  return sequence;
}

void EventPreparationLevelsPanel::SetGiftScale(float scale) {
  ForEachShownItem([scale](EventPreparationLevelItem& item) { item.UpdateGiftScale(scale); });
}

int EventPreparationLevelsPanel::GetItemsShiftToCenter() const {
  // Rounded down to whole items: 700 / 200 * 0.5 = 1.75 gives 1. An unmeasured width gives 0.
  return _itemWidth > 0 ? static_cast<int>(std::floor(_viewportWidth / _itemWidth * 0.5f)) : 0;
}

void EventPreparationLevelsPanel::OnOrientationChanged() {
  Measure();
  // Keeps the scroll position as a number, not the item that was centred.
  Reload(true);
}

}  // namespace tessaly::preparation_event
