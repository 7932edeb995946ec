#include "events/framework/network/sub_controller_network.h"
#include "base/guard.h"

#include <cmath>

#include "base/strings.h"
#include "engine/device/device.h"
#include "events/framework/adapters/events_adapters.h"
#include "events/framework/events_controller.h"
#include "events/framework/settings/event_core_settings_network.h"
#include "events/framework/types/i_event_type_controller.h"
#include "events/processing/processor/sub_controller_events_processor.h"
#include "net/queue/z_network.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"

namespace tessaly::events {

void SubControllerNetwork::Initialize(std::shared_ptr<net::ZNetwork> network,
                                      base::Ref<EventCoreSettingsNetworkScriptable> settings,
                                      std::shared_ptr<platform::IZorAppController> appController,
                                      std::shared_ptr<platform::IZorAbController> abController,
                                      std::shared_ptr<IEventsAdapterBannerType> bannerType) {
  _network = std::move(network);
  _settings = std::move(settings);
  _appController = std::move(appController);
  _abController = std::move(abController);
  _bannerType = std::move(bannerType);
}

std::optional<net::HeaderMap> SubControllerNetwork::MasterConfigHeaders() const {
  std::vector<std::shared_ptr<IEventTypeController>> enabled;
  if (const auto& processor = _controller.EventsProcessor(); processor && processor->GetSubs()) {
    for (const auto& sub : *processor->GetSubs()) {
      if (sub && sub->IsEnabled()) enabled.push_back(sub);
    }
  }
  if (enabled.empty()) return std::nullopt;

  const std::string zaid = _appController ? _appController->Zaid() : "";
  const std::string version = engine::Device::Version();
  std::vector<std::string> cached;
  std::vector<std::string> submodules;
  for (const auto& sub : enabled) {
    for (const std::uint32_t id : sub->GetCachedEvents()) cached.push_back(std::to_string(id));
    submodules.push_back(sub->EventTypeName() + "=" + sub->Version());
  }

  net::HeaderMap headers;
  headers["user-agent"] = zaid + "/" + version;
  headers["X-Zor-ZAID"] = zaid;
  headers["X-Zor-Version"] = version;
  headers["X-Zor-Module-Version"] = std::string(kModuleVersion);
  headers["X-Zor-AB"] = _abController ? base::Join(_abController->ActualGroups(), ",") : "";
  if (!cached.empty()) headers["X-Zor-Cached"] = base::Join(cached, ",");
  if (const std::string bannerType = _bannerType ? _bannerType->GetBannerType() : ""; !bannerType.empty()) {
    headers["X-Zor-Banner-Type"] = bannerType;
  }
  headers["X-Zor-Submodule-Version"] = base::Join(submodules, ";");
  return headers;
}

void SubControllerNetwork::RequestMasterConfig(MaterConfigRequestCallbackDelegate onConfigReceived) {
  auto headers = MasterConfigHeaders();
  if (!headers || !_network || !_settings) return;
  if (_masterConfigRequestId != 0) {
    _network->Abort(std::exchange(_masterConfigRequestId, 0));
  }
  Send(_settings->ConfigUrl(), std::move(*headers), true, std::move(onConfigReceived));
}

void SubControllerNetwork::RequestCdn(CdnRequestCallbackDelegate onCdnReceived) {
  if (!_network || !_settings) return;
  Send(_settings->CdnUrl(), {}, false, std::move(onCdnReceived));
}

void SubControllerNetwork::Abort(std::uint64_t requestId) {
  if (_network) _network->Abort(requestId);
}

std::uint64_t SubControllerNetwork::Send(std::string url, net::HeaderMap headers, bool keepId,
                                         RequestCallback callback) {
  net::ZNetworkRequestModel model{
      .Url = url,
      .Priority = 0,
      .Headers = std::move(headers),
      .TimeOutSeconds = static_cast<float>(std::ceil(_settings->TimeoutConfig())),
      .InternetCheck = true,
      .DisposeDownloadHandlerAfterSuccess = false,
  };
  model.OnSuccess = base::Guard(this, [this, keepId, callback](const net::ZNetworkRequestSucceedResult& result) {
    std::shared_ptr<const base::Bytes> bytes;
    if (result.DownloadHandler) {
      bytes = std::make_shared<base::Bytes>(result.DownloadHandler->TakeData());
      result.DownloadHandler->Dispose();
    }
    if (keepId) _masterConfigRequestId = 0;
    callback(true, std::move(bytes), std::nullopt,
             keepId ? std::optional(std::to_string(result.ResponseCode)) : std::nullopt, result.Url);
  });
  model.OnFailed = base::Guard(this, [this, keepId, callback](const net::ZNetworkRequestFailedResult& result) {
    if (keepId) _masterConfigRequestId = 0;
    callback(false, nullptr, base::EnumName(result.Reason), std::to_string(result.ResponseCode), result.Url);
  });
  const std::uint64_t id = _network->Get(std::move(model));
  // A refusal for want of a network has called back already, inside `Get`.
  if (keepId && id != 0) _masterConfigRequestId = id;
  return id;
}

}  // namespace tessaly::events
