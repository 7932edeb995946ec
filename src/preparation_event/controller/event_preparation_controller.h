#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/framework/types/event_type_controller_base.h"
#include "events/framework/types/event_type_providers.h"
#include "preparation_event/controller/i_event_preparation_adapter.h"
#include "preparation_event/event/preparation_services.h"
#include "preparation_event/packages/stated_reads.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"

namespace tessaly::platform {
class IConfigController;
class IZorAppController;
}  // namespace tessaly::platform

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::events {
class CommonEventThemesController;
}

namespace tessaly::preparation_event {

class EventPreparationSoundsSettings;
class PreparationDataFiles;
class SubControllerBanner;
class SubControllerLevels;
class SubControllerProcessor;
class SubControllerSounds;

/// Game modes, by the event's levels mode, whose win screen shows a widget.
using GameModesByLevelsMode = std::map<int, std::vector<int>>;

/// The type controller of the preparation event ("holiday", 101): it owns the type's files and sub-controllers,
/// registers its features and answers the framework. The shell's preparation facade makes one for the run.
class EventPreparationController final : public events::EventTypeControllerBase {
 public:
  /// `game` carries the game's part of the services (clock, timers, routines, texts); the type adds its own and the
  /// framework's. Without it the type runs on no timers, routines or texts.
  EventPreparationController(std::shared_ptr<IEventPreparationAdapter> adapter,
                             std::shared_ptr<platform::IZorAppController> appController,
                             std::shared_ptr<platform::IConfigController> configController,
                             std::shared_ptr<storage::LocalStorage> localStorage,
                             base::Ref<EventPreparationSoundsSettings> soundsSettings, std::vector<int> gameModes,
                             GameModesByLevelsMode gameModesForDefaultWidget,
                             GameModesByLevelsMode gameModesForPromoWidget, bool isEnabledDefaultValue,
                             PreparationServices game = {});
  ~EventPreparationController() override;

  /// The controller of the run: the first one made, until it goes; null before and after. For the shell and its test
  /// drivers only: the type's own parts are handed what they need through `PreparationServices`.
  static EventPreparationController* Instance();

  std::string EventTypeName() const override;
  std::uint32_t EventTypeId() const override;
  std::string Version() const override;
  std::string ModuleDirectory() const override;

  events::IEventTypeProviderBanner& ProviderBanner() override;
  events::IEventTypeProviderUi& ProviderUi() override { return *_ui; }
  events::IEventTypeProviderLevels& ProviderLevels() override;
  events::IEventTypeProviderEventsStates& ProviderEventsStates() override;

  void SetEvents(const std::optional<std::vector<events::MasterConfigEventPtr>>& events) override;
  /// The events whose cached state is `Active`, in saved order.
  std::vector<std::uint32_t> GetCachedEvents() override;
  net::PackageNeeds PackageNeeds(std::uint32_t packageType) const override;

  SubControllerProcessor& Processor() const { return *_processor; }
  SubControllerBanner& Banner() const { return *_banner; }
  SubControllerUi& Ui() const { return *_ui; }
  SubControllerLevels& Levels() const { return *_levels; }
  SubControllerSounds& Sounds() const { return *_sounds; }
  events::CommonEventThemesController& Themes() const { return *_themes; }
  PreparationDataFiles& Files() const { return *_files; }
  IEventPreparationAdapter& Adapter() const { return *_adapter; }
  /// The road by which the screens read the packages, which lets them read only what `PackageNeeds` states.
  StatedReads& Reads() { return _reads; }
  /// What the events, their rules and screens are given; the framework's part once the type is initialised.
  const PreparationServices& Services() const;

 protected:
  bool CheckIsEnabled() override;
  void OnInitialize(bool& needClearConfig) override;

 private:
  std::shared_ptr<IEventPreparationAdapter> _adapter;
  std::shared_ptr<platform::IZorAppController> _appController;
  std::shared_ptr<platform::IConfigController> _configController;
  base::Ref<EventPreparationSoundsSettings> _soundsSettings;
  std::vector<int> _gameModes;
  GameModesByLevelsMode _gameModesForDefaultWidget;
  GameModesByLevelsMode _gameModesForPromoWidget;
  bool _isEnabledDefaultValue;
  StatedReads _reads{[this](std::uint32_t packageType) { return PackageNeeds(packageType); }};
  std::unique_ptr<PreparationDataFiles> _files;
  std::shared_ptr<SubControllerBanner> _banner;
  std::unique_ptr<SubControllerUi> _ui;
  std::shared_ptr<SubControllerLevels> _levels;
  std::shared_ptr<SubControllerProcessor> _processor;
  std::unique_ptr<SubControllerSounds> _sounds;
  std::shared_ptr<events::CommonEventThemesController> _themes;
};

}  // namespace tessaly::preparation_event
