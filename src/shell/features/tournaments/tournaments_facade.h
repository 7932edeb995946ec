#pragma once

#include <memory>

#include "base/ref.h"
#include "core/di/z_initialize_base.h"
#include "shell/features/i_tournaments_facade.h"

namespace tessaly::tournaments {
class TournamentsController;
}

namespace tessaly::shell {

class TournamentsAppStateSender;
class TournamentsFeatureConfig;
class TournamentsUiAdapter;

/// The tournaments as the shell sees them: it starts the module with the project's services and the shell's adapters,
/// and registers its banner, its deep links and its win-screen widget.
class TournamentsFacade final : public core::ZInitializeBase, public ITournamentsFacade {
 public:
  static constexpr const char* kLogTag = "[tournaments]";

  explicit TournamentsFacade(base::Ref<TournamentsFeatureConfig> featureConfig);
  ~TournamentsFacade() override;

  bool HasActiveAndVisibleTournament() const override;
  std::shared_ptr<ITournamentsScreenPopupProvider> PopUpProvider() const override;
  void OnLevelCompleted(int score) override;

 private:
  void OnInitialize() override;

  base::Ref<TournamentsFeatureConfig> _featureConfig;
  std::unique_ptr<tournaments::TournamentsController> _controller;
  std::shared_ptr<TournamentsAppStateSender> _appStateSender;
  std::shared_ptr<TournamentsUiAdapter> _uiAdapter;
};

}  // namespace tessaly::shell
