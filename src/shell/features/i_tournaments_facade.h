#pragma once

#include <memory>

#include "core/utils/feature.h"

namespace tessaly::shell {

class ITournamentsScreenPopupProvider;

/// The shell's door to the tournaments. While `IsEnabled` is false, everything it hands out is empty.
class ITournamentsFacade : public core::IFeature {
 public:
  virtual bool HasActiveAndVisibleTournament() const = 0;
  /// Null without the feature.
  virtual std::shared_ptr<ITournamentsScreenPopupProvider> PopUpProvider() const = 0;
  virtual void OnLevelCompleted(int score) = 0;
};

}  // namespace tessaly::shell
