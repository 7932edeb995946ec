#pragma once

#include <string>

#include "base/guard.h"
#include "base/ref.h"
#include "engine/scene/component.h"
#include "tournaments/tournaments_services.h"

namespace tessaly::engine {
class Button;
class Label;
class Node;
}  // namespace tessaly::engine
namespace tessaly::ui {
class Countdown;
}

namespace tessaly::tournaments {

class TournamentBannerTimerSizeFitter;

class TournamentsController;

/// The look of the tournaments banner, made from the tournament's bundle for one tournament: the time left, the score
/// line, the badge, and a running or an ended look.
///
///     - TournamentsBannerView: {button: ., description: score, timerText: timer/text, timer: timer/text, ...}
class TournamentsBannerView : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The tournament it was made for.
  std::string EventId;

  /// Keeps the module's services, through which it reads the module root, only the first time.
  void Initialize(TournamentsServicesPtr services);
  void Subscribe(base::Action onClick);
  void Unsubscribe();
  /// The server's total score, in the settings' banner text.
  void UpdateDescription();
  void UpdateBadge();
  /// Counts down to the tournament's end on the server clock.
  void StartTimer();
  void StopTimer();
  /// The zero time, stopped.
  void ResetTimer();
  void EnableActiveState(bool active);
  /// Inside the ended look: that the results are in, while a tap opens them, or else only that the tournament is over.
  void ShowResultsWaiting(bool waiting);
  void EnableAdditionalDescription(bool enabled);
  bool IsTimerRunning() const;

  virtual std::string GetBannerTypeString() const { return "Default"; }

 protected:
  virtual void SetTimerSize() {}

  base::Ref<engine::Label> _timerText;

 private:
  base::Ref<engine::Button> _button;
  base::Ref<engine::Node> _descriptionAdditional;
  base::Ref<engine::Label> _description;
  base::Ref<engine::Node> _timerTextContainer;
  base::Ref<ui::Countdown> _timer;
  base::Ref<engine::Node> _badgeContainer;
  base::Ref<engine::Node> _activeState;
  base::Ref<engine::Node> _finishedState;
  base::Ref<engine::Node> _resultsState;
  base::Ref<engine::Node> _overState;
  /// The module root, which outlives every banner view.
  TournamentsController* _root = nullptr;
  TournamentsServicesPtr _services;
};

/// The round banner: its timer keeps to a width.
class TournamentsBannerRoundView final : public TournamentsBannerView {
 public:
  void Describe(base::Fields& fields) override;
  std::string GetBannerTypeString() const override { return "Round"; }

 protected:
  void SetTimerSize() override;

 private:
  base::Ref<TournamentBannerTimerSizeFitter> _timerFitter;
};

}  // namespace tessaly::tournaments
