#pragma once

#include <memory>
#include <string>

#include "core/data/data_provider.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/windows/popups/tournaments_pop_up_provider.h"
#include "shell/windows/win/widgets/win_screen_widgets_provider.h"
#include "tournaments/tournaments_host_contract.h"
#include "tournaments/tournaments_services.h"

namespace tessaly::tournaments {
class TournamentsController;
}

namespace tessaly::shell {

class GameModeController;
class SoundManager;
class WidgetProvider;

/// Finished levels and play requests, as the shell tells the module of them.
class TournamentsAppStateSender final : public tournaments::ITournamentsAppStateSender {
 public:
  /// The shell has no skill groups.
  int ScoreGroup() const override { return -1; }
  /// A tournament level is a level of the ladder, kept where it was.
  void PlayLevelRequested(engine::Rect button) override;
  std::vector<base::DateTime> LevelsBeingStored() const override { return _beingStored; }
  /// A won level that ended at `endedAt` waits for its result to reach the disk.
  void LevelBeingStored(base::DateTime endedAt) { _beingStored.push_back(endedAt); }
  /// It has reached it; the module hears of it when it listens.
  void LevelCompleted(int score, base::DateTime endedAt);

 private:
  std::vector<base::DateTime> _beingStored;
};

/// The pending pop-up of the tournaments, for the main menu's and the win screen's pop-up queue.
class TournamentsScreenPopupProvider final : public ITournamentsScreenPopupProvider {
 public:
  /// `controller` outlives it.
  explicit TournamentsScreenPopupProvider(tournaments::TournamentsController& controller) : _controller(controller) {}

  bool IsNeedToShowPopup() const override { return _hasPendingPopUp; }
  /// Leaves the flag as it is: the module cancels its request when the pop-up shows.
  bool TryShowPopup() override;
  /// Shows it at once where a window waits for it, otherwise keeps it pending.
  void RequestShowPopUp();
  void CancelRequestShowPopup() { _hasPendingPopUp = false; }

 private:
  tournaments::TournamentsController& _controller;
  bool _hasPendingPopUp = false;
};

class TournamentsUiAdapter final : public tournaments::ITournamentsUiAdapter {
 public:
  void Initialize(tournaments::TournamentsController& controller);
  const std::shared_ptr<TournamentsScreenPopupProvider>& PopUpProvider() const { return _popUpProvider; }

  base::Ref<ui::IWindowsManager> GetWindowsManager() override;
  void RequestShowPopUp() override;
  void CancelRequestShowPopup() override;
  void OnLeaderboardsOpened() override {}
  void OnLeaderboardsClosed() override {}

 private:
  std::shared_ptr<TournamentsScreenPopupProvider> _popUpProvider;
};

class TournamentsSoundsAdapter final : public tournaments::ITournamentsSoundsAdapter {
 public:
  explicit TournamentsSoundsAdapter(std::shared_ptr<SoundManager> soundManager)
      : _soundManager(std::move(soundManager)) {}
  void SoundRequested(tournaments::TournamnetsSoundPlacement placement) override;

 private:
  std::shared_ptr<SoundManager> _soundManager;
};

/// Links that open the tournaments; an opened one is reported as "tournaments_deeplink_opened".
class TournamentsDeeplinkController final : public IDeeplinkController {
 public:
  explicit TournamentsDeeplinkController(tournaments::TournamentsController& controller) : _facade(controller) {}
  bool TryOpenDeeplink(const std::string& deeplink) override;

 private:
  tournaments::TournamentsController& _facade;
};

/// The tournaments widget after every level but the tutorial, made with the module's services.
class TournamentsWinScreenWidgetProvider final : public IWidgetProvider {
 public:
  TournamentsWinScreenWidgetProvider(base::Ref<WidgetProvider> widgetProvider,
                                     tournaments::TournamentsServicesPtr services)
      : _widgetProvider(std::move(widgetProvider)), _services(std::move(services)) {}
  bool IsWidgetActiveForGameMode(game::GameMode, bool isTutorial) const override { return !isTutorial; }
  base::Ref<ui::AbstractWidgetController> ProvideTemplate() override;
  /// The `TournamentsServicesPtr`.
  std::any WidgetData() const override { return _services; }

 private:
  base::Ref<WidgetProvider> _widgetProvider;
  tournaments::TournamentsServicesPtr _services;
};

/// A key/value store that keeps nothing: the module's files hold all it needs, and its older keys never existed here.
class DummyDataProvider final : public core::IDataProvider {
 public:
  void Delete(std::string_view) override {}
  void DeleteAll() override {}
  bool HasKey(std::string_view) const override { return false; }
  void ForceSave() override {}

 protected:
  void Store(std::string_view, const core::DataSlot&) override {}
  void Load(std::string_view, core::DataSlot&) override {}
};

}  // namespace tessaly::shell
