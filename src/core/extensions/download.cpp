/*
 * Sends a request and polls it from a coroutine on the host until it is done, then reports the
 * outcome to one listener.
 */
#include "core/extensions/download.h"

#include "base/guard.h"

namespace tessaly::core {

namespace {

// Bundles the callbacks so that the coroutine owns them while it waits, after Download has
// returned.
struct Listeners {
  std::function<void(float)> onProgress;
  std::function<void(const std::string&)> onError;
  std::function<void(const std::shared_ptr<engine::HttpRequest>&)> onComplete;
};

engine::Routine Fetch(engine::HttpCall call, Listeners listeners) {
  const std::shared_ptr<engine::HttpRequest> request = engine::Http::Send(std::move(call));
  while (!request->IsDone()) {
    // Reported before each wait, so the first call comes without a frame's delay. A request that
    // is done at once reports no progress, and the loop ends without a final report.
    base::Invoke(listeners.onProgress, request->DownloadProgress());
    co_await engine::NextFrame();
  }
  if (request->IsSuccess()) {
    base::Invoke(listeners.onComplete, request);
  } else {
    base::Invoke(listeners.onError, request->Error());
  }
}

}  // namespace

void Download(engine::Component& host, std::string url, int timeOut, std::function<void(float)> onProgress,
              std::function<void(const std::string&)> onError,
              std::function<void(const std::shared_ptr<engine::HttpRequest>&)> onComplete) {
  engine::HttpCall call;
  call.url = std::move(url);
  call.headers.Set("keep-alive", "timeout=5, max=1000");
  call.timeoutSeconds = timeOut;
  host.StartRoutine(Fetch(std::move(call), {std::move(onProgress), std::move(onError), std::move(onComplete)}));
}

}  // namespace tessaly::core
