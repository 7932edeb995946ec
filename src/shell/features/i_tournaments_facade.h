#pragma once

#include <memory>

namespace tessaly::shell {

class ITournamentsScreenPopupProvider;

/// The shell's door to the tournaments.
class ITournamentsFacade {
 public:
  virtual ~ITournamentsFacade() = default;

  virtual bool HasActiveAndVisibleTournament() const = 0;
  /// Null without the feature.
  virtual std::shared_ptr<ITournamentsScreenPopupProvider> PopUpProvider() const = 0;
  virtual void OnLevelCompleted(int score) = 0;
};

}  // namespace tessaly::shell
