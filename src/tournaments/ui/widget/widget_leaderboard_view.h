#pragma once

#include <optional>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "tournaments/ui/leaderboard_rows_order.h"
#include "tournaments/ui/leaderboards/leaderboard_player_entry_view.h"
#include "ui/recycler/recycler_delegate.h"

namespace tessaly::ui {
class RecyclingScrollView;
}

namespace tessaly::tournaments {

class TournamentEvent;

/// The small board of the result screen's widget. Its change of place keeps the player's row in place, a floating copy
/// that takes the new number at once, while the list scrolls behind it to the new place and its rows are renumbered.
/// It plays at most once: any end of it leaves the widget showing the current order from then on.
///
///     - WidgetLeaderboardView: {scroll: ".", row: tournaments/widget_row}
class WidgetLeaderboardView final : public engine::Component, public ui::IRecyclerDelegate {
 public:
  /// The copy takes the new place, the list starts scrolling, and the rows between are renumbered.
  static constexpr float kNewPlaceAt = 0.01f;
  static constexpr float kScrollAt = 0.3f;
  static constexpr float kScrollSeconds = 1;
  static constexpr float kRenumberAt = 1.3f;

  base::Event<bool> OnAnimatingStateChanged;

  void Describe(base::Fields& fields) override;

  /// The rows as the player last saw them, `oldRank` -1 for none.
  void Init(PlayerEntryConfig config, int oldRank, int newRank, const LeaderboardData& leaderboard);
  /// Shows the current order, or, for a change of place to animate, the seen one until `TryPlayAnimation`.
  void ShowLeaderboard(int oldRank, int newRank, const LeaderboardData& leaderboard, TournamentEvent& tournament,
                       bool isNeedAnimate, int index);
  void TryPlayAnimation();
  /// Off ends a running animation, and with it every later one.
  void SetAnimating(bool animating);
  /// Centres the row above `rank`.
  void ForceScrollToRank(int rank);

  bool Animating() const { return _animating; }
  bool IsAnimateCompleted() const { return isAnimateComplited; }
  int PlayerPos() const { return _playerPos; }
  base::Ref<LeaderboardPlayerEntryView> MovingCopy() const { return _copy; }

  int GetNumberOfCells(const ui::RecyclingScrollView& scroller) const override;
  float GetCellViewSize(const ui::RecyclingScrollView& scroller, int dataIndex) const override;
  ui::RecyclerCell& GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) override;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Fill(bool resetScroll, int oldRank, int newRank, bool force);
  void Reload(bool resetScroll);
  void CentreIndex(int index);
  void MiddleStep(int oldRank, int newRank);
  void EndAnimation(int oldRank, int newRank);
  void SetDataListAnimating(bool animating);
  void FillRow(LeaderboardPlayerEntryView& row, int dataIndex) const;
  int Count() const { return static_cast<int>(_leaderboardData.size()); }

  base::Ref<ui::RecyclingScrollView> _scroll;
  base::Ref<LeaderboardPlayerEntryView> _row;
  float _rowHeight = 44;
  PlayerEntryConfig _config;
  LeaderboardViewRows _leaderboardData;
  /// The board's current rows, shown from the middle of the animation on.
  std::optional<LeaderboardViewRows> _pendingData;
  std::optional<LeaderboardsOpenData> _data;
  int _playerPos = -1;
  bool _animating = false;
  bool _updateLeaderboardsDuringAnimation = false;
  bool _middleStepDone = false;
  bool isAnimateComplited = false;
  /// The real row that the copy stands for, kept hidden.
  int _hiddenIndex = -1;
  base::Ref<LeaderboardPlayerEntryView> _copy;
  engine::Tween _positionChangeAnimation;
};

}  // namespace tessaly::tournaments
