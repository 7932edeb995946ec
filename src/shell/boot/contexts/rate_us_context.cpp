/*
 * Creates the rate-us controller from a default config, a UI adapter, services of the project
 * context and font settings. It initialises the controller and then binds both it and the inner
 * controller it exposes.
 */
#include "shell/boot/contexts/rate_us_context.h"

#include "core/data/data_provider.h"
#include "core/json/json_provider.h"
#include "net/asset_server/resources_provider.h"
#include "platform/config/config_controller.h"
#include "platform/utils/device_utils.h"
#include "presentation/fonts/text_fonts_controller_base.h"
#include "presentation/localization/culture_info_config.h"
#include "presentation/localization/language_detector.h"
#include "presentation/localization/localization_controller.h"
#include "prompts/rate_us/rate_us_controller.h"
#include "prompts/rate_us/texts/rate_us_fonts.h"
#include "shell/adapters/rate_us_ui_adapter.h"

namespace tessaly::shell {

using namespace presentation;

RateUsContext::RateUsContext() {
  // FromProjectContext below takes no arguments, so this list is what keeps it from running before
  // the services are there. TextFontsControllerBase is bound in a late callback of
  // LocalizationContext, which makes this context one of the later ones to start.
  DependsOn<core::IDataProvider, platform::IConfigController, core::IJsonProvider, platform::IZorUtils,
            net::ResourcesProvider, CultureInfoConfig, TextFontsControllerBase, LocalizationControllerBase,
            ILanguageDetector>();
}

void RateUsContext::Describe(base::Fields& fields) {
  fields.Required("rateUsDefaultConfig", _rateUsDefaultConfig);
  fields.Required("rateUsFontsSettings", _rateUsFontsSettings);
}

void RateUsContext::InitContainer() {
  const auto controller =
      std::make_shared<prompts::RateUsController>(_rateUsDefaultConfig->Config, std::make_shared<RateUsUIAdapter>(),
                                                  prompts::RateUsServices::FromProjectContext(), _rateUsFontsSettings);
  controller->Initialize();
  // Both bindings follow Initialize, so whoever waits for either type receives it after that step.
  Bind(controller);
  Bind(controller->Controller());
}

}  // namespace tessaly::shell
