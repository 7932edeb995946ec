#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/object.h"
#include "core/utils/fallback_data.h"
#include "liveops/core/live_ops_sub_controller_base.h"
#include "liveops/model/live_ops_config.h"
#include "net/http/header_map.h"

namespace tessaly::core {
class IJsonProvider;
}
namespace tessaly::net {
class IWebRequestProvider;
struct WebRequestResponse;
}  // namespace tessaly::net

namespace tessaly::liveops {

/// The live-ops backend's list of CDN bases.
struct CdnResponseUrls {
  std::optional<std::vector<std::string>> api;
  void Describe(base::Fields& fields);
};
struct CdnResponse {
  bool success = false;
  std::optional<CdnResponseUrls> content;
  std::vector<std::string> errors;
  void Describe(base::Fields& fields);
};

/// The module's client of the live-ops backend: the event config with its entity tag and the CDN list. Every answer
/// becomes a result or a fallback record; nothing is retried here.
class LiveOpsSubControllerBackendApi final : public base::Object, public LiveOpsSubControllerBase {
 public:
  static constexpr std::string_view kModuleVersion = "3.0.5";
  static constexpr int kWrongResponseData = 1001;

  /// A config of null means 304: keep the cached one.
  using LiveOpsConfigRequestResult = std::function<void(std::optional<LiveOpsConfig> config, std::string hash)>;
  using LiveOpsCdnRequestResult = std::function<void(std::optional<std::vector<std::string>> urls, std::string hash)>;
  using ConfigResult = LiveOpsConfigRequestResult;
  using CdnResult = LiveOpsCdnRequestResult;
  using ErrorResult = core::FallbackDelegate;

  explicit LiveOpsSubControllerBackendApi(LiveOpsController* controller) : LiveOpsSubControllerBase(controller) {}
  ~LiveOpsSubControllerBackendApi() override;

  void Initialize(std::function<std::int32_t()> appIdGet, std::int32_t timeoutConfig, std::int32_t timeoutContent,
                  std::shared_ptr<net::IWebRequestProvider> provider,
                  std::shared_ptr<core::IJsonProvider> jsonProvider);
  bool IsInternetConnection() const;
  /// `url` carries its query already.
  void RequestConfig(const std::string& url, const std::string& configHash, const std::string& appVersion,
                     ErrorResult onError, ConfigResult onComplete);
  void RequestCdn(const std::string& url, const std::string& previousHash, ErrorResult onError, CdnResult onComplete);
  /// The headers and time-out of a pack request.
  net::HeaderMap ContentHeaders() const;
  std::int32_t TimeoutContent() const { return _timeoutContent; }
  void Dispose();

 private:
  void Send(const std::string& url, net::HeaderMap headers,
            std::function<void(const net::WebRequestResponse&, int time1s)> onResponse);

  std::shared_ptr<core::IJsonProvider> _jsonProvider;
  std::shared_ptr<net::IWebRequestProvider> _provider;
  std::function<std::int32_t()> _appIdGet;
  std::int32_t _timeoutConfig = 20;
  std::int32_t _timeoutContent = 180;
  std::vector<std::int64_t> _requests;
};

/// Builds a query: "?" before the first parameter, "&" before the others, nothing escaped; empty keys or values are
/// left out.
class UrlBuilder {
 public:
  explicit UrlBuilder(std::string url) : _url(std::move(url)) {}
  UrlBuilder& AddParameter(std::string_view key, std::string_view value);
  const std::string& Url() const { return _url; }

 private:
  std::string _url;
  bool _hasParameters = false;
};

}  // namespace tessaly::liveops
