#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/enum_names.h"
#include "base/object.h"
#include "base/ref.h"
#include "net/http/header_map.h"

namespace tessaly::platform {
class IZorAppController;
class IZorAbController;
}  // namespace tessaly::platform
namespace tessaly::net {
class ZNetwork;
}

namespace tessaly::events {

class EventsController;
class EventCoreSettingsNetworkScriptable;
class IEventsAdapterBannerType;

enum class PackageCallbackReason { Success = 0, NoInternet = 1, NoSpace = 2, BadFile = 3, Error = 4 };
TESSALY_ENUM_NAMES(PackageCallbackReason, Success, NoInternet, NoSpace, BadFile, Error)

/// (success, data, reason, error, url): on success the body and the status as text; on failure the queue's reason
/// name and the status as text.
using RequestCallback =
    std::function<void(bool success, std::shared_ptr<const base::Bytes> data, std::optional<std::string> reason,
                       std::optional<std::string> error, std::string url)>;
using MaterConfigRequestCallbackDelegate = RequestCallback;
using CdnRequestCallbackDelegate = RequestCallback;

/// The framework's requests to the events backend, through the shared request queue, turned into simple callbacks.
/// The master config is asked only while an enabled event type exists, with headers that name the types and the events
/// they hold; a new request aborts the one in flight. Package files are fetched by the package downloader.
class SubControllerNetwork final : public base::Object {
 public:
  static constexpr std::string_view kModuleVersion = "1.4.0";

  explicit SubControllerNetwork(EventsController& controller) : _controller(controller) {}

  void Initialize(std::shared_ptr<net::ZNetwork> network, base::Ref<EventCoreSettingsNetworkScriptable> settings,
                  std::shared_ptr<platform::IZorAppController> appController,
                  std::shared_ptr<platform::IZorAbController> abController,
                  std::shared_ptr<IEventsAdapterBannerType> bannerType);

  void RequestMasterConfig(MaterConfigRequestCallbackDelegate onConfigReceived);
  void RequestCdn(CdnRequestCallbackDelegate onCdnReceived);
  void Abort(std::uint64_t requestId);

  const base::Ref<EventCoreSettingsNetworkScriptable>& Settings() const { return _settings; }
  /// The headers of the next master-config request, in their order; none while no enabled type exists.
  std::optional<net::HeaderMap> MasterConfigHeaders() const;

 private:
  std::uint64_t Send(std::string url, net::HeaderMap headers, bool keepId, RequestCallback callback);

  EventsController& _controller;
  std::shared_ptr<net::ZNetwork> _network;
  base::Ref<EventCoreSettingsNetworkScriptable> _settings;
  std::shared_ptr<platform::IZorAppController> _appController;
  std::shared_ptr<platform::IZorAbController> _abController;
  std::shared_ptr<IEventsAdapterBannerType> _bannerType;
  std::uint64_t _masterConfigRequestId = 0;
};

}  // namespace tessaly::events
