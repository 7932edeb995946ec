#pragma once

#include <memory>

#include "base/ref.h"

namespace tessaly::platform {
class IZorAppController;
}
namespace tessaly::presentation {
class LocalizationControllerBase;
class TextFontsControllerBase;
}  // namespace tessaly::presentation
namespace tessaly::ui {
class WindowsManager;
}

namespace tessaly::daily_challenge {

class DailyChallengeCacheManager;
class DailyChallengeCalendarDataController;
class DailyChallengeController;
class DailyChallengeCupsProvider;
class DailyChallengeDataController;
class DailyChallengePlayButtonContentSettings;
class DailyChallengeResourceManager;
class DailyChallengeSettings;
class DailyChallengeSoundController;
class IDailyChallengeAppStateSender;
class IDailyChallengeLevelPreviewProvider;

/// What the module's screens reach of the module and of its host: the module's context (`DailyChallengeContext`),
/// kept as one typed struct whose members say what each screen uses rather than as a map from a type to an object.
/// The controller fills it once in `Initialize`, from the initialization record that the shell's facade gave and from
/// the services it builds, and hands it to the windows it opens (in their settings) and to the banner; a window hands
/// it on to the pages, cells and pictures it makes. A test fills only what the screen under test uses. What the host
/// leaves out stays empty, and the screens go without it.
struct DailyChallengeServices {
  // Lent by the host through the initialization record.
  std::shared_ptr<DailyChallengeSettings> settings;
  std::shared_ptr<IDailyChallengeAppStateSender> appStateSender;
  std::shared_ptr<presentation::LocalizationControllerBase> localization;
  std::shared_ptr<presentation::TextFontsControllerBase> fonts;
  std::shared_ptr<platform::IZorAppController> appController;
  std::shared_ptr<IDailyChallengeLevelPreviewProvider> levelPreviews;
  base::Ref<DailyChallengePlayButtonContentSettings> playButtonContent;

  // Built by the controller; they live as long as it, which is the whole run.
  base::Ref<DailyChallengeController> controller;
  /// The module's own windows manager, in which its calendar, tutorial and cup windows open.
  base::Ref<ui::WindowsManager> windowsManager;
  std::shared_ptr<DailyChallengeDataController> dataController;
  std::shared_ptr<DailyChallengeCalendarDataController> calendarDataController;
  std::shared_ptr<DailyChallengeResourceManager> resourceManager;
  std::shared_ptr<DailyChallengeCacheManager> cacheManager;
  std::shared_ptr<DailyChallengeCupsProvider> cupsProvider;
  std::shared_ptr<DailyChallengeSoundController> soundController;
};

/// The screens share the one struct that the controller holds; it never changes after `Initialize`.
using DailyChallengeServicesPtr = std::shared_ptr<const DailyChallengeServices>;

}  // namespace tessaly::daily_challenge
