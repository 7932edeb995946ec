#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/guard.h"
#include "base/ref.h"
#include "events/framework/records/master_config.h"
#include "events/processing/public_api/event_play_records.h"

namespace tessaly::core {
class RoutineManager;
class WallClockTimers;
}  // namespace tessaly::core

namespace tessaly::events {
class ICommonEventPackagesService;
class IEventStartCondition;
class IEventTranslations;
class SubControllerThemes;
}  // namespace tessaly::events

namespace tessaly::engine {
class Asset;
class Bundle;
}  // namespace tessaly::engine

namespace tessaly::presentation {
class LocalizationControllerBase;
class LocalizationTextFiles;
class ISoundEngineSettings;
}  // namespace tessaly::presentation

namespace tessaly::ui {
class FeatureThemes;
}

namespace tessaly::preparation_event {

class FinishTracker;
class IEventPreparationAdapter;
class PreparationDataFiles;
class PreparationEvent;
class SubControllerUi;

/// What an event, its rules and its screens reach of the game, of the framework and of their type, gathered in one
/// place so that the rules can be driven without any of them. The shell's preparation facade fills the game's part
/// (the clock, the timers, the routines and the texts) and hands it to the type controller, which adds the rest; every
/// member lives as long as the type controller.
struct PreparationServices {
  /// The local wall clock in seconds since 1970.
  std::function<std::uint32_t()> now;
  /// The wall-clock timer service, asked anew each time, as the scene that holds it may change; null without one.
  std::function<base::Ref<core::WallClockTimers>()> timers;
  /// The host of the routines that outlive a screen, asked anew each time; null without one.
  std::function<base::Ref<core::RoutineManager>()> routines;
  /// The game's texts: its language and the shaping of a text for display; null without them.
  std::function<std::shared_ptr<presentation::LocalizationControllerBase>()> texts;

  /// The framework's theme store and the event texts (the framework's localization, or the game's texts without it),
  /// which the screens hand to the framework's widgets; null before the type is initialised.
  std::shared_ptr<events::SubControllerThemes> themes;
  std::shared_ptr<const events::IEventTranslations> translations;

  PreparationDataFiles* files = nullptr;
  std::shared_ptr<events::ICommonEventPackagesService> packages;
  /// The bytes of a named resource of a saved ZVR package; null when there is none.
  std::function<std::shared_ptr<const base::Bytes>(const events::MasterConfigEventPackage&, std::string_view)>
      readZvrResource;
  /// The asset of that name in a saved package read as a bundle for the event; null when there is none.
  std::function<base::Ref<engine::Asset>(const events::MasterConfigEventPackage&, std::uint32_t eventId,
                                         std::string_view name)>
      loadBundleAsset;
  /// Keeps a saved package open as one bundle for the loads that follow, so that the assets that they take can be told
  /// apart from any other of the same name; null when there is none. `releaseBundle` closes it, keeping what was taken.
  std::function<std::shared_ptr<engine::Bundle>(const events::MasterConfigEventPackage&, std::uint32_t eventId)>
      holdBundle;
  std::function<void(const events::MasterConfigEventPackage&)> releaseBundle;
  /// Runs a read whose assets last beyond an open event screen, such as the banner's data.
  std::function<void(const std::function<void()>&)> keepMadeBy;
  /// The start conditions the framework knows of a configuration; others are dropped.
  std::function<std::vector<std::shared_ptr<events::IEventStartCondition>>(const events::StartConditionsMap&,
                                                                           std::uint32_t eventId)>
      startConditions;
  /// Registering and removing a package's colours, texts and sounds for an event; the part is the package type.
  std::function<void(std::uint32_t eventId, std::uint32_t part, base::Ref<ui::FeatureThemes>)> addThemes;
  std::function<void(std::uint32_t eventId, std::uint32_t part)> removeThemes;
  std::function<void(std::uint32_t eventId, std::string_view part, const presentation::LocalizationTextFiles&)>
      addTexts;
  std::function<void(std::uint32_t eventId, std::string_view part)> removeTexts;
  std::function<void(std::uint32_t eventId, std::uint32_t part, presentation::ISoundEngineSettings&)> addSounds;
  std::function<void(std::uint32_t eventId, std::uint32_t part)> removeSounds;
  std::function<void(std::uint32_t awardId)> claimAward;
  std::function<void(std::uint32_t awardId)> cacheAward;
  std::function<std::uint32_t()> segment;
  IEventPreparationAdapter* adapter = nullptr;
  /// The type's door to the screen, through which the screens and widgets that an event is handed reach its type
  /// controller; it tests false once the type controller is gone.
  base::Ref<SubControllerUi> ui;
  std::function<void(PreparationEvent&)> requestShowBanner;
  std::function<void(std::uint32_t eventId)> requestHideBanner;
  std::function<void(events::EventPlayRequestPtr)> requestLevel;
  std::function<void()> requestShowPopup;
  /// The event's finish popup, win or lose; false when it did not open.
  std::function<bool(PreparationEvent&, bool isWin, base::Action onPopupClosed)> openFinishPopup;
  /// The same for a VIP balance's own popups.
  std::function<bool(PreparationEvent&, bool isWin, base::Action onPopupClosed)> openVipFinishPopup;
  FinishTracker* finish = nullptr;
  FinishTracker* autoFinish = nullptr;
  FinishTracker* vipFinish = nullptr;
};

}  // namespace tessaly::preparation_event
