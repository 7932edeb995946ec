/*
 * Looks up the module and the application's services afresh on each call, so a caller sees them
 * appear or go. The module is reached through a weak pointer, the rest through functions of the
 * host, and an unset function yields null or an empty handle instead of a throw.
 */
#include "tournaments/tournaments_services.h"

#include "presentation/fonts/text_fonts_controller_base.h"
#include "presentation/localization/localization_controller.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::tournaments {

TournamentsController* TournamentsServices::Root() const {
  // The host holds the module; the pointer outlives this lock.
  return root.lock().get();
}

TournamentsController* TournamentsServices::EnabledRoot() const {
  TournamentsController* module = Root();
  return module && module->IsEnabled() ? module : nullptr;
}

TournamentsTexts TournamentsServices::Texts() const {
  return TournamentsTexts(Localization());
}

std::shared_ptr<presentation::LocalizationControllerBase> TournamentsServices::Localization() const {
  return texts ? texts() : nullptr;
}

std::shared_ptr<presentation::TextFontsControllerBase> TournamentsServices::Fonts() const {
  return fonts ? fonts() : nullptr;
}

// Goes through Root, not EnabledRoot, so the manager is available even while the module is
// disabled.
std::shared_ptr<awards::AwardsManager> TournamentsServices::Awards() const {
  const TournamentsController* module = Root();
  return module ? module->Data().AwardsManager : nullptr;
}

engine::RoutineHandle TournamentsServices::StartRoutine(engine::Routine routine) const {
  return startRoutine ? startRoutine(std::move(routine)) : engine::RoutineHandle();
}

}  // namespace tessaly::tournaments
