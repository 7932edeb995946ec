#include "tournaments/ui/leaderboards/leaderboard_view.h"

#include "base/fields.h"
#include "ui/recycler/recycling_scroll_view.h"

namespace tessaly::tournaments {

void LeaderboardView::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("scroll", _scroll);
  fields.Required("row", _row);
  fields.Optional("rowHeight", _rowHeight);
}

void LeaderboardView::Init(PlayerEntryConfig config, int oldRank, int newRank, const LeaderboardData& leaderboard) {
  _config = std::move(config);
  _leaderboardData = leaderboard.data;
  Fill(/*resetScroll=*/true, oldRank, newRank);
  if (oldRank != -1) ForceScrollToRank(_playerPos);
}

void LeaderboardView::Fill(bool resetScroll, int oldRank, int newRank) {
  _playerPos = ShowAsSeen(_leaderboardData, oldRank, newRank);
  _scroll->SetDelegate(this);
  _scroll->ReloadData(resetScroll ? 0 : _scroll->ScrollFactor(_scroll->ScrollPosition(), 0));
}

void LeaderboardView::ShowLeaderboard(const LeaderboardsOpenData& data, const LeaderboardData& leaderboard) {
  _leaderboardData = leaderboard.data;
  // The place the player saw is shown in the current order: the move between the two is not animated here.
  Fill(/*resetScroll=*/true, -1, data.NewRank);
  if (data.NewRank < 0) return;
  if (data.OldRank != -1) {
    ForceScrollToRank(data.NewRank);
    return;
  }
  SetAnimating(true);
  _scroll->JumpToDataIndex(data.NewRank, {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .seconds = kScrollSeconds},
                           base::Guard(this, [this] { SetAnimating(false); }));
}

void LeaderboardView::HideLeaderboard() {
  if (_animating) ForceScrollToRank(_playerPos);
  SetAnimating(false);
}

void LeaderboardView::OnLeaderboardUpdated(int /*oldRank*/, int newRank, const LeaderboardData& leaderboard) {
  _leaderboardData = leaderboard.data;
  Fill(/*resetScroll=*/false, -1, newRank);
  // A reload cuts a running scroll short: it goes on to the player's new place.
  if (_animating && newRank >= 0) {
    _scroll->JumpToDataIndex(newRank, {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .seconds = kScrollSeconds},
                             base::Guard(this, [this] { SetAnimating(false); }));
  }
}

void LeaderboardView::ForceScrollToRank(int rank) {
  _scroll->JumpToDataIndex(rank, {.scrollerOffset = 0.5f, .cellOffset = 0.5f});
}

void LeaderboardView::SetAnimating(bool animating) {
  if (_animating == animating) return;
  _animating = animating;
  OnAnimatingStateChanged.Raise();
}

int LeaderboardView::GetNumberOfCells(const ui::RecyclingScrollView& /*scroller*/) const {
  return Count();
}

float LeaderboardView::GetCellViewSize(const ui::RecyclingScrollView& /*scroller*/, int /*dataIndex*/) const {
  return _rowHeight;
}

ui::RecyclerCell& LeaderboardView::GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) {
  auto& row = static_cast<LeaderboardPlayerEntryView&>(scroller.GetCellView(*_row));
  const LeaderboardUserData& user = _leaderboardData[dataIndex];
  // No line under the player's row, nor under the one just above it: the highlight marks both edges.
  const bool hasDivider = !user.IsPlayer() && user.Pos != _playerPos - 1;
  row.ConfigureEntryView(_config, user.Pos, user, hasDivider);
  return row;
}

}  // namespace tessaly::tournaments
