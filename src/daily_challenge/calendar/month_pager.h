#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/ref.h"
#include "daily_challenge/data/calendar_records.h"
#include "engine/scene/component.h"
#include "ui/recycler/recycler_delegate.h"

namespace tessaly::ui {
class RecyclingScrollView;
}

namespace tessaly::daily_challenge {

class DailyChallengeCalendarMonthBehaviour;

/// Feeds the calendar's month records to its recycling scroller, one page as wide as the window for each month, and
/// tells a page before it is lent to another month.
class DailyChallengeScrollController final : public engine::Component, public ui::IRecyclerDelegate {
 public:
  void Describe(base::Fields& fields) override;

  ui::RecyclingScrollView& Scroller() const { return *_scroller; }
  /// Stores the months, clears the scroller's cells with `clearAll`, and reloads at `scrollPosition` × its scroll size.
  void SetData(std::vector<std::shared_ptr<DailyChallengeCalendarMonthData>> data, float scrollPosition, bool clearAll);
  const std::vector<std::shared_ptr<DailyChallengeCalendarMonthData>>& Data() const { return _data; }
  /// The page that shows that month now, if the scroller has one.
  base::Ref<DailyChallengeCalendarMonthBehaviour> PageAt(int index) const;

  int GetNumberOfCells(const ui::RecyclingScrollView& scroller) const override;
  float GetCellViewSize(const ui::RecyclingScrollView& scroller, int dataIndex) const override;
  ui::RecyclerCell& GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) override;

 protected:
  void OnDestroy() override;

 private:
  void OnCellWillRecycle(ui::RecyclerCell& cell);

  base::Ref<ui::RecyclingScrollView> _scroller;
  std::vector<base::Ref<DailyChallengeCalendarMonthBehaviour>> _templates;
  std::vector<std::shared_ptr<DailyChallengeCalendarMonthData>> _data;
  std::map<int, base::Ref<DailyChallengeCalendarMonthBehaviour>> _sortedTemplates;
  bool _isDelegate = false;
};

}  // namespace tessaly::daily_challenge
