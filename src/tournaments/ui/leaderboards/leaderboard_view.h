#pragma once

#include <optional>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "tournaments/ui/leaderboard_rows_order.h"
#include "tournaments/ui/leaderboards/leaderboard_player_entry_view.h"

namespace tessaly::engine {
class CanvasGroup;
}

namespace tessaly::tournaments {
class TournamentUsersInfoDataList;
}

namespace tessaly::tournaments {

/// One board of the leaderboards screens: its own copy of the rows in a recycled list, and the change of the player's
/// place since the last visit. The list first shows the board as the player last saw it; then a floating copy of the
/// player's row grows, travels to the new place while the rows in between slide one slot the other way and the list
/// scrolls along, takes the new number and shrinks back, and a rise ends in `OnParticles`.
///
///     - LeaderboardView: {dataList: ".", shadows: shadows}   # beside its TournamentUsersInfoDataList
class LeaderboardView final : public engine::Component {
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
  /// The rows' colours of a new theme, at once on the live rows.
  void UpdateTheme(const LeaderboardPlayerEntryTheme& theme);
  /// Raises `OnParticles` for the row.
  void PlayParticlesAnimation(engine::Node& row);

  bool Animating() const;
  bool IsShadowVisible() const { return _isShadowVisible; }
  int PlayerPos() const;
  int Count() const;
  /// The floating copy of the player's row while the change of place plays.
  base::Ref<LeaderboardPlayerEntryView> MovingCopy() const { return _copy; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Reset();
  /// The board's rows, as the player last saw them when `oldRank` differs from `newRank`.
  void Fill(LeaderboardViewRows rows, bool resetScroll, int oldRank, int newRank);
  void SetScrollAnimating(bool animating);
  void ProceedFirstVisit(int newRank, bool delayOnComplete);
  void ProceedVisit(const LeaderboardsOpenData& data);
  void MiddleStep(int oldRank, int newRank);
  void EndVisit(int oldRank, int newRank);
  void OnVerticalMove();
  void ShowShadows(bool visible, bool animated);

  base::Ref<TournamentUsersInfoDataList> _dataList;
  base::Ref<engine::CanvasGroup> _shadows;
  bool _animateScore = false;
  /// Rows that came while the change of place plays; shown from its middle step.
  std::optional<LeaderboardViewRows> _pendingData;
  bool _middleStepDone = false;
  base::Ref<LeaderboardPlayerEntryView> _copy;
  engine::Tween _positionChangeAnimation;
  /// Seconds before the fades hide; -1 while they rest.
  float _timeDelta = -1;
  bool _isShadowVisible = false;
  engine::Tween _shadowsFade;
};

}  // namespace tessaly::tournaments
