#pragma once

#include <functional>
#include <map>

#include "core/json/json_provider.h"
#include "core/utils/helper_node.h"
#include "engine/device/device.h"
#include "net/asset_server/cache_controller.h"
#include "net/asset_server/requests_headers_provider.h"
#include "net/asset_server/zgas_server_link.h"
#include "net/http/engine_web_request_provider.h"

namespace tessaly::net::zgas {

/// Hosts every routine of the asset server's client.
class RequestHelper final : public engine::Component {};

struct InternetStateProvider {
  static bool HasInternet() { return engine::Device::IsOnline(); }
};

/// Whether a downloaded copy holds what its feature's screens read of it, so that it may be kept.
using KeepCheck = std::function<bool(const base::Bytes& content)>;

/// What the pieces of the asset server's client share.
struct Services {
  Services(base::Ref<ZGASServerLink> serverLink, std::shared_ptr<core::IJsonProvider> jsonProvider,
           std::shared_ptr<IRequestsHeadersProvider> requestsHeadersProvider)
      : Link(std::move(serverLink)), Json(std::move(jsonProvider)), Headers(std::move(requestsHeadersProvider)) {}

  /// A GET under the link's time-out and both of its watchdogs.
  IWebRequestProvider::Handle WatchedGet(std::string url, HeaderMap headers, WebRequestCallback callback,
                                         ReplyKind reply) const {
    return Web->Request({.Url = std::move(url),
                         .TimeOut = Link->GetTimeout(),
                         .Headers = std::move(headers),
                         .Callback = std::move(callback),
                         .FirstByteDownloadedTimeOutSeconds = Link->GetRequestStartedTimeOutSeconds(),
                         .DownloadedBytesChangedTimeoutSeconds = Link->GetRequestDoesntProgressTimeOutSeconds(),
                         .Reply = reply});
  }

  /// True for a resource with no check, or whose check the content passes.
  bool MayKeep(const std::string& resourceId, const base::Bytes& content) const {
    const auto check = KeepChecks.find(resourceId);
    return check == KeepChecks.end() || !check->second || check->second(content);
  }

  base::Ref<ZGASServerLink> Link;
  std::shared_ptr<core::IJsonProvider> Json;
  std::shared_ptr<IRequestsHeadersProvider> Headers;
  std::shared_ptr<CacheController> Cache = std::make_shared<CacheController>(Json);
  core::HelperNode<RequestHelper> Helper{"[ZGAS]RequestHelper"};
  std::shared_ptr<IWebRequestProvider> Web = std::make_shared<EngineWebRequestProvider>(&*Helper);
  std::map<std::string, KeepCheck, std::less<>> KeepChecks;
};

}  // namespace tessaly::net::zgas
