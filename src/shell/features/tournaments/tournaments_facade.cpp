/*
 * Starts the tournaments module and ties it to the shell. The constructor makes the module's
 * controller and the two adapters that this object keeps; `OnInitialize` then gathers the
 * project's services, initialises the module with them, and registers the deep links, the banner
 * and the widget. Afterwards the facade answers questions from the controller and passes level
 * results to the module through the app state sender. One services object is shared by the module,
 * the banner and the widget.
 */
#include "shell/features/tournaments/tournaments_facade.h"

#include "awards/core/awards_manager.h"
#include "core/di/project_context.h"
#include "core/screen/screen_utils.h"
#include "core/utils/routine_manager.h"
#include "engine/device/device.h"
#include "net/asset_server/resources_provider.h"
#include "net/http/backend_address.h"
#include "net/http/engine_web_request_provider.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "platform/config/config_controller.h"
#include "platform/support/support_desk.h"
#include "presentation/fonts/text_fonts_controller_base.h"
#include "presentation/localization/localization_controller.h"
#include "shell/adapters/awards_initializer.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/features/tournaments/tournaments_adapters.h"
#include "shell/features/tournaments/tournaments_banners_controller.h"
#include "shell/features/tournaments/tournaments_feature_config.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/menu/banners_provider_controller.h"
#include "shell/windows/win/widgets/win_screen_widgets_provider.h"
#include "storage/local_storage/local_storage.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/tournaments_event_controller.h"
#include "tournaments/ui/tournaments_ui_parts.h"

namespace tessaly::shell {

using core::ProjectContext;

// The controller and both adapters exist from construction on, so the calls below have an object
// to reach even before `OnInitialize` has run.
TournamentsFacade::TournamentsFacade(base::Ref<TournamentsFeatureConfig> featureConfig)
    : _featureConfig(std::move(featureConfig)),
      _controller(std::make_shared<tournaments::TournamentsController>()),
      _appStateSender(std::make_shared<TournamentsAppStateSender>()),
      _uiAdapter(std::make_shared<TournamentsUiAdapter>()) {
  // Each type listed here is fetched from the project context in `OnInitialize`. A new
  // `GetInstance` there needs its type added here, or it could be asked for before it is ready.
  DependsOn<DeeplinkHandler, WinScreenWidgetsProvider, storage::LocalStorage, platform::IZorZendesk, SoundManager,
            platform::IZorAppController, platform::IZorAbController, net::ResourcesProvider, AwardsInitializer,
            platform::IConfigController, BannersProviderController>();
}

TournamentsFacade::~TournamentsFacade() = default;

bool TournamentsFacade::IsEnabled() const {
  return _controller->IsEnabled();
}

bool TournamentsFacade::HasActiveAndVisibleTournament() const {
  // The event controller is asked only when the module is enabled; otherwise the answer is false
  // straight away.
  return IsEnabled() && _controller->EventController().HasActiveAndVisibleTournament();
}

std::shared_ptr<ITournamentsScreenPopupProvider> TournamentsFacade::PopUpProvider() const {
  return _uiAdapter->PopUpProvider();
}

// First half of a pair: a won level is announced here while its result is being stored, and
// `OnLevelCompleted` follows with the same `endedAt`, which links the two calls.
void TournamentsFacade::OnLevelBeingStored(base::DateTime endedAt) {
  _appStateSender->LevelBeingStored(endedAt);
}

// Second half of the pair, told once the result is stored. The base mode strategy passes a score
// of 1, so each won level adds one.
void TournamentsFacade::OnLevelCompleted(int score, base::DateTime endedAt) {
  _appStateSender->LevelCompleted(score, endedAt);
}

void TournamentsFacade::OnInitialize() {
  const auto sounds = std::make_shared<TournamentsSoundsAdapter>(ProjectContext::GetInstance<SoundManager>());
  // The UI adapter is given the controller before the module starts, because the module receives
  // this adapter in its initialisation data.
  _uiAdapter->Initialize(*_controller);
  const auto requests = std::make_shared<net::EngineWebRequestProvider>(core::RoutineManager::Instance(),
                                                                        /*useGzipCompression=*/true);
  // The texts and fonts are functions, not instances: the lookup happens at each call, so nothing
  // is fetched here and a later change of instance is followed.
  _services = std::make_shared<tournaments::TournamentsServices>(tournaments::TournamentsServices{
      .root = _controller,
      .texts = [] { return presentation::LocalizationControllerBase::Instance(); },
      .fonts = [] { return presentation::TextFontsControllerBase::Instance(); },
      .startRoutine = [](engine::Routine routine) { return core::RoutineManager::StartCor(std::move(routine)); },
  });
  // The same state sender and UI adapter that the facade keeps go into this data. Were new ones
  // made here, the level results sent through the facade would never reach the module.
  tournaments::TournamentsInitializationData data{
      .AppStateSender = _appStateSender,
      .AbController = ProjectContext::GetInstance<platform::IZorAbController>(),
      .UiAdapter = _uiAdapter,
      .SoundsAdapter = sounds,
      .Zendesk = ProjectContext::GetInstance<platform::IZorZendesk>(),
      .DataProvider = std::make_shared<DummyDataProvider>(),
      .LocalStorage = ProjectContext::GetInstance<storage::LocalStorage>(),
      .RequestsProvider = requests,
      .ResourcesProvider = ProjectContext::GetInstance<net::ResourcesProvider>(),
      .AwardsManager = ProjectContext::GetInstance<AwardsInitializer>()->AwardsManager(),
      .AppController = ProjectContext::GetInstance<platform::IZorAppController>(),
      .ConfigController = ProjectContext::GetInstance<platform::IConfigController>(),
      .AvatarController = nullptr,
      .EnabledAutorotation = core::ScreenUtils::IsTablet(),
      .IsNeedRoundBanner = false,
      .ServerLink = {.Link = net::BackendAddress::Resolve("{backend}/tournaments")},
      .AppVersion = [] { return engine::Device::Version(); },
  };
  // `data` is moved from and must not be used below. The services have to be filled by now, since
  // this call, the banner provider and the widget provider all take the same pointer.
  _controller->Initialize(std::move(data), _featureConfig->_settings.value, _services,
                          tournaments::MakeTournamentsUiParts());

  // The registrations follow the module's own initialisation, so the shell is not given a link
  // handler, banner or widget for a module that has yet to start.
  ProjectContext::GetInstance<DeeplinkHandler>()->AddFeature(
      std::make_shared<TournamentsDeeplinkController>(*_controller));
  ProjectContext::GetInstance<BannersProviderController>()->Register(
      std::make_shared<TournamentsBannersControllerProvider>(_featureConfig, _services));
  // Without a widget template the result screens show no tournaments widget.
  if (_featureConfig->_widgetProvider) {
    ProjectContext::GetInstance<WinScreenWidgetsProvider>()->Register(
        WinScreenWidgetType::Tournaments,
        std::make_shared<TournamentsWinScreenWidgetProvider>(_featureConfig->_widgetProvider, _services));
  }
  // Comes last: the facade counts as initialised only with its banner, links and widget
  // registered.
  SetInitialized();
}

}  // namespace tessaly::shell
