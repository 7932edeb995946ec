#pragma once

#include <optional>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "tournaments/ui/leaderboard_rows_order.h"
#include "tournaments/ui/leaderboards/leaderboard_player_entry_view.h"
#include "tournaments/ui/recycled_list_geometry.h"
#include "ui/recycler/recycler_delegate.h"

namespace tessaly::engine {
class CanvasGroup;
}

namespace tessaly::ui {
class RecyclingScrollView;
}

namespace tessaly::tournaments {

/// One board of the leaderboards screens: its own copy of the rows in a recycled list, and the change of the player's
/// place since the last visit. The list first shows the board as the player last saw it; then a floating copy of the
/// player's row grows, travels to the new place while the rows in between slide one slot the other way and the list
/// scrolls along, takes the new number and shrinks back, and a rise ends in `OnParticles`.
///
///     - LeaderboardView: {scroll: ".", row: leaderboards/row}   # a RecyclingScrollView, or a nested one in a pager
class LeaderboardView final : public engine::Component, public ui::IRecyclerDelegate {
 public:
  /// The copy's growth and shrinking, the movement, and when within the movement the rows are renumbered and the copy
  /// takes its new place: 2 s in all without the score's count.
  static constexpr float kScaleSeconds = 0.5f;
  static constexpr float kMoveSeconds = 1;
  static constexpr float kRenumberAt = 0.25f;
  static constexpr float kNewPlaceAt = 0.9f;
  static constexpr float kGrownScale = 1.02f;
  /// A first visit's scroll to the player, and the pause after it when asked.
  static constexpr float kScrollSeconds = 1;
  /// The edges' fades show while the player scrolls, and this long after the last move.
  static constexpr float AnimationDeltaTime = 0.25f;
  static constexpr float kShadowsStaySeconds = 1;

  /// The copy of the player's row, where it landed after a rise.
  base::Event<engine::Node&> OnParticles;
  base::Event<> OnAnimatingStateChanged;

  void Describe(base::Fields& fields) override;

  /// The rows as the player last saw them, centred on that place: `oldRank` -1 for a first visit. The score counts up
  /// in the animation only with `isScoreChangeAnimated` (the modal form).
  void Init(PlayerEntryConfig config, int oldRank, int newRank, const LeaderboardData& leaderboard,
            bool isScoreChangeAnimated);
  /// Opens the board: a first visit scrolls to the player's place, a later one animates the change of place.
  void ShowLeaderboard(const LeaderboardsOpenData& data, const LeaderboardData& leaderboard);
  /// Ends a running animation at once, the rows in their current order.
  void HideLeaderboard();
  void ScrollToPlayer(const LeaderboardsOpenData& data, bool delayOnComplete);
  /// Fresh rows of the same board; a change of place animates from `oldRank`, the fresh rows shown from its middle on.
  void OnLeaderboardUpdated(int oldRank, int newRank, const LeaderboardData& leaderboard);
  void ForceScrollToRank(int rank);
  void OnOrientationChanged();
  /// Sideways drags on the rows go to `pager`; null keeps every drag the list's.
  void InitOuterScroll(base::Ref<engine::Node> pager);

  bool Animating() const { return _animating; }
  bool IsShadowVisible() const { return _isShadowVisible; }
  int PlayerPos() const { return _playerPos; }
  int Count() const { return static_cast<int>(_leaderboardData.size()); }
  /// The floating copy of the player's row while the change of place plays.
  base::Ref<LeaderboardPlayerEntryView> MovingCopy() const { return _copy; }

  int GetNumberOfCells(const ui::RecyclingScrollView& scroller) const override;
  float GetCellViewSize(const ui::RecyclingScrollView& scroller, int dataIndex) const override;
  ui::RecyclerCell& GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Reset();
  void Fill(bool resetScroll, int oldRank, int newRank);
  void Reload(bool resetScroll);
  void SetScrollAnimating(bool animating);
  void ProceedFirstVisit(int newRank, bool delayOnComplete);
  void ProceedVisit(const LeaderboardsOpenData& data);
  void MiddleStep(int oldRank, int newRank);
  void EndVisit(int oldRank, int newRank);
  /// Where the list stands with row `rank` in the middle of the view.
  float CentredPosition(int rank) const;
  /// The y, in the view, of row `index`'s top while the list stands at `scrollPosition`.
  float RowTopInView(int index, float scrollPosition) const;
  /// Lays the live rows out as the slide has them, and fills them anew: their numbers change as it goes.
  void ApplySlide();
  void FillRow(LeaderboardPlayerEntryView& row, int dataIndex) const;
  void OnVerticalMove();
  void ShowShadows(bool visible, bool animated);

  base::Ref<ui::RecyclingScrollView> _scroll;
  base::Ref<LeaderboardPlayerEntryView> _row;
  base::Ref<engine::CanvasGroup> _shadows;
  float _rowHeight = 56;
  PlayerEntryConfig _config;
  bool _animateScore = false;
  LeaderboardViewRows _leaderboardData;
  /// Rows that came while the change of place plays; shown from its middle step.
  std::optional<LeaderboardViewRows> _pendingData;
  int _playerPos = -1;
  bool _animating = false;
  bool _middleStepDone = false;
  EntryReplacement _replacement;
  /// The live row that the copy stands for, hidden meanwhile.
  int _hiddenIndex = -1;
  base::Ref<LeaderboardPlayerEntryView> _copy;
  engine::Tween _positionChangeAnimation;
  /// Seconds before the fades hide; -1 while they rest.
  float _timeDelta = -1;
  bool _isShadowVisible = false;
  engine::Tween _shadowsFade;
};

}  // namespace tessaly::tournaments
