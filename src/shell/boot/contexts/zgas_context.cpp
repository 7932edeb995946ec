/*
 * Points the server link at the production address and builds the resources provider on it, with
 * request headers drawn from the app controller and the language listener. Binding the provider
 * also lets LocalizationContext go on to its fonts.
 */
#include "shell/boot/contexts/zgas_context.h"

#include "core/di/project_context.h"
#include "core/json/json_provider.h"
#include "core/utils/localization_listener.h"
#include "net/asset_server/requests_headers_provider.h"
#include "net/asset_server/resources_provider.h"
#include "net/asset_server/zgas_server_link.h"
#include "platform/app/app_controller.h"
#include "platform/config/config_controller.h"

namespace tessaly::shell {

using core::ProjectContext;

ZgasContext::ZgasContext() {
  // The listener is bound by LocalizationContext, so this context starts only after the
  // localization controller has been initialised.
  DependsOn<platform::IConfigController, core::IJsonProvider, core::ILocalizationListener,
            platform::IZorAppController>();
}

void ZgasContext::Describe(base::Fields& fields) {
  fields.Required("zgasServerLink", _zgasServerLink);
  fields.Required("zgasProdUrl", _zgasProdUrl);
  fields.Optional("zgasDevUrl", _zgasDevUrl);
}

void ZgasContext::InitContainer() {
  // The address is set before the link is handed to the provider, so the provider never starts out
  // with a link that lacks it.
  _zgasServerLink->SetLink(_zgasProdUrl);
  const auto headers =
      std::make_shared<net::DefaultRequestsHeadersProvider>(ProjectContext::GetInstance<platform::IZorAppController>(),
                                                            ProjectContext::GetInstance<core::ILocalizationListener>());
  Bind(std::make_shared<net::ResourcesProvider>(ProjectContext::GetInstance<platform::IConfigController>(),
                                                _zgasServerLink, ProjectContext::GetInstance<core::IJsonProvider>(),
                                                headers));
}

}  // namespace tessaly::shell
