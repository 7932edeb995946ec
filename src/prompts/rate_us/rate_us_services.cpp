/*
 * Fills a RateUsServices by looking up each service in the project context, so that the rest of
 * the module can take its dependencies from one struct. The full headers are included here because
 * the struct's own header only forward-declares the types.
 */
#include "prompts/rate_us/rate_us_services.h"

#include "core/data/data_provider.h"
#include "core/di/project_context.h"
#include "core/json/json_provider.h"
#include "net/asset_server/resources_provider.h"
#include "platform/config/config_controller.h"
#include "platform/utils/device_utils.h"
#include "presentation/fonts/text_fonts_controller_base.h"
#include "presentation/localization/culture_info_config.h"
#include "presentation/localization/language_detector.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::prompts {

RateUsServices RateUsServices::FromProjectContext() {
  using core::ProjectContext;
  // Designated initialisers must follow the order of the struct's fields. A field left out would
  // compile and stay empty, so a new service needs a line here too. The lookups run once per call,
  // and a struct already handed out is not refreshed.
  return {
      .DataProvider = ProjectContext::GetInstance<core::IDataProvider>(),
      .JsonProvider = ProjectContext::GetInstance<core::IJsonProvider>(),
      .ConfigController = ProjectContext::GetInstance<platform::IConfigController>(),
      .ZorUtils = ProjectContext::GetInstance<platform::IZorUtils>(),
      .ResourcesProvider = ProjectContext::GetInstance<net::ResourcesProvider>(),
      .LanguageDetector = ProjectContext::GetInstance<presentation::ILanguageDetector>(),
      .ProjectLocalizationController = ProjectContext::GetInstance<presentation::LocalizationControllerBase>(),
      .ProjectFontsController = ProjectContext::GetInstance<presentation::TextFontsControllerBase>(),
      .CultureInfoConfig = ProjectContext::GetInstance<presentation::CultureInfoConfig>(),
  };
}

}  // namespace tessaly::prompts
