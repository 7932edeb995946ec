/*
 * Offers the providers a turn in order of importance, and subscribes them only when none had a
 * popup to show.
 */
#include "shell/windows/popups/pop_ups_providers_controller.h"

#include <algorithm>

#include "core/utils/routine_manager.h"
#include "ui/routine_utils.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::shell {

PopUpsProvidersController::PopUpsProvidersController(Providers providers) : _providers(std::move(providers)) {
  std::erase(_providers, nullptr);
}

void PopUpsProvidersController::ShowPopUps(ui::IWindowController& window) {
  const auto pass = [this, window = ui::WindowRef(&window)] {
    // The window may have closed or lost input since the call, so both are checked again.
    if (window && window->IsSubscribed() && !TryShowPopUp()) Subscribe();
  };
  ui::RoutineUtils::DoAfterFrame(core::RoutineManager::Instance(), base::Guard(this, pass));
}

bool PopUpsProvidersController::TryShowPopUp() {
  // Stops at the first success: if the second of three shows a popup, the third is not asked.
  return std::ranges::any_of(_providers, [](const auto& provider) { return provider->TryShowPopUp(); });
}

void PopUpsProvidersController::Subscribe() {
  for (const auto& provider : _providers) provider->Subscribe();
}

void PopUpsProvidersController::Unsubscribe() {
  for (const auto& provider : _providers) provider->Unsubscribe();
}

}  // namespace tessaly::shell
