/*
 * Turns request parameters into engine HTTP calls and answers through their callbacks. `Request`
 * leaves the work to `Send`, which checks the headers, builds the call, sends it and stores a slot
 * with two routines: one waits for the transfer to end, the other watches for a download that does
 * not start or stalls. Whichever ends first calls `HandleRequestFinished`, which takes the slot
 * out of the map before it answers, so the other finds nothing left to answer. Aborting takes the
 * slot out in the same way, but without an answer.
 */
#include "net/http/engine_web_request_provider.h"

#include <algorithm>

#include "base/format.h"
#include "base/guard.h"
#include "core/utils/z_time.h"
#include "engine/http/http_request.h"
#include "engine/scene/time.h"
#include "net/http/header_validator.h"
#include "storage/crypto/gzip_utils.h"

namespace tessaly::net {
namespace {

using engine::HttpMethod;

// A type without a case here reaches the throw, which `Request` turns into a failed response.
HttpMethod MethodOf(RequestType type) {
  switch (type) {
    case RequestType::Get:
      return HttpMethod::Get;
    case RequestType::Post:
      return HttpMethod::Post;
    case RequestType::Put:
      return HttpMethod::Put;
    case RequestType::Delete:
      return HttpMethod::Delete;
    case RequestType::Head:
      return HttpMethod::Head;
  }
  throw base::ArgumentError(base::Format("Wrong Request Type: {0}", base::EnumName(type)));
}

/// Only this exact spelling counts: under any other, the caller gets the body as it came.
bool IsMarkedGzip(const engine::HttpHeaders& headers) {
  const engine::HttpHeaders::Header mark("Content-Encoding", "gzip");
  return std::ranges::find(headers, mark) != headers.end();
}

/// Empty for anything that is not gzip, or that unpacks to more than the request's bound.
base::Bytes Gunzip(base::ByteView bytes, std::uint64_t largest) {
  try {
    // Matters where `size_t` has 32 bits: there a bound of 2^32 + 1 would otherwise shrink to 1.
    const auto limit = static_cast<std::size_t>(std::min<std::uint64_t>(largest, SIZE_MAX));
    return storage::GZipUtils::DecompressFile(bytes, limit).value_or(base::Bytes());
  } catch (const base::FormatError&) {
    return {};
  }
}

}  // namespace

EngineWebRequestProvider::EngineWebRequestProvider(base::Ref<engine::Component> componentHelper,
                                                   bool useGzipCompression)
    : _componentHelper(std::move(componentHelper)), _useGzipCompression(useGzipCompression) {}

EngineWebRequestProvider::~EngineWebRequestProvider() {
  // Requests still under way end without their callbacks being called.
  EngineWebRequestProvider::AbortAll();
}

IWebRequestProvider::Handle EngineWebRequestProvider::Request(WebRequestParameters parameters) {
  WebRequestResponse failure;
  try {
    return Send(parameters);
  } catch (const std::exception& error) {
    failure.Error = error.what();
  }
  // Stands outside the `try`, so an exception from the callback itself goes to the caller and is
  // not taken for a failure to send.
  base::Invoke(parameters.Callback, failure);
  return std::nullopt;
}

// Takes the parameters by reference and moves the callback out only when it fills the slot, so
// that after an earlier throw `Request` still has a callback to answer with.
WebRequest EngineWebRequestProvider::Send(WebRequestParameters& parameters) {
  const auto headers = HeaderValidatorInternal::ValidateHeadersWithAnalytics(parameters.Headers, parameters.Url,
                                                                             parameters.AbortOnIncorrectHeader);
  if (!headers) throw base::ArgumentError("Incorrect Headers");
  if (!_componentHelper) throw base::NullReferenceError("Component helper is null");
  const std::int64_t id = NextRequestId();
  if (_webRequestsRoutines.contains(id)) throw base::InvalidOperationError("Web Request Ticks Limit");

  engine::HttpCall call{.method = MethodOf(parameters.Type), .url = parameters.Url};
  // A negative time-out is passed on as 0.
  call.timeoutSeconds = std::max(parameters.TimeOut, 0);
  call.maxBodyBytes = MaxReplyBytes(parameters.Reply);
  SetHeaders(call.headers, *headers);
  // The request's own choice beats the provider's default: `false` sends the body plain even where
  // the default is to compress. Without a body neither branch runs.
  if (parameters.Data && parameters.UseGzipCompression.value_or(_useGzipCompression)) {
    call.body = storage::GZipUtils::Compress(*parameters.Data);
    call.headers.Set("Content-Encoding", "gzip");
    call.headers.Set("Accept-Encoding", "gzip, deflate");
  } else if (parameters.Data) {
    call.body = std::move(*parameters.Data);
  }

  const auto request = engine::Http::Send(std::move(call));
  // Neither routine can end the request in its first step: a transfer is never done in the frame that sends it.
  _webRequestsRoutines[id] = {
      .Request = request,
      .Callback = std::move(parameters.Callback),
      .Routine = _componentHelper->StartRoutine(RequestRoutine(id, request)),
      .Watchdog =
          _componentHelper->StartRoutine(Watch(id, request, parameters.FirstByteDownloadedTimeOutSeconds.value_or(0),
                                               parameters.DownloadedBytesChangedTimeoutSeconds.value_or(0))),
  };
  return WebRequest(id, request);
}

// Ids only grow within one provider. After id 500, a clock that reads 480 or 500 gives 501, and
// one that reads 900 gives 900.
std::int64_t EngineWebRequestProvider::NextRequestId() {
  // The clock may stand still for a frame, or be set back.
  return _lastRequestId = std::max(_lastRequestId + 1, core::ZTime::Now().Ticks());
}

engine::Routine EngineWebRequestProvider::RequestRoutine(std::int64_t requestId,
                                                         std::shared_ptr<engine::HttpRequest> request) {
  while (!request->IsDone()) co_await engine::NextFrame();
  HandleRequestFinished(requestId, Ending::Completed);
}

// Runs two watches in turn, and a limit of 0 skips its watch. With only a stall limit, the second
// watch also covers the wait for the first byte, and then reports a client time-out instead of a
// server one.
engine::Routine EngineWebRequestProvider::Watch(std::int64_t requestId, std::shared_ptr<engine::HttpRequest> request,
                                                float firstByteLimit, float stallLimit) {
  for (float elapsed = 0; firstByteLimit > 0;) {
    elapsed += engine::Time::Delta();
    co_await engine::NextFrame();
    // Tested before the limit, so a byte that arrives in the frame in which the limit passes still
    // saves the request.
    if (request->IsDone() || request->DownloadedBytes() > 0) break;
    if (elapsed >= firstByteLimit) co_return HandleRequestFinished(requestId, Ending::ServerTimedOut);
  }
  // Compares byte counts over whole windows, so a stall shows up after one to two limits. With a
  // limit of 10 seconds and the last byte 1 second into a window, that window passes and the next
  // one fails, 19 seconds after the byte.
  while (stallLimit > 0 && !request->IsDone()) {
    const std::uint64_t received = request->DownloadedBytes();
    co_await engine::Seconds(stallLimit);
    // The transfer may have ended during the wait without new bytes; `RequestRoutine` answers it
    // then.
    if (!request->IsDone() && request->DownloadedBytes() == received) {
      co_return HandleRequestFinished(requestId, Ending::ClientTimedOut);
    }
  }
}

// Answers and aborts both take a slot out here, and a second call for the same id gets nothing.
std::optional<EngineWebRequestProvider::RequestSlot> EngineWebRequestProvider::TakeSlot(std::int64_t requestId) {
  auto entry = _webRequestsRoutines.extract(requestId);
  if (!entry) return std::nullopt;
  RequestSlot& slot = entry.mapped();
  slot.Routine.Stop();
  slot.Watchdog.Stop();
  // A completed request comes through here too, before `ReadResponse` reads its reply, so this
  // order relies on `Abort` leaving a finished transfer's reply in place.
  slot.Request->Abort();
  return std::move(slot);
}

void EngineWebRequestProvider::Abort(std::int64_t requestId) {
  TakeSlot(requestId);
}

// Starts again from the first entry each time, because `TakeSlot` removes the entry that an
// iterator would stand on.
void EngineWebRequestProvider::AbortAll() {
  while (!_webRequestsRoutines.empty()) TakeSlot(_webRequestsRoutines.begin()->first);
}

// The slot is a local by the time the callback runs, so the callback may send new requests or
// abort this id without disturbing the answer.
void EngineWebRequestProvider::HandleRequestFinished(std::int64_t requestId, Ending ending) {
  const std::optional<RequestSlot> slot = TakeSlot(requestId);
  if (!slot) return;
  WebRequestResponse response;
  switch (ending) {
    case Ending::Completed:
      response = ReadResponse(*slot->Request);
      break;
    case Ending::ClientTimedOut:
      response = {.ClientTimedOut = true, .Error = "Client connection timeout"};
      break;
    case Ending::ServerTimedOut:
      response = {.ServerTimedOut = true, .Error = "Server connection timeout"};
      break;
  }
  // Follows the switch because each case replaces the whole response.
  response.WebRequest = WebRequest(requestId, slot->Request);
  base::Invoke(slot->Callback, response);
}

WebRequestResponse EngineWebRequestProvider::ReadResponse(engine::HttpRequest& request) {
  // Braced initialisers run in the order written. A transfer that passed its own `timeoutSeconds`
  // arrives here as completed, and only its error tells that it timed out.
  return {
      .Success = request.IsSuccess(),
      .Headers = request.IsSuccess() ? ToHeaderMap(request.ReplyHeaders()) : HandleRequestError(request),
      .Bytes = HandleRequest(request),
      .ClientTimedOut = request.Error() == engine::kHttpTimeoutError,
      .Code = request.Status(),
      .Error = request.Error(),
  };
}

SharedBytes EngineWebRequestProvider::HandleRequest(engine::HttpRequest& request) {
  const HttpMethod method = request.Call().method;
  if (method == HttpMethod::Head || method == HttpMethod::Delete) return nullptr;
  base::Bytes body = request.TakeBody();
  if (IsMarkedGzip(request.ReplyHeaders())) {
    // The bound holds for the unpacked size too. When unpacking yields nothing, the body stays as
    // it came: with a bound of 4 MiB, a body that would unpack to 5 MiB is handed over still
    // packed.
    if (base::Bytes plain = Gunzip(body, request.Call().maxBodyBytes); !plain.empty()) body = std::move(plain);
  }
  return std::make_shared<const base::Bytes>(std::move(body));
}

HeaderMap EngineWebRequestProvider::HandleRequestError(const engine::HttpRequest& request) {
  HeaderMap headers = ToHeaderMap(request.ReplyHeaders());
  // Replaces a reply header of the same name, if the server sent one.
  headers[WebRequestResponse::kResponseCodeHeader] = std::to_string(request.Status());
  return headers;
}

void EngineWebRequestProvider::SetHeaders(engine::HttpHeaders& target, const HeaderMap& headers) {
  for (const auto& [name, value] : headers) target.Set(name, value);
}

}  // namespace tessaly::net
