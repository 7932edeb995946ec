/*
 * Opens and closes the rate-us window by its controller type, and keeps no state between the
 * calls.
 */
#include "shell/adapters/rate_us_ui_adapter.h"

#include "core/di/project_context.h"
#include "prompts/rate_us/window/rate_us_window_controller.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {

using prompts::RateUsWindowController;

// Needs a windows manager to be there, as the result is used unchecked.
void RateUsUIAdapter::OpenPopup(prompts::RateUsWindowSettings settings) {
  const auto windows = core::ProjectContext::GetInstance<ui::IWindowsManager>();
  windows->Open<RateUsWindowController>(std::move(settings), /*isPopup=*/true);
}

// Does nothing without a windows manager or an open prompt.
void RateUsUIAdapter::ClosePopup() {
  const auto windows = core::ProjectContext::GetInstance<ui::IWindowsManager>();
  if (windows && windows->IsOpened<RateUsWindowController>()) windows->Close<RateUsWindowController>();
}

}  // namespace tessaly::shell
