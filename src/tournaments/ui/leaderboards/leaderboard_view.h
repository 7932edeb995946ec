#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "tournaments/ui/leaderboard_rows_order.h"
#include "tournaments/ui/leaderboards/leaderboard_player_entry_view.h"
#include "ui/recycler/recycler_delegate.h"

namespace tessaly::ui {
class RecyclingScrollView;
}

namespace tessaly::tournaments {

/// One board of the leaderboards screen: its own copy of the rows in a recycled list, with the player's row shown
/// where the player last saw it until the view moves on to the current order.
///
///     - LeaderboardView: {scroll: list, row: tournaments_default/leaderboards/row}
class LeaderboardView final : public engine::Component, public ui::IRecyclerDelegate {
 public:
  static constexpr float kScrollSeconds = 1;

  base::Event<> OnAnimatingStateChanged;

  void Describe(base::Fields& fields) override;

  /// The rows as the player last saw them: `oldRank` -1 for a first visit.
  void Init(PlayerEntryConfig config, int oldRank, int newRank, const LeaderboardData& leaderboard);
  /// Opens the board: a first visit scrolls to the player's place, a later one shows the current order centred on it.
  void ShowLeaderboard(const LeaderboardsOpenData& data, const LeaderboardData& leaderboard);
  void HideLeaderboard();
  /// Fresh rows of the same board.
  void OnLeaderboardUpdated(int oldRank, int newRank, const LeaderboardData& leaderboard);
  void ForceScrollToRank(int rank);
  bool Animating() const { return _animating; }
  int PlayerPos() const { return _playerPos; }
  int Count() const { return static_cast<int>(_leaderboardData.size()); }

  int GetNumberOfCells(const ui::RecyclingScrollView& scroller) const override;
  float GetCellViewSize(const ui::RecyclingScrollView& scroller, int dataIndex) const override;
  ui::RecyclerCell& GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) override;

 private:
  void Fill(bool resetScroll, int oldRank, int newRank);
  void SetAnimating(bool animating);

  base::Ref<ui::RecyclingScrollView> _scroll;
  base::Ref<LeaderboardPlayerEntryView> _row;
  float _rowHeight = 56;
  PlayerEntryConfig _config;
  LeaderboardViewRows _leaderboardData;
  int _playerPos = -1;
  bool _animating = false;
};

}  // namespace tessaly::tournaments
