#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/event.h"
#include "engine/http/http_call.h"

namespace tessaly::engine {

class HttpTransfer;
class HttpTransport;

/// A call that has been sent; see `Http::Send`. It becomes done at the start of a frame, never inside `Send`, and
/// stays readable afterwards. Dropping it does not abort it. Main thread only.
class HttpRequest {
 public:
  /// Raised once, unless the request is aborted.
  base::Event<> Completed;

  explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {}

  const HttpCall& Call() const;
  bool IsDone() const { return _isDone; }
  /// Makes it done at once, with a network error. Harmless when it is done already.
  void Abort();

  /// These rise while the request is under way. Progress goes from 0 to 1.
  std::uint64_t DownloadedBytes() const;
  float DownloadProgress() const;
  float UploadProgress() const;

  /// These are 0 or empty until it is done.
  int Status() const { return _reply.status; }
  const HttpHeaders& ReplyHeaders() const { return _reply.headers; }
  const base::Bytes& Body() const { return _reply.body; }
  base::Bytes TakeBody() { return std::move(_reply.body); }
  std::string Text() const { return std::string(base::AsText(_reply.body)); }

  bool IsNetworkError() const { return !_reply.networkError.empty(); }
  bool IsHttpError() const { return !IsNetworkError() && Status() >= 400; }
  bool IsSuccess() const { return _isDone && !IsNetworkError() && !IsHttpError(); }
  /// The network error, or a text such as "HTTP 404"; empty after a success.
  std::string Error() const;

 private:
  friend class HttpClient;

  /// Takes the reply if the transfer has just ended, and says whether it did.
  bool TryComplete();

  std::shared_ptr<HttpTransfer> _transfer;
  HttpReply _reply;
  bool _isDone = false;
};

namespace Http {

/// Never throws for a bad address: the request ends with a network error.
std::shared_ptr<HttpRequest> Send(HttpCall call);

/// Replaces the real network, before the first request.
void SetTransport(std::shared_ptr<HttpTransport> transport);
bool HasRequestsInFlight();

/// For the frame loop: completes the requests whose transfers have ended, in the order they were sent.
void DeliverCompletions();

}  // namespace Http
}  // namespace tessaly::engine
