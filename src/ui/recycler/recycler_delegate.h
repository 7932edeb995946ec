#pragma once

#include <utility>

namespace tessaly::ui {

class RecyclerCell;
class RecyclingScrollView;

/// What a `RecyclingScrollView` shows. It must be a `base::Object` (a component, say), since the view holds it by
/// `Ref`, and it is asked again at every reload.
class IRecyclerDelegate {
 public:
  virtual ~IRecyclerDelegate() = default;

  virtual int GetNumberOfCells(const RecyclingScrollView& scroller) const = 0;
  /// Along the scroll axis, in the content's units.
  virtual float GetCellViewSize(const RecyclingScrollView& scroller, int dataIndex) const = 0;
  /// A cell filled for that index, as a rule `scroller.GetCellView(template)` after `SetData`. The view places it.
  virtual RecyclerCell& GetCellView(RecyclingScrollView& scroller, int dataIndex) = 0;
  /// The stretch of the content, in its units from its start, whose cells are alive while the view stands at
  /// `position`: by default the view and its `lookAhead` beyond each edge (`RecyclingScrollView::LiveSpan`). A delegate
  /// that slides cells out of their places moves it with them, so that a cell sliding into view is alive in time.
  virtual std::pair<float, float> GetLiveSpan(const RecyclingScrollView& scroller, float position) const;
};

}  // namespace tessaly::ui
