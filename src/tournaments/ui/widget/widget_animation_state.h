#pragma once

#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "tournaments/records/leaderboard_type.h"
#include "tournaments/ui/ranks_info.h"
#include "tournaments/ui/tournaments_texts.h"
#include "tournaments/ui/widget/i_tournaments_widget_state.h"

namespace tessaly::engine {
class Button;
class Label;
class LayoutElement;
}  // namespace tessaly::engine

namespace tessaly::tournaments {

class TournamentEvent;
class TournamentsController;
class WidgetLeaderboardView;

/// What the animated widget shows.
enum class WidgetState { Show = 0, NoInternet = 1, Loading = 2 };

/// The result screen's widget with the small moving board, for a calibrated player: a loader for up to five seconds
/// while the level's result waits for the server, then the board (the player's row moving from the seen place to the
/// new one when animations are on), or a notice without connection with a button to try again.
class WidgetAnimationState final : public engine::Component, public ITournamentsWidgetState {
 public:
  static constexpr float kLoadingSeconds = 5;
  /// The retry button is as wide as its text and this much room, within these bounds; a longer text shrinks.
  static constexpr float kMinWightRetryButton = 72;
  static constexpr float kMaxWightRetryButton = 110;
  static constexpr float kOffsetWightRetryButton = 20;

  /// An animation of the board began (true) or ended.
  base::Event<bool> OnAnimatingStateChanged;
  /// The board's animation ended (true), or the widget gave up for want of a connection.
  base::Event<bool> OnEndStateChanged;

  void Describe(base::Fields& fields) override;

  void SetWidgetParameters(bool isPlayAnimation, LeaderboardType type);
  /// Configures the board for the stored type and waits for the server's answer.
  void StartLeaderboard();
  /// As its layout element has them.
  float PreferredHeight() const override;
  float MinHeight() const override;
  void Init(TournamentsServicesPtr services) override { _services = std::move(services); }
  /// The loader stands for the wait.
  void SetWaitingForUpdate(bool /*waiting*/) override {}
  void UpdateState(const TournamentEvent& tournament) override;
  void SetStateEnabled(bool enabled) override;
  /// Fits the retry button to its text in the present language.
  void SizeRetryButton();
  void TryPlayAnimation();
  void Subscribe();
  void Unsubscribe();
  void Stop();
  WidgetState State() const { return _state; }
  const WidgetLeaderboardView& Leaderboard() const { return *_leaderboard; }
  /// The board the widget is configured for: 1 for "max_score", else 0.
  int BoardIndex() const { return _type == LeaderboardType::max_score ? 1 : 0; }
  /// The no-connection look, with its retry button.
  void ShowNoConnection();

 protected:
  void OnDestroy() override { Stop(); }

 private:
  /// The module while it is enabled, and its current tournament.
  TournamentsController* Root() const;
  TournamentEvent* Current() const;
  TournamentsTexts Texts() const;
  void Configure(LeaderboardType type);
  void ShowLeaderboard();
  void SetLook(WidgetState state);
  void TryConnect();
  void OnLanguageChange();
  void OnLeaderboardAnimating(bool animating);
  engine::Routine Loading();
  engine::Routine Reconnect();

  base::Ref<WidgetLeaderboardView> _leaderboard;
  std::vector<RankInfo> _ranksInfo;
  base::Ref<engine::Node> _liderboardObject;
  base::Ref<engine::Node> _loaderObject;
  base::Ref<engine::Node> _noInternetObject;
  base::Ref<engine::Button> _retryButton;
  base::Ref<engine::Label> _textRetry;
  base::Ref<engine::Label> _textNoInternet;
  base::Ref<engine::LayoutElement> _layoutElementRetry;
  base::Ref<engine::LayoutElement> _layoutElement;

  WidgetState _state = WidgetState::Loading;
  bool _isConfigured = false;
  bool _isShown = false;
  bool _isPlayAnimation = false;
  LeaderboardType _type = LeaderboardType::total_score;
  engine::RoutineHandle _loading;
  engine::RoutineHandle _reconnect;
  TournamentsServicesPtr _services;
};

}  // namespace tessaly::tournaments
