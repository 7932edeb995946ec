/*
 * Feeds stored records to a recycling scroll view, which asks back for everything it shows.
 * SetData keeps the records and reloads the view; the view then calls the delegate methods for the
 * count, the sizes and the cells, and GetCellView binds a cell made from the template that the
 * record names. When the view takes a cell back, its event is passed on to that cell's
 * WillRecycle.
 */
#include "daily_challenge/calendar/month_pager.h"

#include "base/errors.h"

namespace tessaly::daily_challenge {

float DailyChallengeRecyclingScroller::CellOffsetWithSpacing(float cellOffset, float cellSize, float spacing) {
  if (!(cellSize > 0)) return cellOffset;
  return (cellOffset * (cellSize + spacing) - spacing) / cellSize;
}

engine::Tween DailyChallengeRecyclingScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset,
                                                               bool useSpacing, engine::Ease tweenType, float tweenTime,
                                                               base::Action jumpComplete) {
  // The first cell has the leading padding before it, not a gap.
  if (useSpacing && dataIndex > 0 && dataIndex < NumberOfCells())
    cellOffset = CellOffsetWithSpacing(cellOffset, CellSize(dataIndex), Spacing());
  return JumpToDataIndex(
      dataIndex, {.scrollerOffset = scrollerOffset, .cellOffset = cellOffset, .seconds = tweenTime, .ease = tweenType},
      std::move(jumpComplete));
}

void DailyChallengeScrollController::Describe(base::Fields& fields) {
  fields.Required("scroller", _scroller);
  fields.Required("templates", _templates);
}

void DailyChallengeScrollController::OnDestroy() {
  if (_isDelegate && _scroller) _scroller->CellViewWillRecycle.UnsubscribeAll(this);
}

void DailyChallengeScrollController::SetData(std::vector<std::shared_ptr<ICellData>> data, float scrollPosition,
                                             bool clearAll) {
  // Stored before the reload, since the delegate methods answer from `_data`.
  _data = std::move(data);
  if (clearAll) {
    _scroller->ClearActive();
    _scroller->ClearRecycled();
  }
  // The flag keeps later calls from subscribing the handler again, and tells OnDestroy whether
  // there is anything to unsubscribe.
  if (!_isDelegate) {
    _scroller->SetDelegate(this);
    _scroller->CellViewWillRecycle.Subscribe(this, &DailyChallengeScrollController::OnCellWillRecycle);
    _isDelegate = true;
  }
  _scroller->ReloadData(scrollPosition);
}

base::Ref<DailyChallengeAbstractScrollElement> DailyChallengeScrollController::CellAt(int index) const {
  const base::Ref<ui::RecyclerCell> cell = _scroller->GetCellViewAtDataIndex(index);
  return cell ? cell.As<DailyChallengeAbstractScrollElement>() : nullptr;
}

int DailyChallengeScrollController::GetNumberOfCells(const ui::RecyclingScrollView& /*scroller*/) const {
  return static_cast<int>(_data.size());
}

float DailyChallengeScrollController::GetCellViewSize(const ui::RecyclingScrollView& /*scroller*/,
                                                      int dataIndex) const {
  // An index outside the records throws, a negative one too, because the cast turns it into a huge
  // number.
  return _data.at(static_cast<std::size_t>(dataIndex))->GetCellSize();
}

ui::RecyclerCell& DailyChallengeScrollController::GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) {
  // Built at the first request and kept; if two templates share an id, the first in the list wins.
  if (_sortedTemplates.empty())
    for (const auto& cell : _templates) _sortedTemplates.emplace(cell->TemplateId(), cell);
  const std::shared_ptr<ICellData>& record = _data.at(static_cast<std::size_t>(dataIndex));
  const auto original = _sortedTemplates.find(record->GetTemplateId());
  if (original == _sortedTemplates.end())
    throw base::ArgumentError("the pager has no cell template with id " + std::to_string(record->GetTemplateId()));
  auto& cell = static_cast<DailyChallengeAbstractScrollElement&>(scroller.GetCellView(*original->second));
  cell.UseServices(_services);
  cell.SetData(record);
  return cell;
}

void DailyChallengeScrollController::OnCellWillRecycle(ui::RecyclerCell& cell) {
  if (auto* element = dynamic_cast<DailyChallengeAbstractScrollElement*>(&cell)) element->WillRecycle();
}

}  // namespace tessaly::daily_challenge
