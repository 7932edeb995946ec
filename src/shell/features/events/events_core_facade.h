#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "core/di/z_initialize_base.h"
#include "events/framework/events_services.h"
#include "shell/features/i_events_core_facade.h"

namespace tessaly::events {
class EventsController;
class IEventTypeController;
}  // namespace tessaly::events

namespace tessaly::shell {

class EventsAdapterBannerType;
class EventsAdapterLevels;
class EventsAdapterRewards;
class EventsAdapterTutorial;
class EventsAdapterUi;
class EventsCoreAppStateSender;
class EventsCoreFeatureConfig;
struct EventPreparationSettingsData;
class WidgetAdaptersProvider;

/// The shell's door to the events framework: it builds the controller with the host's adapters, adds the framework's
/// window templates to the project's windows manager, and registers the events game mode, the event reminders and
/// the event links. The splash does not wait for it; until the framework is enabled and initialised, `IsEnabled` is
/// false, no event popup is made and event links are refused.
class EventsCoreFacade final : public core::ZInitializeBase, public IEventsCoreFacade {
 public:
  explicit EventsCoreFacade(base::Ref<EventsCoreFeatureConfig> featureConfig);
  ~EventsCoreFacade() override;

  /// The framework's two flags: enabled and initialised.
  static bool IsFrameworkReady();
  bool IsEnabled() const override;
  std::shared_ptr<events::SubControllerPublicApi> PublicApi() const override;
  base::Ref<EventsCoreFeatureConfig> FeatureConfig() const override { return _featureConfig; }
  /// The framework's root, for the composition root that holds this facade; the door does not hand it out.
  std::shared_ptr<events::EventsController> EventsController() const { return _eventsController; }
  std::shared_ptr<IEventsLevelSender> AppStateSender() const override;

  bool OpenEventScreen(const EventPlayRequestPtr& request, std::string_view placement) override;
  std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider(base::Action onComplete) override;
  std::shared_ptr<IPopUpProvider> TryCreateWinScreenPopUpProvider(base::Action onComplete) override;
  void GetWidgetsAdapters(GameMode gameMode,
                          std::vector<std::shared_ptr<IWinScreenWidgetAdapter>>& targetList) override;

  /// The last play request the framework asked to start.
  EventPlayRequestPtr LastPlayRequest() const;

 protected:
  void OnInitialize() override;

 private:
  class PopupApi;

  /// What the framework reaches of the application, from the application's own services.
  static events::EventsServices Services();
  void AddSceneSettings();
  /// The preparation event's type controller, with this game's adapter and the feature's settings.
  std::shared_ptr<events::IEventTypeController> CreatePreparationController(EventPreparationSettingsData settings);

  base::Ref<EventsCoreFeatureConfig> _featureConfig;
  std::shared_ptr<events::EventsController> _eventsController;
  std::shared_ptr<EventsCoreAppStateSender> _appStateSender;
  std::shared_ptr<WidgetAdaptersProvider> _widgetAdaptersProvider;
  std::shared_ptr<PopupApi> _popupApi;
  std::shared_ptr<EventsAdapterUi> _adapterUi;
  std::shared_ptr<EventsAdapterLevels> _adapterLevels;
  std::shared_ptr<EventsAdapterTutorial> _adapterTutorial;
  std::shared_ptr<EventsAdapterBannerType> _adapterBannerType;
  std::shared_ptr<EventsAdapterRewards> _adapterRewards;
};

}  // namespace tessaly::shell
