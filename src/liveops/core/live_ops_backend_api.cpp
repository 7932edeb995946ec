/*
 * Talks to the live-ops backend for the event config and the CDN list and turns each answer it
 * handles into a result or a fallback record. Initialize supplies the provider, the JSON reader
 * and the time-outs and has to come before any request. RequestConfig and RequestCdn build their
 * headers and hand a handler to Send, which measures the time taken and keeps the ids of open
 * requests. Dispose, also run by the destructor, aborts whatever is still open. UrlBuilder stands
 * apart and only assembles query strings.
 */
#include "liveops/core/live_ops_backend_api.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/json/json_provider.h"
#include "core/utils/application_utils.h"
#include "engine/device/device.h"
#include "liveops/core/live_ops_time.h"
#include "net/http/web_request_provider.h"

namespace tessaly::liveops {

void CdnResponseUrls::Describe(base::Fields& fields) {
  fields.Optional("api", api);
}

void CdnResponse::Describe(base::Fields& fields) {
  fields.Optional("success", success);
  fields.Optional("content", content);
  fields.Optional("errors", errors);
}

// The base url must come without a query, because the first parameter kept always gets "?". From
// "u", adding a=1, an empty b and c=3 gives "u?a=1&c=3"; the skipped b does not touch the flag.
UrlBuilder& UrlBuilder::AddParameter(std::string_view key, std::string_view value) {
  if (key.empty() || value.empty()) return *this;
  _url += base::Format("{0}{1}={2}", _hasParameters ? "&" : "?", key, value);
  _hasParameters = true;
  return *this;
}

LiveOpsSubControllerBackendApi::~LiveOpsSubControllerBackendApi() {
  Dispose();
}

void LiveOpsSubControllerBackendApi::Initialize(std::function<std::int32_t()> appIdGet, std::int32_t timeoutConfig,
                                                std::int32_t timeoutContent,
                                                std::shared_ptr<net::IWebRequestProvider> provider,
                                                std::shared_ptr<core::IJsonProvider> jsonProvider) {
  _appIdGet = std::move(appIdGet);
  _timeoutConfig = timeoutConfig;
  _timeoutContent = timeoutContent;
  _provider = std::move(provider);
  _jsonProvider = std::move(jsonProvider);
}

bool LiveOpsSubControllerBackendApi::IsInternetConnection() const {
  return core::ApplicationUtils::IsInternetConnection();
}

// With the default content time-out the value reads "timeout=180, max=1000".
net::HeaderMap LiveOpsSubControllerBackendApi::ContentHeaders() const {
  return {{"keep-alive", base::Format("timeout={0}, max=1000", _timeoutContent)}};
}

// Shared path of both requests. Without a provider it returns at once and `onResponse` is not
// called, so callers hear nothing before Initialize.
void LiveOpsSubControllerBackendApi::Send(const std::string& url, net::HeaderMap headers,
                                          std::function<void(const net::WebRequestResponse&, int time1s)> onResponse) {
  if (!_provider) return;
  const base::DateTime sent = LiveOpsTimeManager::Now();
  // The provider may answer inside Get, before the handle is returned. The shared flag records
  // that, so that the id of a request already over is not stored below, where no later answer
  // would remove it.
  auto answered = std::make_shared<bool>(false);
  const auto handle = _provider->Get(
      url, _timeoutConfig, std::move(headers),
      [self = base::Ref(this), answered, sent, onResponse](const net::WebRequestResponse& response) {
        *answered = true;
        // The request can outlive this object. The handlers passed in capture a bare `this`, so
        // they may run only after this check.
        if (!self) return;
        // The id goes before the handler runs, and nothing of this object is used here after the
        // handler returns.
        if (response.WebRequest) std::erase(self->_requests, response.WebRequest->Id());
        onResponse(response, LiveOpsTimeManager::GetTime1s(sent));
      },
      std::nullopt, std::nullopt, true);
  if (handle && !*answered) _requests.push_back(handle->Id());
}

namespace {

std::shared_ptr<core::ServerFallbackData> ServerFailure(const std::string& url, const net::WebRequestResponse& response,
                                                        int time1s) {
  auto failure = std::make_shared<core::ServerFallbackData>();
  failure->Url = url;
  // A time-out on either side is reported as -1 whatever code came with it; otherwise the HTTP
  // code passes through, so a plain 500 stays 500.
  failure->ServerCode = static_cast<int>(response.ClientTimedOut || response.ServerTimedOut ? -1 : response.Code);
  failure->Message = response.Error;
  failure->Time1s = time1s;
  return failure;
}

// Must be called from inside a catch block: outside one, std::current_exception() is null and the
// record would carry no exception.
std::shared_ptr<core::IFallbackData> ExceptionFailure() {
  return std::make_shared<core::ExceptionFallbackData>(std::current_exception());
}

}  // namespace

void LiveOpsSubControllerBackendApi::RequestConfig(const std::string& url, const std::string& configHash,
                                                   const std::string& appVersion, ErrorResult onError,
                                                   ConfigResult onComplete) {
  net::HeaderMap headers = {
      {"x-zor-zaid", std::to_string(_appIdGet ? _appIdGet() : 0)},
      {"x-zor-version", appVersion},
      {"x-zor-module-version", std::string(kModuleVersion)},
      {"x-zor-screen-resolution",
       base::Format("{0}x{1}", engine::Device::ScreenWidth(), engine::Device::ScreenHeight())},
  };
  // Only a client without a tag announces itself; a stored tag is never sent.
  if (configHash.empty()) headers["etag"] = "new";
  Send(url, std::move(headers),
       [this, url, configHash, onError, onComplete](const net::WebRequestResponse& response, int time1s) {
         // Tested before Success, so an unchanged config is not taken for a failure. The caller
         // gets its own hash back and can store it as it would a new one.
         if (response.Code == 304) return onComplete(std::nullopt, configHash);
         if (!response.Success) return onError(ServerFailure(url, response, time1s));
         std::optional<LiveOpsConfig> config;
         try {
           config = _jsonProvider->FromJson<LiveOpsConfig>(response.GetText());
         } catch (const base::Error&) {
           return onError(ExceptionFailure());
         }
         if (!config) {
           try {
             // Thrown only to be caught at once, since ExceptionFailure needs an exception in
             // flight. An empty config thus reaches the caller in the same form as one that failed
             // to parse.
             throw base::FormatError("the config is empty");
           } catch (const base::Error&) {
             return onError(ExceptionFailure());
           }
         }
         onComplete(std::move(config), response.GetHeader("etag"));
       });
}

void LiveOpsSubControllerBackendApi::RequestCdn(const std::string& url, const std::string& previousHash,
                                                ErrorResult onError, CdnResult onComplete) {
  net::HeaderMap headers = {{"keep-alive", base::Format("timeout={0}, max=1000", _timeoutConfig)}};
  if (previousHash.empty()) headers["etag"] = "new";
  Send(url, std::move(headers),
       [this, url, previousHash, onError, onComplete](const net::WebRequestResponse& response, int time1s) {
         if (response.Code == 304) return onComplete(std::nullopt, previousHash);
         if (!response.Success) return onError(ServerFailure(url, response, time1s));
         std::optional<CdnResponse> answer;
         try {
           answer = _jsonProvider->FromJson<CdnResponse>(response.GetText());
         } catch (const base::Error&) {
           return onError(ExceptionFailure());
         }
         // The presence of the list decides, not the `success` field. An empty but present list
         // still counts as a result.
         if (answer && answer->content && answer->content->api) {
           return onComplete(std::move(answer->content->api), response.GetHeader("etag"));
         }
         // The request went through but brought no list, so the code is kWrongResponseData instead
         // of an HTTP one. Errors "a" and "b" become a message of two lines.
         auto failure = std::make_shared<core::ServerFallbackData>();
         failure->ServerCode = kWrongResponseData;
         failure->Message = answer && !answer->errors.empty() ? base::Join(answer->errors, "\n") : "result is null";
         failure->Time1s = time1s;
         onError(failure);
       });
}

void LiveOpsSubControllerBackendApi::Dispose() {
  if (_provider) {
    // Walks a copy, because an answer delivered during Abort erases its id from `_requests` and
    // would invalidate the loop.
    for (const std::int64_t id : std::vector(_requests)) _provider->Abort(id);
  }
  _requests.clear();
}

}  // namespace tessaly::liveops
