/*
 * Sends the module's HTTP requests and turns the replies into parsed results or fallback records
 * for the callers' callbacks. The methods that call the server's API build a call and pass it to
 * Send, which holds the request in `_requests` until it completes and then runs the reply handler.
 * Those handlers capture this object, so Dispose detaches and aborts whatever is still running.
 * Package downloads go either through RequestResource, which returns the live request, or through
 * PackageOrder, which only describes the download.
 */
#include "daily_challenge/content/daily_challenge_backend_api.h"

#include <algorithm>

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/json/json_provider.h"
#include "core/utils/fallback_data.h"
#include "core/utils/z_time.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/data/daily_dates.h"
#include "engine/device/device.h"
#include "engine/http/http_request.h"
#include "net/http/reply_limits.h"
#include "net/packages/url_join.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"

namespace tessaly::daily_challenge {
namespace {

// For 30 seconds this gives "timeout=30, max=1000".
std::string KeepAlive(int seconds) {
  return base::Format("timeout={0}, max=1000", seconds);
}

/// The response code, or "timeout" when no reply came.
std::string AnalyticsError(const engine::HttpRequest& request) {
  if (request.IsSuccess()) return {};
  return request.Status() == 0 ? "timeout" : std::to_string(request.Status());
}

// `built` is the time taken before the call was sent, not the time of the failure.
std::shared_ptr<core::ServerFallbackData> ServerFailure(const engine::HttpRequest& request, base::DateTime built) {
  auto fallback = std::make_shared<core::ServerFallbackData>();
  fallback->Url = request.Call().url;
  fallback->Message = request.Error();
  fallback->ServerCode = request.Status();
  fallback->Time1s = DailyChallengeTimeManager::GetTime1s(built);
  return fallback;
}

std::string TypeNameOf(const std::exception& error) {
  return base::TypeName(typeid(error));
}

}  // namespace

DailyChallengeBackendApi::DailyChallengeBackendApi(std::shared_ptr<const DailyChallengeSettings> settings,
                                                   std::shared_ptr<core::IJsonProvider> jsonProvider,
                                                   std::shared_ptr<platform::IZorAppController> appController,
                                                   std::shared_ptr<platform::IZorAbController> abController,
                                                   std::string moduleVersion)
    : _settings(std::move(settings)),
      _jsonProvider(std::move(jsonProvider)),
      _appController(std::move(appController)),
      _abController(std::move(abController)),
      _moduleVersion(std::move(moduleVersion)) {}

DailyChallengeBackendApi::~DailyChallengeBackendApi() {
  Dispose();
}

// Gives no value when there is no app controller or when reading the id throws. Callers then leave
// the header out and still send the request.
std::optional<std::string> DailyChallengeBackendApi::UserAgent(const std::string& appVersion) const {
  try {
    if (!_appController) return std::nullopt;
    return _appController->Zaid() + "/" + appVersion;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Starts the call and shares ownership of the request with the caller. The list's own share lets
// callers ignore the returned pointer. `onDone` may be null, in which case completion only removes
// the request from the list.
std::shared_ptr<engine::HttpRequest> DailyChallengeBackendApi::Send(engine::HttpCall call,
                                                                    std::function<void(engine::HttpRequest&)> onDone) {
  std::shared_ptr<engine::HttpRequest> request = engine::Http::Send(std::move(call));
  _requests.push_back(request);
  // The handler is stored inside the request, so capturing the shared pointer there would make the
  // request own itself and never be freed.
  engine::HttpRequest* raw = request.get();
  request->Completed.Subscribe(this, [this, raw, onDone = std::move(onDone)] {
    // The handler may start the next request, so the list is cleaned first.
    const auto keep = std::ranges::find(_requests, raw, &std::shared_ptr<engine::HttpRequest>::get);
    // Forget may drop the last other owner. This copy keeps the request, and with it the running
    // handler, alive until `onDone` returns.
    std::shared_ptr<engine::HttpRequest> pinned = keep == _requests.end() ? nullptr : *keep;
    Forget(*raw);
    if (onDone) onDone(*raw);
  });
  return request;
}

// Matches by address; a request that is no longer listed changes nothing.
void DailyChallengeBackendApi::Forget(const engine::HttpRequest& request) {
  std::erase_if(_requests, [&](const auto& candidate) { return candidate.get() == &request; });
}

// Asks for the catalogue between two dates. `onComplete` gets no entries and the old hash when the
// server answers that nothing changed, and otherwise the valid entries with the reply's tag.
// Failed requests and unreadable replies go to `onError`. Either callback may be null.
void DailyChallengeBackendApi::RequestContent(const std::string& url, const std::string& configHash,
                                              const std::string& appVersion, const std::string& fromDate,
                                              const std::string& toDate, ErrorCallback onError,
                                              ConfigRequestResult onComplete) {
  const std::string zuid = _appController ? _appController->Zuid() : std::string();
  const base::DateTime built = core::ZTime::Now();
  engine::HttpCall call{.url = net::JoinUrl(url, "api/v1/dc-content"),
                        .maxBodyBytes = net::MaxReplyBytes(net::ReplyKind::Config)};
  call.timeoutSeconds = _settings->RequestTimeoutContent();
  call.headers.Set("x-zor-from", fromDate);
  call.headers.Set("x-zor-to", toDate);
  call.headers.Set("x-zor-status", "published");
  call.headers.Set("x-zor-platform", "android");
  call.headers.Set("x-zor-ram", std::to_string(engine::Device::MemoryMegabytes()));
  try {
    if (_abController) call.headers.Set("x-zor-ab", base::Join(_abController->ActualGroups(), ","));
  } catch (const std::exception&) {
    // Only this header is lost.
  }
  if (auto agent = UserAgent(appVersion)) call.headers.Set("user-agent", *agent);
  call.headers.Set("x-zor-zaid", std::to_string(_settings->AppId()));
  call.headers.Set("x-zor-zuid", zuid);
  call.headers.Set("x-zor-app-version", appVersion);
  call.headers.Set("x-zor-module-version", _moduleVersion);
  call.headers.Set("x-zor-screen-resolution",
                   base::Format("{0}x{1}", engine::Device::ScreenWidth(), engine::Device::ScreenHeight()));
  // Without a hash there is nothing to compare with, so the request is unconditional and asks for
  // the full catalogue.
  if (!configHash.empty()) call.headers.Set("If-None-Match", configHash);

  Send(std::move(call), [this, built, configHash, fromDate, toDate, onError = std::move(onError),
                         onComplete = std::move(onComplete)](engine::HttpRequest& request) {
    const bool success = request.IsSuccess();
    // Sent before the outcomes part, so that a reply of any kind is counted. It reports the
    // transfer only: a body that later fails to parse has still been logged as a success here.
    DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(fromDate, toDate, success, AnalyticsError(request));
    // Must come before the parsing, since a 304 reply has no body to read.
    if (success && request.Status() == static_cast<int>(ResponseCode::NotModified)) {
      if (onComplete) onComplete(std::nullopt, configHash);
      return;
    }
    if (!success) {
      if (onError) onError(ServerFailure(request, built));
      return;
    }
    std::vector<DailyChallengeContent> entries;
    try {
      auto read = _jsonProvider->FromJson<std::vector<DailyChallengeContent>>(request.Text());
      // Thrown inside the try block so that a null catalogue is reported in the same way as
      // malformed JSON.
      if (!read) throw base::FormatError("The catalogue is empty");
      for (auto& entry : *read) {
        // A bad entry is dropped alone and the others stay. If none is valid, the caller gets an
        // empty list, which differs from the missing list that means "not changed".
        if (ValidateContent(&entry)) entries.push_back(std::move(entry));
      }
    } catch (const std::exception& error) {
      DailyChallengeAnalytics::DailyChallengeError(ErrorCode::CantParseContent,
                                                   TypeNameOf(error) + "::" + request.Text(), ErrorType::dc_content);
      if (onError) onError(std::make_shared<core::ExceptionFallbackData>(std::current_exception()));
      return;
    }
    // Called outside the try block, so an exception from the caller's code is not logged as a
    // parse error. The tag, if passed back as `configHash`, becomes the next If-None-Match.
    if (onComplete) onComplete(std::move(entries), request.ReplyHeaders().Find("x-zor-etag"));
  });
}

// Asks for the list of CDNs, with the same "not changed" answer as RequestContent: no list and the
// previous hash. A reply that parses but holds no list counts as an error.
void DailyChallengeBackendApi::RequestCdn(const std::string& url, const std::string& previousHash,
                                          const std::string& appVersion, ErrorCallback onError,
                                          CdnRequestResult onComplete) {
  const base::DateTime built = core::ZTime::Now();
  engine::HttpCall call{.url = net::JoinUrl(url, "api/v1/coord"),
                        .maxBodyBytes = net::MaxReplyBytes(net::ReplyKind::Config)};
  call.timeoutSeconds = _settings->RequestTimeoutConfigs();
  if (!previousHash.empty()) call.headers.Set("If-None-Match", previousHash);
  call.headers.Set("keep-alive", KeepAlive(_settings->RequestTimeoutConfigs()));
  if (auto agent = UserAgent(appVersion)) call.headers.Set("user-agent", *agent);

  Send(std::move(call), [this, built, previousHash, onError = std::move(onError),
                         onComplete = std::move(onComplete)](engine::HttpRequest& request) {
    if (request.IsSuccess() && request.Status() == static_cast<int>(ResponseCode::NotModified)) {
      if (onComplete) onComplete(std::nullopt, previousHash);
      return;
    }
    if (!request.IsSuccess()) {
      if (onError) onError(ServerFailure(request, built));
      return;
    }
    std::optional<CdnResponse> reply;
    try {
      reply = _jsonProvider->FromJson<CdnResponse>(request.Text());
    } catch (const std::exception& error) {
      DailyChallengeAnalytics::DailyChallengeError(ErrorCode::CantParseCdn, TypeNameOf(error) + "::" + request.Text(),
                                                   ErrorType::dc_content);
      if (onError) onError(std::make_shared<core::ExceptionFallbackData>(std::current_exception()));
      return;
    }
    // Each level can be missing on its own, so all are tested before the list is moved out.
    if (reply && reply->content && reply->content->cdn) {
      if (onComplete) onComplete(std::move(*reply->content->cdn), request.ReplyHeaders().Find("x-zor-etag"));
      return;
    }
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::EmptyCdnList, request.Text(), ErrorType::dc_content);
    auto fallback = std::make_shared<core::ServerFallbackData>();
    // The HTTP call itself succeeded, so its status would not show the failure; this code marks
    // the content as the cause.
    fallback->ServerCode = static_cast<int>(ResponseCode::WrongResponseData);
    fallback->Time1s = DailyChallengeTimeManager::GetTime1s(built);
    // The server's own errors are preferred, one to a line: "a" and "b" give "a", a line break and
    // "b". The fixed text covers a missing reply and a missing or empty error list.
    fallback->Message =
        reply && reply->errors && !reply->errors->empty() ? base::Join(*reply->errors, "\n") : "result is null";
    if (onError) onError(fallback);
  });
}

// Has no error callback: a failed request, an empty body, unreadable JSON and an invalid time all
// reach `onComplete` as no value.
void DailyChallengeBackendApi::RequestServerTime(const std::string& url, const std::string& appVersion,
                                                 ServerTimeCallback onComplete) {
  engine::HttpCall call{.url = net::JoinUrl(url, "api/v1/current-date"),
                        .maxBodyBytes = net::MaxReplyBytes(net::ReplyKind::Config)};
  call.timeoutSeconds = _settings->RequestServerTimeTimeout();
  if (auto agent = UserAgent(appVersion)) call.headers.Set("user-agent", *agent);
  Send(std::move(call), [this, onComplete = std::move(onComplete)](engine::HttpRequest& request) {
    std::optional<ServerTime> result;
    if (request.IsSuccess() && !request.Body().empty()) {
      try {
        result = _jsonProvider->FromJson<ServerTime>(request.Text());
        if (!VerifyServerTimeValid(result)) result.reset();
      } catch (const std::exception& error) {
        DailyChallengeAnalytics::DailyChallengeError(ErrorCode::CantParseServerTime,
                                                     request.Text() + "::" + TypeNameOf(error), ErrorType::dc_content);
        // Needed if the validity check throws after `result` was filled; a throw from the parser
        // leaves it empty anyway.
        result.reset();
      }
    }
    if (onComplete) onComplete(result);
  });
}

// Uses the address as given, without joining a path to it. No handler is passed, so the caller
// must watch the returned request itself. It is still listed until it completes, and Dispose
// aborts it like the others.
std::shared_ptr<engine::HttpRequest> DailyChallengeBackendApi::RequestResource(const std::string& url,
                                                                               const std::string& appVersion) {
  // Taken in memory, and the catalogue declares no size.
  engine::HttpCall call{.url = url, .maxBodyBytes = net::MaxReplyBytes(net::ReplyKind::MonthPackage)};
  call.timeoutSeconds = _settings->RequestTimeoutContent();
  call.headers = PackageHeaders(appVersion);
  return Send(std::move(call), nullptr);
}

// Sends nothing and lists nothing in `_requests`, so Dispose has no hold on a download made from
// this order. Size limit, headers and timeout match those of RequestResource.
net::PackageDownloadOrder DailyChallengeBackendApi::PackageOrder(std::vector<std::string> bases,
                                                                 std::string relativeUrl,
                                                                 const std::string& appVersion) const {
  return {.bases = std::move(bases),
          .relativeUrl = std::move(relativeUrl),
          .delivery = net::PackageDelivery::Memory,
          .sizeLimit = net::ReplyKind::MonthPackage,
          .headers = PackageHeaders(appVersion),
          .timeoutSeconds = static_cast<double>(_settings->RequestTimeoutContent())};
}

engine::HttpHeaders DailyChallengeBackendApi::PackageHeaders(const std::string& appVersion) const {
  engine::HttpHeaders headers;
  headers.Set("keep-alive", KeepAlive(_settings->RequestTimeoutContent()));
  if (auto agent = UserAgent(appVersion)) headers.Set("user-agent", *agent);
  return headers;
}

// Checks one catalogue entry and reports what it finds wrong to analytics. The date must read
// month_year: "03_2024" passes, while "2024_03" is refused because 2024 is no month.
bool DailyChallengeBackendApi::ValidateContent(const DailyChallengeContent* content) const {
  if (!content) return false;
  const auto invalid = [](const std::string& context) {
    DailyChallengeAnalytics::DailyChallengeError(ErrorCode::ContentIsNotValid, context, ErrorType::dc_content);
    return false;
  };
  const auto parts = base::Split(content->date, '_');
  // The count is checked first because both parts are indexed below.
  if (content->date.empty() || parts.size() != 2) return invalid("date=" + content->date);
  const auto month = base::ParseUInt(parts[0]);
  // This limit only affects the reported context, since the next check refuses such months too:
  // 300 is logged as "dateParts[0]=300", 13 as "month=13". The year is handled alike, with 70000
  // logged as "dateParts[1]=70000" and 12000 as "year=12000".
  if (!month || *month > 255) return invalid("dateParts[0]=" + parts[0]);
  if (*month < 1 || *month > 12) return invalid("month=" + std::to_string(*month));
  const auto year = base::ParseUInt(parts[1]);
  if (!year || *year > 65535) return invalid("dateParts[1]=" + parts[1]);
  if (*year > 9999) return invalid("year=" + std::to_string(*year));
  if (content->award_id == 0) invalid("award_id=0");
  if (content->updated_at.empty()) return invalid("updated_at=" + content->updated_at);
  // With local packages an entry needs no download path, so an empty `dc_path` is accepted.
  if (_settings->UseLocalZvr() || !content->dc_path.empty()) return true;
  return invalid("dc_path=" + content->dc_path);
}

bool DailyChallengeBackendApi::VerifyServerTimeValid(const std::optional<ServerTime>& serverTime) {
  return serverTime && serverTime->IsValid();
}

void DailyChallengeBackendApi::Dispose() {
  // The list is taken out first, so nothing that runs during an abort can change the vector being
  // walked. A second call, such as the destructor's after an explicit one, finds it empty and does
  // nothing.
  auto requests = std::move(_requests);
  _requests.clear();
  for (const auto& request : requests) {
    // Cleared before the abort, so that a completion raised by it cannot reach handlers that use
    // this object while it is being destroyed.
    request->Completed.Clear();
    request->Abort();
  }
}

}  // namespace tessaly::daily_challenge
