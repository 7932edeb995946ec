/*
 * Starts the window system with a fixed English listener and opens the splash, handing it a
 * callback. The splash runs that callback during its own show step, and the callback instantiates
 * the context template.
 */
#include "shell/boot/bootstrap_scene_controller.h"

#include "core/utils/localization_listener.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "shell/boot/splash_window_controller.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::shell {
namespace {

/// The splash has no text, and no language has been chosen yet.
class LocalizationListenerMock final : public core::ILocalizationListener {
 public:
  std::string GetLanguageCode() const override { return "en"; }
  std::string GetDefaultLanguageCode() const override { return "en"; }
  bool IsArabic() const override { return false; }
};

}  // namespace

void BootstrapSceneController::Describe(base::Fields& fields) {
  // Both references are dereferenced unchecked, in Start and in OnSplashShown, hence required.
  fields.Required("windowsManager", _windowsManager);
  fields.Required("contextTemplate", _contextTemplate);
}

void BootstrapSceneController::Start() {
  // The real listener comes from the project context, which does not exist until OnSplashShown has
  // run.
  _windowsManager->Initialize(std::make_shared<LocalizationListenerMock>());
  _windowsManager->Open<SplashWindowController>(base::Guard(this, &BootstrapSceneController::OnSplashShown),
                                                /*isPopup=*/false);
}

void BootstrapSceneController::OnSplashShown() {
  engine::Instantiate(*_contextTemplate);
}

}  // namespace tessaly::shell
