/*
 * Builds a chain of language detector, text file provider and localization controller, then
 * publishes the one controller under several types. Fonts follow in a second step, because they
 * also need the resources provider, which appears later.
 */
#include "shell/boot/contexts/localization_context.h"

#include "core/di/project_context.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "net/asset_server/resources_provider.h"
#include "platform/utils/device_utils.h"
#include "presentation/fonts/font_settings.h"
#include "presentation/fonts/text_fonts_controller.h"
#include "presentation/localization/culture_info_config.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/localization/language_detector.h"
#include "presentation/localization/localization_listener.h"
#include "presentation/localization/providers/localization_text_file_provider.h"

namespace tessaly::shell {

using namespace presentation;
using core::ProjectContext;

LocalizationContext::LocalizationContext() {
  DependsOn<platform::IZorUtils>();
}

void LocalizationContext::Describe(base::Fields& fields) {
  fields.Required("localizationFiles", _localizationFiles);
  fields.Required("cultureInfoConfig", _cultureInfoConfig);
  fields.Required("fontsSettings", _fontsSettings);
}

void LocalizationContext::InitContainer() {
  Bind(_cultureInfoConfig);
  const auto detector =
      Bind<ILanguageDetector>(std::make_shared<LanguageDetector>(ProjectContext::GetInstance<platform::IZorUtils>()));

  const auto files =
      std::make_shared<LocalizationTextFileProvider>(detector, *_localizationFiles, _cultureInfoConfig,
                                                     LocalizationSettingsChecker(_localizationFiles, _fontsSettings));
  const auto controller = std::make_shared<game_screen::TessalyLocalizationController>(files);
  // The provider is initialised ahead of the controller built on it, and both ahead of the
  // bindings, so a service that a binding wakes gets a controller that is already initialised.
  files->Initialize();
  controller->Initialize();
  // Kept in a field because BindFonts runs later, when the locals of this method may be gone.
  _controller = Bind(controller);
  Bind<LocalizationController>(controller);
  Bind<LocalizationControllerBase>(controller);
  Bind<ILocalizationController>(controller);
  Bind<core::ILocalizationListener>(std::make_shared<LocalizationListener>(controller));

  // A callback and not a dependency: ZgasContext creates the provider and itself waits for the
  // ILocalizationListener bound above, so depending on it here would leave the two contexts
  // waiting for each other.
  ProjectContext::AddCallback<net::ResourcesProvider>(this, &LocalizationContext::BindFonts);
}

void LocalizationContext::BindFonts(const std::shared_ptr<net::ResourcesProvider>& resources) {
  const auto fonts =
      std::make_shared<TextFontsController>(_controller, *_fontsSettings, TextFontsControllerSetup{resources});
  fonts->Initialize();
  // RateUsContext waits for this type, so it cannot start before the fonts are set up.
  Bind<TextFontsControllerBase>(fonts);
}

}  // namespace tessaly::shell
