/*
 * Routes each call by its address: web addresses go to the transport, content files to a task, and
 * anything else fails at once. All three ways report into an `HttpTransfer`, while the caller gets
 * an `HttpRequest` that watches it. `DeliverCompletions` later turns ended transfers into done
 * requests, raises their events and forgets them. The `Http` functions forward to the one
 * `HttpClient` of the system.
 */
#include <algorithm>
#include <vector>

#include "base/files.h"
#include "base/safe_path.h"
#include "base/strings.h"
#include "base/tasks.h"
#include "engine/device/device.h"
#include "engine/http/http_request.h"
#include "engine/http/http_transfer.h"
#include "engine/http/http_transport.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"

namespace tessaly::engine {
namespace {

bool IsWebAddress(std::string_view url) {
  const std::string lower = base::ToLowerAscii(url);
  // libcurl reads the address as a C string, so one with a NUL inside would be cut short there.
  return (lower.starts_with("http://") || lower.starts_with("https://")) && url.find('\0') == url.npos;
}

/// Only what ships with the application can be loaded this way, so an address from a server reaches no other file.
std::optional<base::Path> ContentFileAt(std::string_view url) {
  constexpr std::string_view kFileScheme = "file://";
  if (url.starts_with(kFileScheme)) url.remove_prefix(kFileScheme.size());
  // Appending "" ends the prefix with a separator. With the folder /app/content, the path
  // /app/content2/x then does not match.
  const std::string prefix = Device::ContentFolder() / "";
  return url.starts_with(prefix) ? base::SafePath(prefix, url.substr(prefix.size())) : std::nullopt;
}

void ServeFile(const base::Path& path, HttpTransfer& transfer) {
  const auto bytes = base::TryReadFile(path);
  // A missing file becomes an HTTP error, as from a server, and not a network error. No length is
  // declared, so the download progress stays at 0 until the end.
  transfer.BeginReply(bytes ? 200 : 404, {});
  if (bytes) transfer.Receive(*bytes);
  transfer.Finish();
}

}  // namespace

/// Keeps the requests in flight and brings their ends to the main thread.
class HttpClient {
 public:
  ~HttpClient() {
    // `Abort` makes each request done without raising `Completed`, so `ForgetDone` then clears all
    // handlers and empties the list.
    for (const auto& request : _inFlight) request->Abort();
    ForgetDone();
  }

  void SetTransport(std::shared_ptr<HttpTransport> transport) { _transport = std::move(transport); }

  // A request counts until its completion is delivered, even if its transfer has already ended.
  bool HasRequestsInFlight() const { return !std::ranges::all_of(_inFlight, &HttpRequest::IsDone); }

  std::shared_ptr<HttpRequest> Send(HttpCall call) {
    const auto transfer = std::make_shared<HttpTransfer>(std::move(call));
    // Read from the transfer, because `call` has been moved from.
    const std::string& url = transfer->Call().url;
    if (IsWebAddress(url)) {
      // Made at the first web request, so a transport set before that keeps the real one from
      // starting.
      if (!_transport) _transport = MakeCurlTransport();
      _transport->Start(transfer);
    } else if (const auto path = ContentFileAt(url)) {
      base::RunTask([path, transfer] { ServeFile(*path, *transfer); });
    } else {
      // The failed transfer still joins the list below, so the caller can subscribe before the
      // error is delivered.
      transfer->Fail("Unsupported address");
    }
    return _inFlight.emplace_back(std::make_shared<HttpRequest>(transfer));
  }

  void DeliverCompletions() {
    if (_inFlight.empty()) return;
    if (_transport) _transport->Poll();
    // A copy, because handlers send further requests.
    for (const auto& request : std::vector(_inFlight)) {
      // A request that an earlier handler has just aborted is already done, so `TryComplete`
      // returns false and its event is not raised. Requests sent by handlers are not in the copy
      // and wait for the next call.
      if (request->TryComplete()) RunLogged([&] { request->Completed.Raise(); });
    }
    ForgetDone();
  }

 private:
  void ForgetDone() {
    // A handler that holds its own request would otherwise keep it for ever.
    for (const auto& request : std::vector(_inFlight)) {
      if (request->IsDone()) request->Completed.Clear();
    }
    std::erase_if(_inFlight, [](const auto& request) { return request->IsDone(); });
  }

  std::shared_ptr<HttpTransport> _transport;
  std::vector<std::shared_ptr<HttpRequest>> _inFlight;
};

std::shared_ptr<HttpRequest> Http::Send(HttpCall call) {
  return System<HttpClient>().Send(std::move(call));
}

void Http::SetTransport(std::shared_ptr<HttpTransport> transport) {
  System<HttpClient>().SetTransport(std::move(transport));
}

bool Http::HasRequestsInFlight() {
  return System<HttpClient>().HasRequestsInFlight();
}

void Http::DeliverCompletions() {
  System<HttpClient>().DeliverCompletions();
}

}  // namespace tessaly::engine
