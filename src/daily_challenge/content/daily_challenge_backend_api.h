#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/object.h"
#include "daily_challenge/content/daily_challenge_content.h"
#include "daily_challenge/data/daily_records.h"
#include "engine/http/http_headers.h"
#include "net/packages/package_download.h"

namespace tessaly::core {
class IFallbackData;
class IJsonProvider;
}  // namespace tessaly::core
namespace tessaly::engine {
class HttpRequest;
struct HttpCall;
}  // namespace tessaly::engine
namespace tessaly::platform {
class IZorAbController;
class IZorAppController;
}  // namespace tessaly::platform

namespace tessaly::daily_challenge {

class DailyChallengeSettings;

/// Entries (none after a 304) and the reply's tag (none without the header).
using DailyChallengeConfigRequestResult =
    std::function<void(std::optional<std::vector<DailyChallengeContent>>, std::optional<std::string>)>;
/// Addresses (none after a 304) and the reply's tag.
using DailyChallengeCdnRequestResult =
    std::function<void(std::optional<std::vector<std::string>>, std::optional<std::string>)>;

/// The client of the content service: the catalogue of month packages, the CDN list, the service's month, and the
/// package files. It keeps nothing but the requests in flight; replies come on the main thread at a frame's start.
class DailyChallengeBackendApi : public base::Object {
 public:
  enum class ResponseCode { Success = 200, NotModified = 304, BadRequest = 400, WrongResponseData = 1001 };

  using ConfigRequestResult = DailyChallengeConfigRequestResult;
  using CdnRequestResult = DailyChallengeCdnRequestResult;
  using ErrorCallback = std::function<void(std::shared_ptr<core::IFallbackData>)>;
  using ServerTimeCallback = std::function<void(std::optional<ServerTime>)>;

  DailyChallengeBackendApi(std::shared_ptr<const DailyChallengeSettings> settings,
                           std::shared_ptr<core::IJsonProvider> jsonProvider,
                           std::shared_ptr<platform::IZorAppController> appController,
                           std::shared_ptr<platform::IZorAbController> abController, std::string moduleVersion);
  ~DailyChallengeBackendApi() override;

  /// The catalogue of the months `fromDate` to `toDate` (month keys). Exactly one callback runs.
  void RequestContent(const std::string& url, const std::string& configHash, const std::string& appVersion,
                      const std::string& fromDate, const std::string& toDate, ErrorCallback onError,
                      ConfigRequestResult onComplete);
  void RequestCdn(const std::string& url, const std::string& previousHash, const std::string& appVersion,
                  ErrorCallback onError, CdnRequestResult onComplete);
  /// A valid month, or none.
  void RequestServerTime(const std::string& url, const std::string& appVersion, ServerTimeCallback onComplete);
  /// One package file from a full address; the caller watches the request.
  std::shared_ptr<engine::HttpRequest> RequestResource(const std::string& url, const std::string& appVersion);
  /// A package file taken in memory from the first of `bases` that delivers it, asked as `RequestResource` asks.
  net::PackageDownloadOrder PackageOrder(std::vector<std::string> bases, std::string relativeUrl,
                                         const std::string& appVersion) const;

  /// The test each catalogue entry passes; each failure is reported.
  bool ValidateContent(const DailyChallengeContent* content) const;
  static bool VerifyServerTimeValid(const std::optional<ServerTime>& serverTime);
  /// Aborts every request in flight; the client stays usable.
  void Dispose();

  std::size_t RequestsInFlight() const { return _requests.size(); }

 private:
  std::shared_ptr<engine::HttpRequest> Send(engine::HttpCall call, std::function<void(engine::HttpRequest&)> onDone);
  std::optional<std::string> UserAgent(const std::string& appVersion) const;
  engine::HttpHeaders PackageHeaders(const std::string& appVersion) const;
  void Forget(const engine::HttpRequest& request);

  std::shared_ptr<const DailyChallengeSettings> _settings;
  std::shared_ptr<core::IJsonProvider> _jsonProvider;
  std::shared_ptr<platform::IZorAppController> _appController;
  std::shared_ptr<platform::IZorAbController> _abController;
  std::string _moduleVersion;
  std::vector<std::shared_ptr<engine::HttpRequest>> _requests;
};

}  // namespace tessaly::daily_challenge
