#include "tournaments/ui/leaderboards/leaderboard_view.h"

#include <algorithm>
#include <cmath>

#include "base/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "ui/recycler/nested_recycling_scroll_view.h"

namespace tessaly::tournaments {

namespace {
namespace Tweens = engine::Tweens;

/// Within this share of the scrollable length the list counts as centred already.
constexpr float kCentredWithin = 0.001f;
/// The score counts a quarter second a point, two seconds at most.
constexpr float kSecondsAPoint = 0.25f;
constexpr float kMostCountSeconds = 2;
}  // namespace

void LeaderboardView::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("scroll", _scroll);
  fields.Required("row", _row);
  fields.Optional("rowHeight", _rowHeight);
  fields.Optional("shadows", _shadows);
}

void LeaderboardView::OnEnable() {
  if (auto* nested = dynamic_cast<ui::NestedRecyclingScrollView*>(_scroll.Get()))
    nested->VerticalMoved.Subscribe(this, &LeaderboardView::OnVerticalMove);
}

void LeaderboardView::OnDisable() {
  if (auto* nested = dynamic_cast<ui::NestedRecyclingScrollView*>(_scroll.Get()))
    nested->VerticalMoved.Unsubscribe(this, &LeaderboardView::OnVerticalMove);
}

void LeaderboardView::OnVerticalMove() {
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
  _shadowsFade.Kill();
  if (animated) {
    _shadowsFade = Tweens::Fade(_shadows, visible ? 1 : 0, AnimationDeltaTime);
  } else {
    _shadows->SetAlpha(visible ? 1 : 0);
  }
}

void LeaderboardView::Init(PlayerEntryConfig config, int oldRank, int newRank, const LeaderboardData& leaderboard,
                           bool isScoreChangeAnimated) {
  _config = std::move(config);
  Reset();
  _leaderboardData = leaderboard.data;
  Fill(/*resetScroll=*/true, oldRank, newRank);
  if (oldRank != -1) ForceScrollToRank(_playerPos);
  _animateScore = isScoreChangeAnimated;
}

void LeaderboardView::Reset() {
  _pendingData.reset();
  ShowShadows(false, false);
  _timeDelta = -1;
  if (_scroll) _scroll->StopMovement();
}

void LeaderboardView::Fill(bool resetScroll, int oldRank, int newRank) {
  _playerPos = ShowAsSeen(_leaderboardData, oldRank, newRank);
  Reload(resetScroll);
}

void LeaderboardView::Reload(bool resetScroll) {
  _scroll->SetDelegate(this);
  _scroll->ReloadData(resetScroll ? 0 : _scroll->ScrollFactor(_scroll->ScrollPosition(), 0));
}

void LeaderboardView::ShowLeaderboard(const LeaderboardsOpenData& data, const LeaderboardData& leaderboard) {
  _positionChangeAnimation.Complete();
  Reset();
  _leaderboardData = leaderboard.data;
  Fill(/*resetScroll=*/true, data.OldRank, data.NewRank);
  ScrollToPlayer(data, /*delayOnComplete=*/false);
}

void LeaderboardView::HideLeaderboard() {
  _positionChangeAnimation.Complete();
  Reset();
}

void LeaderboardView::ScrollToPlayer(const LeaderboardsOpenData& data, bool delayOnComplete) {
  _positionChangeAnimation.Complete();
  SetScrollAnimating(true);
  if (data.OldRank == -1) {
    ProceedFirstVisit(data.NewRank, delayOnComplete);
  } else {
    ProceedVisit(data);
  }
}

void LeaderboardView::OnLeaderboardUpdated(int oldRank, int newRank, const LeaderboardData& leaderboard) {
  if (oldRank == newRank) {
    _leaderboardData = leaderboard.data;
    Fill(/*resetScroll=*/false, oldRank, oldRank);
    return;
  }
  // The list goes on showing the rows it has, the player at the old place, until the middle of the movement.
  _pendingData = leaderboard.data;
  ScrollToPlayer(LeaderboardsOpenData::FromRanks(oldRank, newRank), /*delayOnComplete=*/false);
}

void LeaderboardView::ForceScrollToRank(int rank) {
  _scroll->SetScrollPosition(CentredPosition(rank));
}

void LeaderboardView::InitOuterScroll(base::Ref<engine::Node> pager) {
  if (auto* nested = dynamic_cast<ui::NestedRecyclingScrollView*>(_scroll.Get()))
    nested->InitOuterScroll(std::move(pager));
}

void LeaderboardView::OnOrientationChanged() {
  _scroll->RefreshCells();
}

float LeaderboardView::CentredPosition(int rank) const {
  return _scroll->ScrollPositionFor(rank, 0.5f, 0.5f);
}

float LeaderboardView::RowTopInView(int index, float scrollPosition) const {
  return scrollPosition - _scroll->CellStart(index);
}

void LeaderboardView::SetScrollAnimating(bool animating) {
  _animating = animating;
  // The player cannot scroll while the board moves; the view still moves from code.
  _scroll->StopMovement();
  _scroll->SetEnabled(!animating);
  OnAnimatingStateChanged.Raise();
}

void LeaderboardView::ProceedFirstVisit(int newRank, bool delayOnComplete) {
  const float target = CentredPosition(newRank);
  const float scrollable = _scroll->ScrollSize();
  if (newRank < 0 || scrollable <= 0 || std::abs(target - _scroll->ScrollPosition()) <= kCentredWithin * scrollable) {
    ForceScrollToRank(newRank);
    SetScrollAnimating(false);
    return;
  }
  engine::Sequence sequence(this);
  sequence.Append(Tweens::Value(this, _scroll->ScrollPosition(), target, kScrollSeconds,
                                [this](float at) { _scroll->SetScrollPosition(at); }));
  if (delayOnComplete) sequence.Wait(kScrollSeconds);
  _positionChangeAnimation = sequence.OnComplete(this, [this] {
    _positionChangeAnimation = {};
    SetScrollAnimating(false);
  });
}

void LeaderboardView::ProceedVisit(const LeaderboardsOpenData& data) {
  const int oldRank = data.OldRank;
  const int newRank = data.NewRank;
  ForceScrollToRank(oldRank);
  const auto live = _scroll->GetCellViewAtDataIndex(oldRank);
  if (oldRank == newRank || newRank < 0 || !live || oldRank >= Count() || newRank >= Count()) {
    // Nothing to move, or the old place lies outside the list's rows: the current order, centred on the player.
    if (_pendingData) _leaderboardData = *std::exchange(_pendingData, std::nullopt);
    MoveRow(_leaderboardData, oldRank, newRank);
    Renumber(_leaderboardData, oldRank, newRank);
    _playerPos = newRank;
    Reload(/*resetScroll=*/false);
    ForceScrollToRank(newRank);
    SetScrollAnimating(false);
    return;
  }

  auto& copy = engine::Instantiate(static_cast<const LeaderboardPlayerEntryView&>(*live), &_scroll->GetNode());
  copy.ConfigureEntryView(_config, _leaderboardData[oldRank].Pos, _leaderboardData[oldRank], /*hasDivider=*/false);
  engine::Node& node = copy.GetNode();
  node.SetAnchors({0, 1}, {1, 1});
  node.SetPivot({0.5f, 0.5f});
  node.SetSizeDelta({0, _rowHeight});
  const float startY = RowTopInView(oldRank, _scroll->ScrollPosition()) - _rowHeight / 2;
  const float endY = RowTopInView(newRank, CentredPosition(newRank)) - _rowHeight / 2;
  node.SetAnchoredPosition({0, startY});
  _copy = &copy;
  _hiddenIndex = oldRank;
  _middleStepDone = false;

  engine::Sequence sequence(this);
  if (_animateScore && data.OldScore >= 0) {
    copy.SetScore(data.OldScore);
    const float seconds =
        std::min(static_cast<float>(std::abs(data.NewScore - data.OldScore)) * kSecondsAPoint, kMostCountSeconds);
    sequence.Append(Tweens::Count(&copy, data.OldScore, data.NewScore, seconds, [target = base::Ref(&copy)](int at) {
                      if (target) target->SetScore(at);
                    }).Eased(engine::Ease::OutSine));
  }
  sequence.Append(Tweens::Scale(&node, kGrownScale, kScaleSeconds));
  const float moveStart = sequence.Length();
  _replacement = {.from = oldRank, .to = newRank, .animated = _rowHeight, .running = true};
  sequence.Append(Tweens::Value(this, _rowHeight, 0, kMoveSeconds, [this](float at) { _replacement.animated = at; }));
  sequence.Insert(moveStart, Tweens::Value(this, _scroll->ScrollPosition(), CentredPosition(newRank), kMoveSeconds,
                                           [this](float at) { _scroll->SetScrollPosition(at); }));
  sequence.CallAt(moveStart + kRenumberAt * kMoveSeconds, [this, oldRank, newRank] { MiddleStep(oldRank, newRank); });
  if (std::abs(startY - endY) > kCentredWithin) sequence.Insert(moveStart, Tweens::MoveY(&node, endY, kMoveSeconds));
  sequence.CallAt(moveStart + kNewPlaceAt, [target = base::Ref(&copy), newRank] {
    if (target) target->SetRank(newRank, /*isPlayer=*/true);
  });
  sequence.Append(Tweens::Scale(&node, 1, kScaleSeconds));
  if (newRank < oldRank) {
    sequence.Call([this, target = base::Ref(&node)] {
      if (target) OnParticles.Raise(*target);
    });
  }
  _positionChangeAnimation = sequence.OnComplete(this, [this, oldRank, newRank] { EndVisit(oldRank, newRank); });
}

void LeaderboardView::MiddleStep(int oldRank, int newRank) {
  if (_middleStepDone) return;
  _middleStepDone = true;
  if (_pendingData) {
    // The fresh rows, as the player last saw them: the player still at the old place.
    _leaderboardData = *std::exchange(_pendingData, std::nullopt);
    ShowAsSeen(_leaderboardData, oldRank, newRank);
    Reload(/*resetScroll=*/false);
  }
  RenumberDisplaced(_leaderboardData, oldRank, newRank);
  _playerPos = newRank;
}

void LeaderboardView::EndVisit(int oldRank, int newRank) {
  // A kill with completion skips the timeline's calls: the rows are renumbered all the same.
  MiddleStep(oldRank, newRank);
  _positionChangeAnimation = {};
  _replacement = {};
  _hiddenIndex = -1;
  if (_copy) _copy->GetNode().Destroy();
  _copy = nullptr;
  MoveRow(_leaderboardData, oldRank, newRank);
  _playerPos = newRank;
  Reload(/*resetScroll=*/false);
  ForceScrollToRank(newRank);
  SetScrollAnimating(false);
}

void LeaderboardView::LateUpdate() {
  if (_replacement.running || _hiddenIndex >= 0) ApplySlide();
}

void LeaderboardView::ApplySlide() {
  _scroll->RefreshCells();
  const auto [first, last] = _scroll->ActiveRange();
  for (int index = first; index <= last; ++index) {
    const auto cell = _scroll->GetCellViewAtDataIndex(index);
    if (!cell) continue;
    auto& row = static_cast<LeaderboardPlayerEntryView&>(*cell);
    row.GetNode().SetActive(index != _hiddenIndex);
    row.GetNode().SetAnchoredPosition({0, -_scroll->CellStart(index) + _replacement.Shift(index, _rowHeight)});
    FillRow(row, index);
  }
}

void LeaderboardView::OnDestroy() {
  _positionChangeAnimation.Kill();
  _shadowsFade.Kill();
}

int LeaderboardView::GetNumberOfCells(const ui::RecyclingScrollView& /*scroller*/) const {
  return Count();
}

float LeaderboardView::GetCellViewSize(const ui::RecyclingScrollView& /*scroller*/, int /*dataIndex*/) const {
  return _rowHeight;
}

ui::RecyclerCell& LeaderboardView::GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) {
  auto& row = static_cast<LeaderboardPlayerEntryView&>(scroller.GetCellView(*_row));
  FillRow(row, dataIndex);
  return row;
}

void LeaderboardView::FillRow(LeaderboardPlayerEntryView& row, int dataIndex) const {
  const LeaderboardUserData& user = _leaderboardData[dataIndex];
  // No line under the player's row, nor under the one just above it: the highlight marks both edges.
  const bool hasDivider = !user.IsPlayer() && user.Pos != _playerPos - 1;
  row.ConfigureEntryView(_config, user.Pos, user, hasDivider);
}

}  // namespace tessaly::tournaments
