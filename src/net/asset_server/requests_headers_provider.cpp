/*
 * Reads each header value from the app controller, the device or the localization listener at the
 * moment it is asked for. Nothing is kept here, so a change in what those report reaches the next
 * headers that are built.
 */
#include "net/asset_server/requests_headers_provider.h"

#include "base/format.h"
#include "core/utils/localization_listener.h"
#include "engine/device/device.h"
#include "platform/app/app_controller.h"

namespace tessaly::net {

std::string DefaultRequestsHeadersProvider::ZAID() const {
  return _appController->Zaid();
}

std::string DefaultRequestsHeadersProvider::ZUID() const {
  return _appController->Zuid();
}

int DefaultRequestsHeadersProvider::RAM() const {
  return engine::Device::MemoryMegabytes();
}

std::string DefaultRequestsHeadersProvider::AppVersion() const {
  return engine::Device::Version();
}

std::string DefaultRequestsHeadersProvider::ScreenResolution() const {
  // Width comes first: 1080 by 2400 gives "1080x2400".
  return base::Format("{0}x{1}", engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
}

std::string DefaultRequestsHeadersProvider::Locale() const {
  return _localizationListener->GetLanguageCode();
}

}  // namespace tessaly::net
