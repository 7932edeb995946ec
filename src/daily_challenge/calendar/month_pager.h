#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/ref.h"
#include "daily_challenge/daily_challenge_services.h"
#include "daily_challenge/data/cell_data.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "ui/recycler/recycler_delegate.h"
#include "ui/recycler/recycling_scroll_view.h"

namespace tessaly::daily_challenge {

/// The kit's recycling scroll view, with the jump that the pager asks for.
class DailyChallengeRecyclingScroller final : public ui::RecyclingScrollView {
 public:
  using ui::RecyclingScrollView::JumpToDataIndex;

  /// Moves so that the point `cellOffset` of the cell comes to the point `scrollerOffset` of the view, along
  /// `tweenType` over `tweenTime` seconds, then calls `jumpComplete`. With `useSpacing` the gap before the cell counts
  /// as part of it, so that a cell's start (offset 0) brings its gap into view too. The list does not loop, so the jump
  /// always takes the one way there is.
  engine::Tween JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                engine::Ease tweenType, float tweenTime, base::Action jumpComplete);
  /// What `cellOffset` becomes when the gap before a cell of `cellSize` counts as part of it.
  static float CellOffsetWithSpacing(float cellOffset, float cellSize, float spacing);
};

/// The base of every cell of the pager. A cell is given the module's services and its record before it shows, and
/// told before it is lent to another record.
class DailyChallengeAbstractScrollElement : public ui::RecyclerCell {
 public:
  virtual void UseServices(const DailyChallengeServicesPtr& /*services*/) {}
  virtual void SetData(std::shared_ptr<ICellData> data) = 0;
  virtual void WillRecycle() {}
};

/// Feeds the calendar's records to its recycling scroller, one page as wide as the window for each month, from the
/// cell template whose id the record names, and tells a cell before it is lent to another record.
class DailyChallengeScrollController final : public engine::Component, public ui::IRecyclerDelegate {
 public:
  void Describe(base::Fields& fields) override;

  DailyChallengeRecyclingScroller& Scroller() const { return *_scroller; }
  engine::ScrollView& ScrollRect() const { return *_scroller; }
  /// Stores the records, clears the scroller's cells with `clearAll`, and reloads at `scrollPosition` × its scroll
  /// size.
  void SetData(std::vector<std::shared_ptr<ICellData>> data, float scrollPosition, bool clearAll);
  /// Handed to every cell before its record.
  void SetServices(DailyChallengeServicesPtr services) { _services = std::move(services); }
  const std::vector<std::shared_ptr<ICellData>>& Data() const { return _data; }
  /// The cell that shows that record now, if the scroller has one.
  base::Ref<DailyChallengeAbstractScrollElement> CellAt(int index) const;
  template <class T>
  base::Ref<T> CellAt(int index) const {
    const auto cell = CellAt(index);
    return cell ? cell.template As<T>() : nullptr;
  }

  int GetNumberOfCells(const ui::RecyclingScrollView& scroller) const override;
  float GetCellViewSize(const ui::RecyclingScrollView& scroller, int dataIndex) const override;
  ui::RecyclerCell& GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) override;

 protected:
  void OnDestroy() override;

 private:
  void OnCellWillRecycle(ui::RecyclerCell& cell);

  base::Ref<DailyChallengeRecyclingScroller> _scroller;
  std::vector<base::Ref<DailyChallengeAbstractScrollElement>> _templates;
  std::vector<std::shared_ptr<ICellData>> _data;
  DailyChallengeServicesPtr _services;
  std::map<int, base::Ref<DailyChallengeAbstractScrollElement>> _sortedTemplates;
  bool _isDelegate = false;
};

}  // namespace tessaly::daily_challenge
