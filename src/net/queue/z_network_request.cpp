/*
 * Carries one HTTP request through its attempts to a success or failure callback. Send builds the
 * call, takes a body target and goes to InFlight; Update charges the time budget and, once the
 * transfer is done, either ends the request or sets it back to Waiting, from where its owner must
 * call Send again. The state becomes Ended before a callback runs, so an abort from inside that
 * callback finds nothing left to cancel.
 */
#include "net/queue/z_network_request.h"

#include <cmath>

#include "base/guard.h"
#include "engine/http/http_request.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "net/http/keep_alive.h"

namespace tessaly::net {
namespace {

using Reason = ZNetworkRequestFailedReason;

// Counted after the first attempt, so a request is sent six times at most.
constexpr int kRetryAttempts = 5;

bool IsResponseCodeWithoutRetries(int code) {
  return code == 400 || code == 422;
}

void AssignBody(engine::HttpCall& call, const base::Bytes& data) {
  call.body = data;
  if (!data.empty() || call.method != engine::HttpMethod::Post) return;
  // Some servers refuse a POST without a body.
  call.body = base::ToBytes("POST");
  call.headers.Set("Content-Type", "application/x-www-form-urlencoded");
}

void AssignHeaders(engine::HttpHeaders& target, const HeaderMap& headers) {
  for (const auto& header : headers) {
    if (!header.first.empty()) engine::RunLogged([&] { target.Set(header.first, header.second); });
  }
}

void AssignKeepAliveHeaders(engine::HttpHeaders& headers) {
  const std::string connection = headers.Find(kRequestHeaderConnection).value_or("");
  // A caller's different Connection value is kept, and then no Keep-Alive header is added either.
  if (!connection.empty() && connection != kRequestHeaderConnectionValue) return;
  headers.Set(kRequestHeaderConnection, kRequestHeaderConnectionValue);
  headers.Set(kRequestHeaderKeepAlive, kRequestHeaderKeepAliveValue);
}

}  // namespace

void ZNetworkRequest::Send() {
  // The transfer's own limit is rounded up to whole seconds, 2.5 to 3, and a negative one becomes
  // 0; the exact budget is kept in _timeOutSecondsLast.
  engine::HttpCall call{.url = _model.Url,
                        .timeoutSeconds = std::max(std::ceil(_model.TimeOutSeconds), 0.0f),
                        .maxBodyBytes = MaxReplyBytes(_model.Reply)};
  if (_type == ZNetworkRequestType::Post) call.method = engine::HttpMethod::Post;
  AssignBody(call, _model.Data);
  AssignHeaders(call.headers, _model.Headers);
  AssignKeepAliveHeaders(call.headers);
  // Each attempt needs a new target, because FinishAttempt disposes of the one whose attempt
  // failed.
  _downloadHandler =
      _model.DownloadHandlerProvider ? _model.DownloadHandlerProvider() : std::make_shared<DownloadHandler>();
  if (_downloadHandler) call.downloadPath = _downloadHandler->FilePath();

  _engineRequest = engine::Http::Send(std::move(call));
  _state = State::InFlight;
  _lastAttemptSeconds = 0;
  // Set on the first attempt alone, so that retries spend what is left: of 10 seconds, a first
  // attempt of 4 leaves 6 for the second.
  if (++_attemptNumber == 1 && _model.TimeOutSeconds > 0) _timeOutSecondsLast = _model.TimeOutSeconds;
}

void ZNetworkRequest::Update() {
  // The budget stands still while a request waits for its first or second attempt.
  if (_state == State::Ended || (_state == State::Waiting && _attemptNumber < 2)) return;
  TickRequest();
  // Looked at before the budget, so a reply that is complete in the frame when time runs out still
  // succeeds.
  if (_state == State::InFlight && _engineRequest->IsDone()) return FinishAttempt();
  if (TimedOut()) Fail(Reason::TimeOut);
}

void ZNetworkRequest::TickRequest() {
  if (_timeOutSecondsLast) *_timeOutSecondsLast -= engine::Time::Delta();
  _lastAttemptSeconds += engine::Time::Delta();
}

void ZNetworkRequest::FinishAttempt() {
  // Taken out of the member first, so that the Abort inside Fail has no finished transfer to
  // cancel.
  const auto attempt = std::exchange(_engineRequest, nullptr);
  if (!_downloadHandler || _downloadHandler->IsDisposed()) return Fail(Reason::DownloadHandlerDisposed);
  if (attempt->IsSuccess()) return Succeed(*attempt);

  _downloadHandler->Dispose();
  // Stands before the time check, so a 400 is reported as a response code even when the budget is
  // spent.
  if (IsResponseCodeWithoutRetries(attempt->Status())) return Fail(Reason::ResponseCode, attempt->Status());
  if (TimedOut()) return Fail(Reason::TimeOut);
  // After attempt 5 another follows, since 5 > 5 is false; a failed attempt 6 ends the request.
  if (_attemptNumber > kRetryAttempts) return Fail(Reason::MaxRetryAttemptsAchieved);
  _state = State::Waiting;
}

void ZNetworkRequest::Succeed(engine::HttpRequest& attempt) {
  _state = State::Ended;
  _downloadHandler->SetData(attempt.TakeBody());
  const ZNetworkRequestSucceedResult result{.Url = _model.Url,
                                            .ResponseHeaders = ToHeaderMap(attempt.ReplyHeaders()),
                                            .ResponseCode = attempt.Status(),
                                            .RetriesDone = _attemptNumber - 1,
                                            .LastAttemptSeconds = _lastAttemptSeconds,
                                            .DownloadHandler = _downloadHandler};
  engine::RunLogged([&] { base::Invoke(_model.OnSuccess, result); });
  // The handler is shared, so a callback that keeps the pointer finds the body gone afterwards
  // unless it took the data or this flag is off.
  if (_model.DisposeDownloadHandlerAfterSuccess) _downloadHandler->Dispose();
}

void ZNetworkRequest::Abort() {
  // Runs no callback, and a second call finds no transfer left to abort.
  _state = State::Ended;
  if (const auto attempt = std::exchange(_engineRequest, nullptr)) attempt->Abort();
}

void ZNetworkRequest::Fail(ZNetworkRequestFailedReason reason, std::int64_t responseCode) {
  // Also works for a request that was never sent, as when the queue refuses one for want of a
  // network.
  Abort();
  const ZNetworkRequestFailedResult result{.Reason = reason, .ResponseCode = responseCode, .Url = _model.Url};
  engine::RunLogged([&] { base::Invoke(_model.OnFailed, result); });
}

}  // namespace tessaly::net
