#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "core/di/z_initialize_base.h"
#include "liveops/core/live_ops_services.h"
#include "liveops/model/live_ops_rewards.h"
#include "shell/features/i_live_ops_facade.h"

namespace tessaly::core {
class IDataProvider;
class IJsonProvider;
class ILocalizationListener;
}  // namespace tessaly::core
namespace tessaly::game {
class GameProfileManager;
}
namespace tessaly::platform {
class IZorAbController;
class IZorAppController;
class IZorUtils;
}  // namespace tessaly::platform
namespace tessaly::liveops {
class LiveOpsController;
}

namespace tessaly::shell {

class DeeplinkHandler;
class GameModeController;
class LiveOpsAppStateSender;
class LocalNotificationScheduler;
class LiveOpsFeatureConfig;
class LiveOpsUiAdapter;
enum class ProjectScenes;

/// The hint count after the Hint rewards among `rewards`: amounts below 1 add nothing, and the sum stops at the
/// largest count rather than wrapping.
int AddLiveOpsHints(int hints, const std::vector<liveops::LiveOpsRewardItem_v3>& rewards);

/// The live-ops feature in the shell: a copy of the module's controller, started with the project's services and the
/// shell's adapters, and registered for notifications, links, its game mode and rewards.
class LiveOpsFacade final : public core::ZInitializeBase, public ILiveOpsFacade {
 public:
  explicit LiveOpsFacade(base::Ref<LiveOpsFeatureConfig> featureConfig);
  ~LiveOpsFacade() override;

  bool IsEnabled() const override { return true; }
  base::Ref<engine::Node> BannerTemplate() const override;
  std::shared_ptr<ILiveOpsLevelSender> AppStateSender() const override;
  void OpenLiveOpsScreenFromWinScreen() override;
  std::optional<game::GeneratedLevelData> LevelBoard(std::string_view levelId) const override;
  std::optional<int> LevelNumber(std::string_view levelId) const override;
  std::optional<std::string> LevelToPlayAfter(std::string_view levelId, bool won) const override;
  bool PlayLevel(std::string_view levelId) override;
  std::string MatchLevelKey(std::string_view levelId) const override;

  const base::Ref<liveops::LiveOpsController>& Controller() const { return _liveOpsController; }
  /// What the module's rules and screens use, filled once at the start from the initialization data.
  const liveops::LiveOpsServices& Services() const { return _services; }
  /// Each Hint raises the hint counter by its amount; other rewards are the module's or the awards'.
  void OnRewardReceived(std::int32_t eventId, const std::vector<liveops::LiveOpsRewardItem_v3>& rewards);

 private:
  void OnInitialize() override;
  void Start(const std::shared_ptr<GameModeController>& gameModes,
             const std::shared_ptr<platform::IZorAppController>& appController,
             const std::shared_ptr<platform::IZorAbController>& abController,
             const std::shared_ptr<core::IDataProvider>& dataProvider, const std::shared_ptr<core::IJsonProvider>& json,
             const std::shared_ptr<core::ILocalizationListener>& listener,
             const std::shared_ptr<platform::IZorUtils>& zorUtils,
             const std::shared_ptr<LocalNotificationScheduler>& notifications,
             const std::shared_ptr<DeeplinkHandler>& deeplinks);
  void OnTutorialStateChanged();
  void OnSceneLoaded(ProjectScenes scene);

  base::Ref<LiveOpsFeatureConfig> _featureConfig;
  base::Ref<liveops::LiveOpsController> _liveOpsController;
  liveops::LiveOpsServices _services;
  std::shared_ptr<LiveOpsAppStateSender> _appStateSender;
  std::shared_ptr<LiveOpsUiAdapter> _uiAdapter;
  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
  bool _wasTutorialComplete = false;
};

}  // namespace tessaly::shell
