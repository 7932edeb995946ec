#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/widgets/scroll_view.h"
#include "ui/recycler/cell_offsets.h"
#include "ui/recycler/recycler_cell.h"
#include "ui/recycler/recycler_delegate.h"

namespace tessaly::ui {

/// A scroll view over a long list, vertical or horizontal, of which only the cells near the view are alive. It asks its
/// delegate for the count and the sizes of the cells, places each cell by its data index from the content's start
/// (top or left), and lends a cell that leaves the view to the next that enters it, raising `CellViewWillRecycle`
/// first. The content and the cells are anchored to the start edge and stretched across the axis by the view. It is
/// horizontal when it scrolls sideways only (`horizontal: true, vertical: false`), otherwise vertical. A subclass may
/// take over the drag handlers, to hand some drags to an outer pager.
///
///     scroller.SetDelegate(this);                  // an IRecyclerDelegate
///     scroller.ReloadData(0);                      // at the start
///     scroller.JumpToDataIndex(42, {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .seconds = 0.2f}, [this] { ... });
///
/// Positions are in content units from the start: 0 shows the first cell at the view's start edge, and `ScrollSize()`
/// (the content's length less the view's, never negative) shows the last at its end edge.
class RecyclingScrollView : public engine::ScrollView {
 public:
  /// How a jump moves: the point `cellOffset` of the cell (0 its start, 1 its end) comes to the point `scrollerOffset`
  /// of the view (0 its start edge, 1 its end edge), as far as the content allows.
  struct Jump {
    float scrollerOffset = 0;
    float cellOffset = 0;
    /// 0 jumps at once, and calls back inside the call.
    float seconds = 0;
    engine::Ease ease = engine::Ease::Linear;
  };

  /// Before a cell goes back to the pile, while it still shows its data index.
  base::Event<RecyclerCell&> CellViewWillRecycle;

  void Describe(base::Fields& fields) override;

  void SetDelegate(base::Ref<IRecyclerDelegate> delegate) { _delegate = std::move(delegate); }
  /// The room before the first cell and after the last, in content units; as `paddingStart` and `paddingEnd` in data.
  /// A strip that centres each of its cells pads by half the view less half a cell. It takes effect at the next
  /// reload.
  void SetPadding(float start, float end) {
    _paddingStart = start;
    _paddingEnd = end;
  }
  /// A recycled cell with the template's id, else a new copy of the template in the content. It is active.
  RecyclerCell& GetCellView(const RecyclerCell& original);

  /// Asks the delegate anew, recycles every cell, and goes to `scrollPositionFactor` × `ScrollSize()`, clamped.
  void ReloadData(float scrollPositionFactor = 0);
  /// Recycles every live cell. They come back at the next change of position, or reload.
  void ClearActive();
  /// Destroys the cells that wait in the pile.
  void ClearRecycled();

  /// The live cell of that index, if it is near the view.
  base::Ref<RecyclerCell> GetCellViewAtDataIndex(int dataIndex) const;
  int NumberOfCells() const { return _offsets.Count(); }
  /// The gap between two cells.
  float Spacing() const { return _spacing; }
  /// The first and last data index of the live cells; the last is below the first when none is live.
  std::pair<int, int> ActiveRange() const {
    return {_activeFirst, _activeFirst + static_cast<int>(_active.size()) - 1};
  }
  /// Where the cell begins, from the content's start.
  float CellStart(int dataIndex) const { return _offsets.Start(dataIndex); }
  float CellSize(int dataIndex) const { return _offsets.Size(dataIndex); }

  engine::Axis ScrollAxis() const;
  float ViewportSize() const;
  float ScrollSize() const;
  float ScrollPosition() const;
  /// Clamped to 0 .. `ScrollSize()`. It stops the movement and any jump, and works while the view is disabled.
  void SetScrollPosition(float position);
  /// `position` ÷ `ScrollSize()`; `whenContentFits` when the content is no longer than the view, which lists
  /// differ on (the start, the end, or staying), so that no caller divides by zero.
  float ScrollFactor(float position, float whenContentFits) const;
  /// The view at `position` and `lookAhead` beyond each of its edges: what is kept alive unless the delegate says
  /// otherwise.
  std::pair<float, float> LiveSpan(float position) const;
  /// Where a jump with these offsets ends, clamped to 0 .. `ScrollSize()`.
  float ScrollPositionFor(int dataIndex, float scrollerOffset, float cellOffset) const;

  /// Moves to the cell, clamped to the list, and calls `jumpComplete` when it is there. A later jump or a set
  /// position cuts it short, without the call. An index out of range is clamped; an empty list calls back at once.
  engine::Tween JumpToDataIndex(int dataIndex, const Jump& jump, base::Action jumpComplete = {});
  bool IsJumping() const { return _jump.IsActive(); }

  /// Brings the live cells in line with the content, for a caller that moved it by other means, such as the engine's
  /// normalised position or its tweens, while the view is disabled. An enabled view does this at its late update.
  void RefreshCells() { Refresh(); }

 protected:
  void OnCreate() override;
  void LateUpdate() override;
  void SetContentAnchoredPosition(engine::Vec2 position) override;

 private:
  void MoveTo(float position);
  void AnchorContent();
  /// Brings the live cells in line with the position. Cheap when the live span did not change.
  void Refresh(bool force = false);
  RecyclerCell& Materialise(int dataIndex);
  void Place(RecyclerCell& cell, int dataIndex) const;
  void Recycle(RecyclerCell& cell);
  void RecycleFront();
  void RecycleBack();

  float _lookAhead = 16;
  float _spacing = 0;
  float _paddingStart = 0;
  float _paddingEnd = 0;

  base::Ref<IRecyclerDelegate> _delegate;
  CellOffsets _offsets;
  /// The live cells, in order; the first shows `_activeFirst`.
  std::deque<base::Ref<RecyclerCell>> _active;
  int _activeFirst = 0;
  std::vector<base::Ref<RecyclerCell>> _recycled;
  engine::Tween _jump;
  std::pair<float, float> _refreshedSpan{0, -1};
};

}  // namespace tessaly::ui
