/*
 * Assembles the preparation event's type controller from what the project has bound and from the
 * feature's settings. Clock, timers, routines and texts travel as functions inside a services
 * record, while app, configuration and storage are looked up once, when the controller is built.
 */
#include "shell/features/events/event_preparation_facade.h"

#include "core/di/project_context.h"
#include "core/extensions/date_times.h"
#include "core/timers/wall_clock_timers.h"
#include "core/utils/routine_manager.h"
#include "core/utils/z_time.h"
#include "platform/app/app_controller.h"
#include "platform/config/config_controller.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "presentation/localization/localization_controller.h"
#include "shell/features/events/event_preparation_adapter.h"
#include "shell/features/events/event_preparation_feature_config.h"
#include "storage/local_storage/local_storage.h"

namespace tessaly::shell::event_preparation {

preparation_event::PreparationServices GameServices() {
  preparation_event::PreparationServices services;
  // The event gets its time as a Unix timestamp, so every comparison on its side has to use that
  // form too.
  services.now = [] { return core::ToUnixTimestamp(core::ZTime::Now()); };
  // This lambda and the two below capture nothing, so copies of the record may outlive any scene;
  // each call finds the current instance.
  services.timers = [] { return core::WallClockTimers::Instance(); };
  services.routines = [] { return core::RoutineManager::Instance(); };
  services.texts = [] { return presentation::LocalizationControllerBase::Instance(); };
  return services;
}

// Taken by value so that its lists and maps can be moved into the controller without touching the
// caller's copy.
std::shared_ptr<preparation_event::EventPreparationController> CreateController(EventPreparationSettingsData settings) {
  using core::ProjectContext;
  // App, configuration and storage have to be bound in the project context before this runs, as
  // the controller keeps what is found here.
  return std::make_shared<preparation_event::EventPreparationController>(
      std::make_shared<EventPreparationAdapter>(), ProjectContext::GetInstance<platform::IZorAppController>(),
      ProjectContext::GetInstance<platform::IConfigController>(), ProjectContext::GetInstance<storage::LocalStorage>(),
      std::move(settings.SoundsSettings), std::move(settings.GameModesAffectingProgress),
      std::move(settings.WidgetsShowSettings), std::move(settings.PromoWidgetsShowSettings), true, GameServices());
}

}  // namespace tessaly::shell::event_preparation
