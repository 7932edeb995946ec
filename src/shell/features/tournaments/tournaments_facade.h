#pragma once

#include <memory>

#include "base/ref.h"
#include "core/di/z_initialize_base.h"
#include "shell/features/i_tournaments_facade.h"
#include "tournaments/tournaments_services.h"

namespace tessaly::tournaments {
class TournamentsController;
}

namespace tessaly::shell {

class TournamentsAppStateSender;
class TournamentsFeatureConfig;
class TournamentsUiAdapter;

/// The tournaments as the shell sees them: it starts the module with the project's services and the shell's adapters,
/// and registers its banner, its deep links and its win-screen widget. It fills the module's `TournamentsServices`
/// once, and hands them to the module, the banner and the widget.
class TournamentsFacade final : public core::ZInitializeBase, public ITournamentsFacade {
 public:
  static constexpr const char* kLogTag = "[tournaments]";

  explicit TournamentsFacade(base::Ref<TournamentsFeatureConfig> featureConfig);
  ~TournamentsFacade() override;

  /// Once the module went through its `Initialize`: remote configuration may keep it off.
  bool IsEnabled() const override;
  bool HasActiveAndVisibleTournament() const override;
  std::shared_ptr<ITournamentsScreenPopupProvider> PopUpProvider() const override;
  void OnLevelBeingStored(base::DateTime endedAt) override;
  void OnLevelCompleted(int score, base::DateTime endedAt) override;

 private:
  void OnInitialize() override;

  base::Ref<TournamentsFeatureConfig> _featureConfig;
  std::shared_ptr<tournaments::TournamentsController> _controller;
  tournaments::TournamentsServicesPtr _services;
  std::shared_ptr<TournamentsAppStateSender> _appStateSender;
  std::shared_ptr<TournamentsUiAdapter> _uiAdapter;
};

}  // namespace tessaly::shell
