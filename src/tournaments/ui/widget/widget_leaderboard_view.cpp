#include "tournaments/ui/widget/widget_leaderboard_view.h"

#include "base/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "tournaments/tournament_event.h"
#include "ui/recycler/recycling_scroll_view.h"

namespace tessaly::tournaments {

void WidgetLeaderboardView::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("scroll", _scroll);
  fields.Required("row", _row);
  fields.Optional("rowHeight", _rowHeight);
}

void WidgetLeaderboardView::Init(PlayerEntryConfig config, int oldRank, int newRank,
                                 const LeaderboardData& leaderboard) {
  _config = std::move(config);
  _leaderboardData = leaderboard.data;
  Fill(/*resetScroll=*/true, oldRank, newRank, /*force=*/false);
  if (oldRank != -1) ForceScrollToRank(oldRank);
}

void WidgetLeaderboardView::Fill(bool resetScroll, int oldRank, int newRank, bool force) {
  _playerPos = force ? newRank : ShowAsSeen(_leaderboardData, oldRank, newRank);
  Reload(resetScroll);
  if (!resetScroll) CentreIndex(newRank);
}

void WidgetLeaderboardView::Reload(bool resetScroll) {
  _scroll->SetDelegate(this);
  _scroll->ReloadData(resetScroll ? 0 : _scroll->ScrollFactor(_scroll->ScrollPosition(), 0));
}

void WidgetLeaderboardView::CentreIndex(int index) {
  _scroll->SetScrollPosition(_scroll->ScrollPositionFor(index, 0.5f, 0.5f));
}

void WidgetLeaderboardView::ForceScrollToRank(int rank) {
  CentreIndex(rank > 0 ? rank - 1 : 0);
}

void WidgetLeaderboardView::ShowLeaderboard(int oldRank, int newRank, const LeaderboardData& leaderboard,
                                            TournamentEvent& tournament, bool isNeedAnimate, int index) {
  _scroll->RefreshCells();
  if (oldRank == -1 || oldRank == newRank || !isNeedAnimate || _animating || isAnimateComplited) {
    _leaderboardData = leaderboard.data;
    Fill(/*resetScroll=*/false, oldRank, newRank, /*force=*/true);
    tournament.OnLeaderboardVisited(index);
    return;
  }
  // The list keeps showing the board as the player saw it until the animation's middle.
  _updateLeaderboardsDuringAnimation = true;
  _pendingData = leaderboard.data;
  _data = LeaderboardsOpenData::For(tournament, index);
  CentreIndex(_data->OldRank);
}

void WidgetLeaderboardView::TryPlayAnimation() {
  if (!_data || (_data->OldRank == -1 && _data->NewRank == -1)) return;
  const int oldRank = _data->OldRank;
  const int newRank = _data->NewRank;
  const auto live = _scroll->GetCellViewAtDataIndex(oldRank);
  if (!live || newRank < 0) {
    // The seen place lies outside the list's rows: the current order, without a move.
    if (_pendingData) _leaderboardData = *std::exchange(_pendingData, std::nullopt);
    Fill(/*resetScroll=*/false, -1, newRank, /*force=*/true);
    ForceScrollToRank(newRank);
    _data.reset();
    return;
  }

  // The copy stands where the old row is, one level above the list, and stays there as the player's row.
  auto& copy = engine::Instantiate(static_cast<const LeaderboardPlayerEntryView&>(*live), &_scroll->GetNode());
  const LeaderboardUserData& player = _leaderboardData[oldRank];
  copy.ConfigureEntryView(_config, player.Pos, player, /*hasDivider=*/false);
  copy.SetScore(_data->NewScore);
  engine::Node& node = copy.GetNode();
  node.SetAnchors({0, 1}, {1, 1});
  node.SetPivot({0.5f, 1});
  node.SetSizeDelta({0, _rowHeight});
  node.SetAnchoredPosition({0, _scroll->ScrollPosition() - _scroll->CellStart(oldRank)});
  if (_scroll->GetNode().Parent()) node.SetParent(_scroll->GetNode().Parent(), engine::Keep::World);
  _copy = &copy;

  const bool fellFromBelowFirst = oldRank != 0 && oldRank < newRank;
  if (newRank == 0 || fellFromBelowFirst) {
    if (_pendingData) _leaderboardData = *std::exchange(_pendingData, std::nullopt);
    Fill(/*resetScroll=*/false, oldRank, newRank, /*force=*/true);
    if (newRank != 0) {
      ForceScrollToRank(oldRank);
    } else {
      CentreIndex(oldRank + 1);
    }
    _hiddenIndex = newRank;
  } else {
    _hiddenIndex = oldRank;
  }
  // The player fell from the first place: the list starts lower, so that the rows go by.
  if (oldRank == 0 && newRank > 0) ForceScrollToRank(oldRank + 2);

  SetDataListAnimating(true);
  OnAnimatingStateChanged.Raise(true);
  const int offset = newRank >= 1 && oldRank != 0 ? -1 : 1;
  _middleStepDone = false;
  _positionChangeAnimation =
      engine::Sequence(this)
          .CallAt(kNewPlaceAt,
                  [target = base::Ref(&copy), newRank] {
                    if (target) target->SetRank(newRank, /*isPlayer=*/true);
                  })
          .Insert(kScrollAt, engine::Tweens::Value(this, _scroll->ScrollPosition(),
                                                   _scroll->ScrollPositionFor(newRank + offset, 0, 0), kScrollSeconds,
                                                   [this](float at) { _scroll->SetScrollPosition(at); }))
          .CallAt(kRenumberAt, [this, oldRank, newRank] { MiddleStep(oldRank, newRank); })
          .OnComplete(this, [this, oldRank, newRank] { EndAnimation(oldRank, newRank); });
}

void WidgetLeaderboardView::MiddleStep(int oldRank, int newRank) {
  if (_middleStepDone) return;
  _middleStepDone = true;
  const bool seenOrder = _hiddenIndex == oldRank;
  if (_updateLeaderboardsDuringAnimation && _pendingData) {
    _leaderboardData = *std::exchange(_pendingData, std::nullopt);
    ShowAsSeen(_leaderboardData, oldRank, newRank);
    Reload(/*resetScroll=*/false);
  }
  if (seenOrder) RenumberDisplaced(_leaderboardData, oldRank, newRank);
  _playerPos = newRank;
  _scroll->RefreshCells();
}

void WidgetLeaderboardView::EndAnimation(int oldRank, int newRank) {
  // A kill with completion skips the timeline's calls: the rows are renumbered all the same.
  MiddleStep(oldRank, newRank);
  _positionChangeAnimation = {};
  _updateLeaderboardsDuringAnimation = false;
  if (_hiddenIndex == oldRank) MoveRow(_leaderboardData, oldRank, newRank);
  _playerPos = newRank;
  // The copy goes on standing for the player's row.
  _hiddenIndex = newRank;
  _data.reset();
  Reload(/*resetScroll=*/false);
  OnAnimatingStateChanged.Raise(false);
  SetAnimating(false);
}

void WidgetLeaderboardView::SetAnimating(bool animating) {
  SetDataListAnimating(animating);
  _positionChangeAnimation.Complete();
  _positionChangeAnimation = {};
  if (!animating) isAnimateComplited = true;
}

void WidgetLeaderboardView::SetDataListAnimating(bool animating) {
  _animating = animating;
  _scroll->StopMovement();
  _scroll->SetEnabled(!animating);
}

void WidgetLeaderboardView::LateUpdate() {
  if (_hiddenIndex < 0) return;
  _scroll->RefreshCells();
  const auto [first, last] = _scroll->ActiveRange();
  for (int index = first; index <= last; ++index) {
    const auto cell = _scroll->GetCellViewAtDataIndex(index);
    if (!cell) continue;
    cell->GetNode().SetActive(index != _hiddenIndex);
    // The numbers change at the middle step, while the rows stay live.
    FillRow(static_cast<LeaderboardPlayerEntryView&>(*cell), index);
  }
}

void WidgetLeaderboardView::OnDestroy() {
  _positionChangeAnimation.Kill();
}

int WidgetLeaderboardView::GetNumberOfCells(const ui::RecyclingScrollView& /*scroller*/) const {
  return Count();
}

float WidgetLeaderboardView::GetCellViewSize(const ui::RecyclingScrollView& /*scroller*/, int /*dataIndex*/) const {
  return _rowHeight;
}

ui::RecyclerCell& WidgetLeaderboardView::GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) {
  auto& row = static_cast<LeaderboardPlayerEntryView&>(scroller.GetCellView(*_row));
  FillRow(row, dataIndex);
  return row;
}

void WidgetLeaderboardView::FillRow(LeaderboardPlayerEntryView& row, int dataIndex) const {
  const LeaderboardUserData& user = _leaderboardData[dataIndex];
  const bool hasDivider = !user.IsPlayer() && user.Pos != _playerPos - 1;
  row.ConfigureEntryView(_config, user.Pos, user, hasDivider);
}

}  // namespace tessaly::tournaments
