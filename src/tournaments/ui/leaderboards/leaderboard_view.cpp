/*
 * Fills the recycled list with one board and plays the player's change of place over it. Rows go
 * in as last seen, then ScrollToPlayer picks a plain scroll for a first visit or the floating
 * copy's timeline for a later one. One handle, _positionChangeAnimation, holds whichever plays,
 * and it is completed before another starts. Both ways lock the list with SetScrollAnimating(true)
 * and must end by unlocking it. The edge fades run apart, on a countdown in Update.
 */
#include "tournaments/ui/leaderboards/leaderboard_view.h"

#include <algorithm>
#include <cmath>

#include "base/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "tournaments/ui/leaderboards/tournament_users_info_data_list.h"
#include "ui/recycler/recycling_scroll_view.h"

namespace tessaly::tournaments {

namespace {
namespace Tweens = engine::Tweens;

/// Within this many units the copy counts as standing where it must go.
constexpr float kCentredWithin = 0.001f;
/// The score counts a quarter second a point, two seconds at most.
constexpr float kSecondsAPoint = 0.25f;
constexpr float kMostCountSeconds = 2;
}  // namespace

void LeaderboardView::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("dataList", _dataList);
  fields.Optional("shadows", _shadows);
}

bool LeaderboardView::Animating() const {
  return _dataList->Animating();
}

int LeaderboardView::PlayerPos() const {
  return _dataList->PlayerPos();
}

int LeaderboardView::Count() const {
  return _dataList->Count();
}

void LeaderboardView::OnEnable() {
  _dataList->OnVerticalMove.Subscribe(this, &LeaderboardView::OnVerticalMove);
}

void LeaderboardView::OnDisable() {
  _dataList->OnVerticalMove.Unsubscribe(this, &LeaderboardView::OnVerticalMove);
}

void LeaderboardView::OnVerticalMove() {
  // Each move restarts the full second, while the flag keeps a long drag from starting the fade-in
  // again and again.
  _timeDelta = kShadowsStaySeconds;
  if (!_isShadowVisible) ShowShadows(true, true);
}

void LeaderboardView::Update() {
  if (_timeDelta < 0) return;
  _timeDelta -= engine::Time::Delta();
  if (_timeDelta > 0) return;
  ShowShadows(false, true);
  _timeDelta = -1;
}

void LeaderboardView::ShowShadows(bool visible, bool animated) {
  _isShadowVisible = visible;
  if (!_shadows) return;
  // A fade still running would go on writing the alpha against the new value.
  _shadowsFade.Kill();
  if (animated) {
    _shadowsFade = Tweens::Fade(_shadows, visible ? 1 : 0, AnimationDeltaTime);
  } else {
    _shadows->SetAlpha(visible ? 1 : 0);
  }
}

void LeaderboardView::Init(PlayerEntryConfig config, int oldRank, int newRank, const LeaderboardData& leaderboard,
                           bool isScoreChangeAnimated) {
  _dataList->SetConfig(std::move(config));
  Reset();
  Fill(leaderboard.data, /*resetScroll=*/true, oldRank, newRank);
  if (oldRank != -1) ForceScrollToRank(PlayerPos());
  _animateScore = isScoreChangeAnimated;
}

void LeaderboardView::Reset() {
  _pendingData.reset();
  ShowShadows(false, false);
  _timeDelta = -1;
  _dataList->StopScroll();
}

void LeaderboardView::Fill(LeaderboardViewRows rows, bool resetScroll, int oldRank, int newRank) {
  // ShowAsSeen changes the rows in place and returns the player's index, so it must run before
  // they are moved away. SetData comes second because its reload reads that index to place the
  // dividers.
  _dataList->SetPlayerPos(ShowAsSeen(rows, oldRank, newRank));
  _dataList->SetData(std::move(rows), resetScroll);
}

void LeaderboardView::ShowLeaderboard(const LeaderboardsOpenData& data, const LeaderboardData& leaderboard) {
  // Completing runs EndVisit, which may still take _pendingData; Reset first would throw those
  // rows away.
  _positionChangeAnimation.Complete();
  Reset();
  Fill(leaderboard.data, /*resetScroll=*/true, data.OldRank, data.NewRank);
  ScrollToPlayer(data, /*delayOnComplete=*/false);
}

void LeaderboardView::HideLeaderboard() {
  _positionChangeAnimation.Complete();
  Reset();
}

void LeaderboardView::ScrollToPlayer(const LeaderboardsOpenData& data, bool delayOnComplete) {
  // The old animation's end unlocks the list, so it has to come before the lock for the new one.
  _positionChangeAnimation.Complete();
  SetScrollAnimating(true);
  if (data.OldRank == -1) {
    ProceedFirstVisit(data.NewRank, delayOnComplete);
  } else {
    ProceedVisit(data);
  }
}

void LeaderboardView::OnLeaderboardUpdated(int oldRank, int newRank, const LeaderboardData& leaderboard) {
  // A change of place that still plays ends first, on its own rows: its middle step would otherwise take the fresh
  // rows, in which the player stands elsewhere, for the ones it renumbers and moves.
  _positionChangeAnimation.Complete();
  if (oldRank == newRank) {
    Fill(leaderboard.data, /*resetScroll=*/false, oldRank, oldRank);
    return;
  }
  // The list goes on showing the rows it has, the player at the old place, until the middle of the movement.
  _pendingData = leaderboard.data;
  ScrollToPlayer(LeaderboardsOpenData::FromRanks(oldRank, newRank), /*delayOnComplete=*/false);
}

void LeaderboardView::ForceScrollToRank(int rank) {
  _dataList->ForceScrollToIndexCentered(rank);
}

void LeaderboardView::InitOuterScroll(base::Ref<engine::Node> pager) {
  _dataList->InitOuterScroll(std::move(pager));
}

void LeaderboardView::OnOrientationChanged() {
  _dataList->OnOrientationChanged();
}

void LeaderboardView::UpdateTheme(const LeaderboardPlayerEntryTheme& theme) {
  _dataList->Config().Theme = theme;
  _dataList->OnDataUpdated();
}

void LeaderboardView::PlayParticlesAnimation(engine::Node& row) {
  OnParticles.Raise(row);
}

void LeaderboardView::SetScrollAnimating(bool animating) {
  _dataList->SetAnimating(animating);
  OnAnimatingStateChanged.Raise();
}

void LeaderboardView::ProceedFirstVisit(int newRank, bool delayOnComplete) {
  // The list refuses a scroll when nothing overflows or the row is already centred within a
  // thousandth of the scrollable length, 2 units of 2000.
  if (newRank < 0 || !_dataList->CanAnimateScrollToIndexCentered(newRank)) {
    ForceScrollToRank(newRank);
    SetScrollAnimating(false);
    return;
  }
  engine::Sequence sequence(this);
  sequence.Append(_dataList->AnimateScrollToIndexCentered(newRank, kScrollSeconds));
  if (delayOnComplete) sequence.Wait(kScrollSeconds);
  _positionChangeAnimation = sequence.OnComplete(this, [this] {
    _positionChangeAnimation = {};
    SetScrollAnimating(false);
  });
}

void LeaderboardView::ProceedVisit(const LeaderboardsOpenData& data) {
  const int oldRank = data.OldRank;
  const int newRank = data.NewRank;
  // CreateCopyOfEntry gives null unless the old place has a live row, so the list jumps there
  // first.
  ForceScrollToRank(oldRank);
  const base::Ref<LeaderboardPlayerEntryView> copy = oldRank == newRank || newRank < 0 || newRank >= Count()
                                                         ? nullptr
                                                         : _dataList->CreateCopyOfEntry(oldRank, /*isWidget=*/false);
  if (!copy) {
    // Nothing to move, or the old place lies outside the list's live rows: the current order, centred on the player.
    LeaderboardViewRows& rows = _dataList->Data();
    if (_pendingData) rows = *std::exchange(_pendingData, std::nullopt);
    MoveRow(rows, oldRank, newRank);
    Renumber(rows, oldRank, newRank);
    _dataList->SetPlayerPos(newRank);
    _dataList->OnDataUpdated();
    ForceScrollToRank(newRank);
    SetScrollAnimating(false);
    return;
  }

  engine::Node& node = copy->GetNode();
  // The copy hangs in the viewport, not in the scrolled content, so both heights are measured
  // there. When they agree, the list's own scroll makes the whole movement.
  const float startY = node.AnchoredPosition().y;
  const float endY = _dataList->GetAnchoredPositionForIndexCentered(newRank);
  _copy = copy;
  _dataList->EnableEntryAtIndex(oldRank, false);
  _middleStepDone = false;

  engine::Sequence sequence(this);
  if (_animateScore && data.OldScore >= 0) {
    copy->SetScore(data.OldScore);
    // 3 points take 0.75 s; from 8 points on the 2 s cap holds. The count comes before the growth
    // and pushes all later steps back by as much.
    const float seconds =
        std::min(static_cast<float>(std::abs(data.NewScore - data.OldScore)) * kSecondsAPoint, kMostCountSeconds);
    sequence.Append(Tweens::Count(copy.Get(), data.OldScore, data.NewScore, seconds, [target = copy](int at) {
                      if (target) target->SetScore(at);
                    }).Eased(engine::Ease::OutSine));
  }
  sequence.Append(Tweens::Scale(&node, kGrownScale, kScaleSeconds));
  // Without a score count the movement starts at 0.5 s, so the rows are renumbered at 0.5 + 0.25 =
  // 0.75 s, the copy takes its number at 1.4 s, and it has shrunk back at 2 s.
  const float moveStart = sequence.Length();
  sequence.Append(_dataList->AnimateEntryMovement(oldRank, newRank, kMoveSeconds));
  sequence.CallAt(moveStart + kRenumberAt * kMoveSeconds, [this, oldRank, newRank] { MiddleStep(oldRank, newRank); });
  if (std::abs(startY - endY) > kCentredWithin) sequence.Insert(moveStart, Tweens::MoveY(&node, endY, kMoveSeconds));
  sequence.CallAt(moveStart + kNewPlaceAt, [target = copy, newRank] {
    if (target) target->SetRank(newRank, /*isPlayer=*/true);
  });
  sequence.Append(Tweens::Scale(&node, 1, kScaleSeconds));
  // A smaller rank is a higher place: 7 to 3 is a rise, 3 to 7 is not. The call comes after the
  // shrinking and before EndVisit destroys the node it passes on.
  if (newRank < oldRank) {
    sequence.Call([this, target = base::Ref(&node)] {
      if (target) PlayParticlesAnimation(*target);
    });
  }
  _positionChangeAnimation = sequence.OnComplete(this, [this, oldRank, newRank] { EndVisit(oldRank, newRank); });
}

void LeaderboardView::MiddleStep(int oldRank, int newRank) {
  // Runs from the timeline and again from EndVisit; a second pass would shift the numbers of the
  // displaced rows twice.
  if (_middleStepDone) return;
  _middleStepDone = true;
  LeaderboardViewRows& rows = _dataList->Data();
  if (_pendingData) {
    // The fresh rows, as the player last saw them: the player still at the old place.
    rows = *std::exchange(_pendingData, std::nullopt);
    ShowAsSeen(rows, oldRank, newRank);
    _dataList->OnDataUpdated();
  }
  // Only the numbers change here; the rows keep the old order until EndVisit. No reload is needed,
  // since the list refills its visible rows on each frame while animating.
  RenumberDisplaced(rows, oldRank, newRank);
  _dataList->SetPlayerPos(newRank);
}

void LeaderboardView::EndVisit(int oldRank, int newRank) {
  // A kill with completion skips the timeline's calls: the rows are renumbered all the same.
  MiddleStep(oldRank, newRank);
  _positionChangeAnimation = {};
  if (_copy) _copy->GetNode().Destroy();
  _copy = nullptr;
  // The order changes while the rows are still slid; SetScrollAnimating(false) drops the slide
  // last, so they settle in their new slots without a jump back.
  MoveRow(_dataList->Data(), oldRank, newRank);
  _dataList->SetPlayerPos(newRank);
  _dataList->EnableEntryAtIndex(oldRank, true);
  _dataList->OnDataUpdated();
  ForceScrollToRank(newRank);
  SetScrollAnimating(false);
}

void LeaderboardView::OnDestroy() {
  // The callbacks of the sequence capture this view, so it must not play on after it.
  _positionChangeAnimation.Kill();
  _shadowsFade.Kill();
}

}  // namespace tessaly::tournaments
