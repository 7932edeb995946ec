#include "tournaments/ui/widget/widget_leaderboard_view.h"

#include "base/fields.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "tournaments/tournament_event.h"
#include "tournaments/ui/leaderboards/tournament_users_info_data_list.h"

namespace tessaly::tournaments {

DirectionAnimation DirectionOf(int oldRank, int newRank) {
  if (oldRank == 0) return newRank > 0 ? DirectionAnimation::FirstDown : DirectionAnimation::FirstUp;
  return newRank > oldRank ? DirectionAnimation::OtherDown : DirectionAnimation::OtherUp;
}

void WidgetLeaderboardView::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("dataList", _dataList);
}

bool WidgetLeaderboardView::Animating() const {
  return _dataList->Animating();
}

int WidgetLeaderboardView::PlayerPos() const {
  return _dataList->PlayerPos();
}

int WidgetLeaderboardView::Count() const {
  return _dataList->Count();
}

void WidgetLeaderboardView::Init(PlayerEntryConfig config, int oldRank, int newRank,
                                 const LeaderboardData& leaderboard) {
  _dataList->SetConfig(std::move(config));
  Fill(leaderboard.data, /*resetScroll=*/true, oldRank, newRank, /*force=*/false);
  if (oldRank != -1) ForceScrollToRank(oldRank);
}

void WidgetLeaderboardView::Fill(LeaderboardViewRows rows, bool resetScroll, int oldRank, int newRank, bool force) {
  _dataList->SetPlayerPos(force ? newRank : ShowAsSeen(rows, oldRank, newRank));
  _dataList->SetData(std::move(rows), resetScroll);
  if (!resetScroll) _dataList->ForceScrollToIndexCentered(newRank);
}

void WidgetLeaderboardView::ForceScrollToRank(int rank) {
  _dataList->ForceScrollToIndexCentered(rank > 0 ? rank - 1 : 0);
}

void WidgetLeaderboardView::ShowLeaderboard(int oldRank, int newRank, const LeaderboardData& leaderboard,
                                            TournamentEvent& tournament, bool isNeedAnimate, int index) {
  _dataList->OnViewportResized();
  // A first place would touch the list's top edge.
  if (oldRank == 0 || newRank == 0) _dataList->AddOffsetViewPort();
  if (oldRank == -1 || oldRank == newRank || !isNeedAnimate || Animating() || isAnimateComplited) {
    Fill(leaderboard.data, /*resetScroll=*/false, oldRank, newRank, /*force=*/true);
    tournament.OnLeaderboardVisited(index);
    return;
  }
  // The list keeps showing the board as the player saw it until the animation's middle.
  _updateLeaderboardsDuringAnimation = true;
  _pendingData = leaderboard.data;
  _data = LeaderboardsOpenData::For(tournament, index);
  _dataList->ForceScrollToIndexCentered(_data->OldRank);
}

void WidgetLeaderboardView::TryPlayAnimation() {
  if (!_data || (_data->OldRank == -1 && _data->NewRank == -1)) return;
  const int oldRank = _data->OldRank;
  const int newRank = _data->NewRank;
  // The copy stands where the old row is, one level above the list's mask, and stays there as the player's row.
  const base::Ref<LeaderboardPlayerEntryView> copy =
      newRank < 0 ? nullptr : _dataList->CreateCopyOfEntry(oldRank, /*isWidget=*/true);
  if (!copy) {
    // The seen place lies outside the list's live rows: the current order, without a move.
    Fill(_pendingData ? *std::exchange(_pendingData, std::nullopt) : _dataList->Data(), /*resetScroll=*/false, -1,
         newRank, /*force=*/true);
    ForceScrollToRank(newRank);
    _data.reset();
    return;
  }
  copy->SetScore(_data->NewScore);
  _copy = copy;

  const bool fellFromBelowFirst = oldRank != 0 && oldRank < newRank;
  if (newRank == 0 || fellFromBelowFirst) {
    Fill(_pendingData ? *std::exchange(_pendingData, std::nullopt) : _dataList->Data(), /*resetScroll=*/false, oldRank,
         newRank, /*force=*/true);
    if (newRank != 0) {
      ForceScrollToRank(oldRank);
    } else {
      _dataList->ForceScrollToIndexCentered(oldRank + 1);
    }
    _hiddenIndex = newRank;
  } else {
    _hiddenIndex = oldRank;
  }
  _dataList->EnableEntryAtIndex(_hiddenIndex, false);
  // The rows pass under the copy rather than through it: the mask leaves a band at its top or foot, into which the
  // copy moves while the list scrolls.
  const bool isUp = newRank == 0 || oldRank == 0;
  _dataList->AddOffsetToMask(isUp);
  engine::Node& copyNode = copy->GetNode();
  const float listHeight = copyNode.Parent() ? copyNode.Parent()->LocalRect().height : 0;
  const float bandCentre = isUp ? TournamentUsersInfoDataList::OffsetMaskUp / 2
                                : -(listHeight - TournamentUsersInfoDataList::OffsetMaskDown / 2);
  // The player fell from the first place: the list starts lower, so that the rows go by.
  if (DirectionOf(oldRank, newRank) == DirectionAnimation::FirstDown) ForceScrollToRank(oldRank + 2);

  _dataList->SetAnimating(true);
  OnAnimatingStateChanged.Raise(true);
  const int offset = newRank >= 1 && oldRank != 0 ? -1 : 1;
  engine::RebuildLayoutNow(GetNode());
  _middleStepDone = false;
  _positionChangeAnimation = engine::Sequence(this)
                                 .CallAt(kNewPlaceAt,
                                         [copy, newRank] {
                                           if (!copy) return;
                                           copy->SetRank(newRank, /*isPlayer=*/true);
                                           copy->AdjustScoreAndUsername();
                                         })
                                 .Insert(kScrollAt, _dataList->AnimateScrollToIndex(newRank + offset, kScrollSeconds))
                                 .Insert(kScrollAt, engine::Tweens::MoveY(&copyNode, bandCentre, kScrollSeconds))
                                 .CallAt(kRenumberAt, [this, oldRank, newRank] { MiddleStep(oldRank, newRank); })
                                 .OnComplete(this, [this, oldRank, newRank] { EndAnimation(oldRank, newRank); });
}

void WidgetLeaderboardView::MiddleStep(int oldRank, int newRank) {
  if (_middleStepDone) return;
  _middleStepDone = true;
  const bool seenOrder = _hiddenIndex == oldRank;
  if (_updateLeaderboardsDuringAnimation && _pendingData) {
    LeaderboardViewRows rows = *std::exchange(_pendingData, std::nullopt);
    ShowAsSeen(rows, oldRank, newRank);
    _dataList->Data() = std::move(rows);
    _dataList->OnDataUpdated();
  }
  if (seenOrder) RenumberDisplaced(_dataList->Data(), oldRank, newRank);
  _dataList->SetPlayerPos(newRank);
  _dataList->OnViewportResized();
}

void WidgetLeaderboardView::EndAnimation(int oldRank, int newRank) {
  // A kill with completion skips the timeline's calls: the rows are renumbered all the same.
  MiddleStep(oldRank, newRank);
  _positionChangeAnimation = {};
  _updateLeaderboardsDuringAnimation = false;
  if (_hiddenIndex == oldRank) MoveRow(_dataList->Data(), oldRank, newRank);
  _dataList->SetPlayerPos(newRank);
  // The copy goes on standing for the player's row.
  _dataList->EnableEntryAtIndex(_hiddenIndex, true);
  _hiddenIndex = newRank;
  _dataList->EnableEntryAtIndex(_hiddenIndex, false);
  _data.reset();
  _dataList->OnDataUpdated();
  OnAnimatingStateChanged.Raise(false);
  SetAnimating(false);
}

void WidgetLeaderboardView::SetAnimating(bool animating) {
  _dataList->SetAnimating(animating);
  _positionChangeAnimation.Complete();
  _positionChangeAnimation = {};
  if (!animating) isAnimateComplited = true;
}

void WidgetLeaderboardView::OnDestroy() {
  _positionChangeAnimation.Kill();
}

}  // namespace tessaly::tournaments
