#include "daily_challenge/calendar/month_pager.h"

#include "daily_challenge/calendar/month_page.h"
#include "ui/recycler/recycling_scroll_view.h"

namespace tessaly::daily_challenge {

void DailyChallengeScrollController::Describe(base::Fields& fields) {
  fields.Required("scroller", _scroller);
  fields.Required("templates", _templates);
}

void DailyChallengeScrollController::OnDestroy() {
  if (_isDelegate && _scroller) _scroller->CellViewWillRecycle.UnsubscribeAll(this);
}

void DailyChallengeScrollController::SetData(std::vector<std::shared_ptr<DailyChallengeCalendarMonthData>> data,
                                             float scrollPosition, bool clearAll) {
  _data = std::move(data);
  if (clearAll) {
    _scroller->ClearActive();
    _scroller->ClearRecycled();
  }
  if (!_isDelegate) {
    _scroller->SetDelegate(this);
    _scroller->CellViewWillRecycle.Subscribe(this, &DailyChallengeScrollController::OnCellWillRecycle);
    _isDelegate = true;
  }
  _scroller->ReloadData(scrollPosition);
}

base::Ref<DailyChallengeCalendarMonthBehaviour> DailyChallengeScrollController::PageAt(int index) const {
  const base::Ref<ui::RecyclerCell> cell = _scroller->GetCellViewAtDataIndex(index);
  return cell ? cell.As<DailyChallengeCalendarMonthBehaviour>() : nullptr;
}

int DailyChallengeScrollController::GetNumberOfCells(const ui::RecyclingScrollView& /*scroller*/) const {
  return static_cast<int>(_data.size());
}

float DailyChallengeScrollController::GetCellViewSize(const ui::RecyclingScrollView& /*scroller*/,
                                                      int dataIndex) const {
  return _data.at(static_cast<std::size_t>(dataIndex))->GetCellSize();
}

ui::RecyclerCell& DailyChallengeScrollController::GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) {
  if (_sortedTemplates.empty())
    for (const auto& page : _templates) _sortedTemplates.emplace(page->TemplateId(), page);
  const std::shared_ptr<DailyChallengeCalendarMonthData>& month = _data.at(static_cast<std::size_t>(dataIndex));
  auto& page = static_cast<DailyChallengeCalendarMonthBehaviour&>(
      scroller.GetCellView(*_sortedTemplates.at(month->GetTemplateId())));
  page.SetData(month);
  return page;
}

void DailyChallengeScrollController::OnCellWillRecycle(ui::RecyclerCell& cell) {
  if (auto* page = dynamic_cast<DailyChallengeCalendarMonthBehaviour*>(&cell)) page->WillRecycle();
}

}  // namespace tessaly::daily_challenge
