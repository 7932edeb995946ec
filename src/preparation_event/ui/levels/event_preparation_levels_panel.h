#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/guard.h"
#include "base/ref.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "preparation_event/ui/levels/event_preparation_level_item.h"
#include "ui/recycler/recycler_delegate.h"
#include "ui/recycler/recycling_scroll_view.h"

namespace tessaly::preparation_event {

/// The event screen's strip of rewards: one item per reward, the current one centred, only the items in view alive
/// (the recycler lends the others out). It scrolls to an item at once or smoothly, plays the current reward's progress
/// and gift, animates new data into the shown items, and fades itself in and out. The screen's animations drive it.
class EventPreparationLevelsPanel final : public engine::Component, public ui::IRecyclerDelegate {
 public:
  using ItemClick = std::function<void(EventPreparationLevelItem&)>;
  using LevelsData = std::vector<EventPreparationLevelData>;

  void Describe(base::Fields& fields) override;

  ui::RecyclingScrollView& ScrollView() const { return *_scrollView; }
  /// Shows a new list. Items made from now on call `onItemClick`; recycled ones keep the handler they were made with.
  /// The items' colours are `themes`' for the event.
  void Configure(std::uint32_t eventId, const LevelsData& levelsData, bool needUpdateProgress, ItemClick onItemClick,
                 bool resetScroll, std::shared_ptr<events::SubControllerThemes> themes);
  /// Swaps in new data and animates the shown items' changes, without recomputing which are shown.
  void UpdateLevelsDataWithAnimation(const LevelsData& levelsData);
  bool ItemsInteractable() const { return _itemsInteractable; }
  void SetItemsInteractable(bool interactable);
  /// Ends every running animation at its end state and stops the scroll's movement.
  void StopAnimations();
  /// Centres the item at once.
  void ForceScrollToIndex(int index);
  /// Nothing moves when no item is shown at `index` or it is centred already.
  void RunScrollToAnimation(int index, float duration);
  /// Scrolls to the item, plays its progress and its gift, then calls `onComplete`; at once when none is shown there.
  void RunStartAnimation(int index, base::Action onComplete);
  void RunHideAnimation();
  engine::Sequence GetShowTween();
  engine::Sequence GetHideTween();
  void SetGiftScale(float scale);
  /// The shown item at that index, or null.
  EventPreparationLevelItem* GetItem(int index) const;
  /// Where the scroll centres the item, in content units.
  float GetScrollPositionForIndex(int index) const;
  bool CanAnimateScrollToIndex(int index) const;
  /// How many items fit between the centre and an edge.
  int GetItemsShiftToCenter() const;
  void OnOrientationChanged();

  int GetNumberOfCells(const ui::RecyclingScrollView& scroller) const override;
  float GetCellViewSize(const ui::RecyclingScrollView& scroller, int dataIndex) const override;
  ui::RecyclerCell& GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override { StopAnimations(); }

 private:
  void Measure();
  void Reload(bool keepScroll);
  template <class Visit>
  void ForEachShownItem(Visit visit) const;
  engine::Vec2 StartPosition();

  base::Ref<engine::CanvasGroup> _canvasGroup;
  base::Ref<ui::RecyclingScrollView> _scrollView;
  base::Ref<EventPreparationLevelItem> _itemTemplate;
  base::Ref<engine::Node> _strip;

  std::uint32_t _eventId = 0;
  std::shared_ptr<events::SubControllerThemes> _themes;
  std::vector<EventPreparationLevelItem::Data> _levelsData;
  float _itemWidth = 0;
  float _viewportWidth = 0;
  float _contentOffset = 0;
  bool _itemsInteractable = true;
  engine::Tween _tween;
  ItemClick _onItemClick;
  std::optional<engine::Vec2> _startPosition;
};

}  // namespace tessaly::preparation_event
