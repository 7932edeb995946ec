#pragma once

#include <optional>

#include "base/enum_names.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "tournaments/ui/leaderboard_rows_order.h"
#include "tournaments/ui/leaderboards/leaderboard_player_entry_view.h"

namespace tessaly::tournaments {

class TournamentEvent;
class TournamentUsersInfoDataList;

/// Which way the player's row of the small board goes. Only a fall from the first place starts the list elsewhere.
enum class DirectionAnimation { FirstUp = 0, FirstDown = 1, OtherUp = 2, OtherDown = 3 };
TESSALY_ENUM_NAMES(DirectionAnimation, FirstUp, FirstDown, OtherUp, OtherDown)

/// The direction of a change from `oldRank` to `newRank`: from the first place or another, up or down.
DirectionAnimation DirectionOf(int oldRank, int newRank);

/// The small board of the result screen's widget. Its change of place keeps the player's row in place, a floating copy
/// that takes the new number at once, while the list scrolls behind it to the new place and its rows are renumbered.
/// The list's mask is inset where the copy stands, so that the rows pass under it rather than through it. It plays
/// at most once: any end of it leaves the widget showing the current order from then on.
///
///     - WidgetLeaderboardView: {dataList: "."}   # beside its TournamentUsersInfoDataList
class WidgetLeaderboardView final : public engine::Component {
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

  bool Animating() const;
  bool IsAnimateCompleted() const { return isAnimateComplited; }
  int PlayerPos() const;
  base::Ref<LeaderboardPlayerEntryView> MovingCopy() const { return _copy; }

 protected:
  void OnDestroy() override;

 private:
  void Fill(LeaderboardViewRows rows, bool resetScroll, int oldRank, int newRank, bool force);
  void MiddleStep(int oldRank, int newRank);
  void EndAnimation(int oldRank, int newRank);
  int Count() const;

  base::Ref<TournamentUsersInfoDataList> _dataList;
  /// The board's current rows, shown from the middle of the animation on.
  std::optional<LeaderboardViewRows> _pendingData;
  std::optional<LeaderboardsOpenData> _data;
  bool _updateLeaderboardsDuringAnimation = false;
  bool _middleStepDone = false;
  bool isAnimateComplited = false;
  /// The real row that the copy stands for, kept hidden.
  int _hiddenIndex = -1;
  base::Ref<LeaderboardPlayerEntryView> _copy;
  engine::Tween _positionChangeAnimation;
};

}  // namespace tessaly::tournaments
