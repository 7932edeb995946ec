/*
 * Holds the assets and the one number that the shell passes to the daily challenge. Describe fills
 * the private fields from the asset's data, and the getters give read-only access to them. The
 * facade copies most of them into the module's initialization data and reads the result screens
 * later, whenever a scene asks for them.
 */
#pragma once

#include "base/ref.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {
// Forward declarations are enough while this header only names these types inside base::Ref; code
// that uses the objects themselves includes their headers.
class Template;
}
namespace tessaly::daily_challenge {
class DailyChallengeProgressBarScriptableSettings;
class DailyChallengeSettings;
class DailyChallengeSoundSettings;
}  // namespace tessaly::daily_challenge
namespace tessaly::ui {
class UiSceneSettingsBase;
}

namespace tessaly::shell {

/// What the shell lends the daily challenge: its settings, its windows' templates and the banner's place.
class DailyChallengeFeatureConfig final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  // Returns a reference to the field, not a copy, so it is valid only as long as the config. The
  // deduced return type also means that the body has to stay visible here to the callers.
  const auto& DailySettings() const { return _dailySettings; }
  const auto& DailySoundSettings() const { return _dailySoundSettings; }
  const auto& DailyProgressBarScriptableSettings() const { return _dailyProgressBarScriptableSettings; }
  const auto& WindowsManagerTemplate() const { return _dailyChallengeWindowsManagerTemplate; }
  const auto& TabBarTemplate() const { return _tabBarTemplate; }
  const auto& DcBannerTemplate() const { return _dcBannerTemplate; }
  int BannerOrderPriority() const { return _bannerOrderPriority; }
  const auto& GameSceneScreens() const { return _gameSceneScreens; }

 private:
  base::Ref<daily_challenge::DailyChallengeProgressBarScriptableSettings> _dailyProgressBarScriptableSettings;
  base::Ref<daily_challenge::DailyChallengeSettings> _dailySettings;
  base::Ref<daily_challenge::DailyChallengeSoundSettings> _dailySoundSettings;
  base::Ref<engine::Template> _dailyChallengeWindowsManagerTemplate;
  base::Ref<engine::Template> _tabBarTemplate;
  base::Ref<engine::Template> _dcBannerTemplate;
  // Holds 1 until Describe has run.
  int _bannerOrderPriority = 1;
  /// The result screens, opened in the Game scene's windows manager.
  base::Ref<ui::UiSceneSettingsBase> _gameSceneScreens;
};

}  // namespace tessaly::shell
