#pragma once

#include <memory>

#include "base/guard.h"
#include "base/ref.h"

namespace tessaly::awards {
class AwardsManager;
}
namespace tessaly::core {
class IDataProvider;
class IJsonProvider;
class ILocalizationListener;
}  // namespace tessaly::core
namespace tessaly::engine {
class Template;
}
namespace tessaly::platform {
class IZorAbController;
class IZorAppController;
}  // namespace tessaly::platform
namespace tessaly::presentation {
class LocalizationControllerBase;
class TextFontsControllerBase;
}  // namespace tessaly::presentation

namespace tessaly::daily_challenge {

class DailyChallengeSettings;
class DailyChallengeSoundSettings;
class DailyChallengeProgressBarScriptableSettings;
class DailyChallengePlayButtonContentSettings;
class IDailyChallengeAppStateSender;
class IDailyChallengeNotificationAdapter;
class IDailyChallengeLevelPreviewProvider;
class IDailyChallengeWindows;

/// Everything the host lends the daily challenge when it starts it. The optional members may stay empty.
struct DailyChallengeInitializationData {
  base::Ref<DailyChallengeProgressBarScriptableSettings> ProgressBarScriptableSettings;
  base::Action InitializedCallback;
  /// The module's windows manager, instantiated once; its root must hold a `ui::WindowsManager`.
  base::Ref<engine::Template> WindowsManagerTemplate;
  /// The calendar's tab bar; its root must hold a `ui::TabBarController`.
  base::Ref<engine::Template> NavigationBarTemplate;
  std::shared_ptr<IDailyChallengeAppStateSender> AppStateSender;
  std::shared_ptr<presentation::LocalizationControllerBase> LocalizationController;
  std::shared_ptr<presentation::TextFontsControllerBase> FontsController;
  std::shared_ptr<core::ILocalizationListener> LocalizationListener;
  std::shared_ptr<IDailyChallengeNotificationAdapter> NotificationAdapter;
  std::shared_ptr<core::IJsonProvider> JsonProvider;
  std::shared_ptr<core::IDataProvider> DataProvider;
  std::shared_ptr<platform::IZorAppController> ZorAppController;
  std::shared_ptr<platform::IZorAbController> ZorAbController;
  std::shared_ptr<IDailyChallengeLevelPreviewProvider> LevelPreviewProvider;
  std::shared_ptr<DailyChallengeSettings> Settings;
  base::Ref<DailyChallengeSoundSettings> SoundSettings;
  std::shared_ptr<awards::AwardsManager> AwardsManager;
  base::Ref<DailyChallengePlayButtonContentSettings> PlayButtonContentSettings;
  bool EnabledAutorotation = false;
  /// How the module opens its own calendar and tutorial windows; the screens provide it. Without it the module
  /// runs, and opening the calendar does nothing.
  std::shared_ptr<IDailyChallengeWindows> Windows;
};

}  // namespace tessaly::daily_challenge
