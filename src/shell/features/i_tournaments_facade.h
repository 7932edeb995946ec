#pragma once

#include <memory>

#include "base/date_time.h"
#include "core/utils/feature.h"

namespace tessaly::shell {

class ITournamentsScreenPopupProvider;

/// The shell's door to the tournaments. While `IsEnabled` is false, everything it hands out is empty.
class ITournamentsFacade : public core::IFeature {
 public:
  virtual bool HasActiveAndVisibleTournament() const = 0;
  /// Null without the feature.
  virtual std::shared_ptr<ITournamentsScreenPopupProvider> PopUpProvider() const = 0;
  /// A won level ended at `endedAt` (UTC); `OnLevelCompleted` follows once its result is stored, which on a full disk
  /// may be long after.
  virtual void OnLevelBeingStored(base::DateTime endedAt) = 0;
  virtual void OnLevelCompleted(int score, base::DateTime endedAt) = 0;
};

}  // namespace tessaly::shell
