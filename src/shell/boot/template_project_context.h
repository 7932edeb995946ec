#pragma once

#include <memory>
#include <vector>

#include "core/di/project_context.h"

namespace tessaly::awards {
class AwardsManagerSettings;
}

namespace tessaly::game {
class BotConfig;
class BotVocabularyCatalog;
class CellConfig;
class HintConfig;
class LevelsCatalog;
class TutorialBotConfig;
}  // namespace tessaly::game

namespace tessaly::game_screen {
class GamePool;
}

namespace tessaly::net {
class ServerSettingsScrObj;
}

namespace tessaly::platform {
class IZorAppController;
class IZorUtils;
}  // namespace tessaly::platform

namespace tessaly::presentation {
class ThemesCatalog;
}

namespace tessaly::prompts {
class RewardedManagerSettings;
}

namespace tessaly::storage {
class LocalStorageConfig;
}

namespace tessaly::shell {

class EventsCoreFeatureConfig;
class TournamentsFeatureConfig;

/// The composition root, on the template "ProjectContext". Services start in the order they are bound here, each as
/// soon as what it depends on is ready; the scriptable contexts of the template follow.
class DailyChallengeFeatureConfig;
class LiveOpsFeatureConfig;

class TemplateProjectContext final : public core::ProjectContext {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void InitContainer() override;
  void BindNativeServices();
  void BindShellServices();
  void BindFeatures();
  void BindGameServices();

  void OnZorAppControllerInitialize(const std::shared_ptr<platform::IZorAppController>& appController);
  /// Local storage asks the device for free space, so it and the profiles are bound only now.
  void OnIZorUtilsInitialized(const std::shared_ptr<platform::IZorUtils>& utils);

  base::Ref<prompts::RewardedManagerSettings> _rewardedManagerSettings;
  base::Ref<awards::AwardsManagerSettings> _awardsSettings;
  base::Ref<EventsCoreFeatureConfig> _eventsCoreFeatureConfig;
  base::Ref<storage::LocalStorageConfig> _config;
  base::Ref<net::ServerSettingsScrObj> _serverSettings;
  base::Ref<presentation::ThemesCatalog> _themesCatalog;
  base::Ref<game::LevelsCatalog> _levelsCatalog;
  base::Ref<game::BotVocabularyCatalog> _botVocabularyCatalog;
  base::Ref<game_screen::GamePool> _gamePool;
  base::Ref<game::HintConfig> _hintConfig;
  base::Ref<game::HintConfig> _hintConfigMultiplied;
  base::Ref<game::HintConfig> _hintConfigConstantCaptured;
  base::Ref<game::TutorialBotConfig> _tutorialBotConfig;
  std::vector<base::Ref<game::BotConfig>> _botConfigs;
  base::Ref<game::CellConfig> _cellConfig;
  /// Unset, the daily challenge stays switched off.
  base::Ref<DailyChallengeFeatureConfig> _dcFeatureConfig;
  /// Unset, the live-ops feature is off.
  base::Ref<LiveOpsFeatureConfig> _liveOpsFeatureConfig;
  /// Unset: the tournaments stay off.
  base::Ref<TournamentsFeatureConfig> _tournamentsFeatureConfig;
};

}  // namespace tessaly::shell
