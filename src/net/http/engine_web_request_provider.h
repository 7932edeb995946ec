#pragma once

#include <map>

#include "engine/scene/component.h"
#include "net/http/web_request_provider.h"

namespace tessaly::net {

/// Sends requests through the engine's HTTP client. It checks their headers, can gzip their bodies, and watches their
/// downloads. Main thread only.
class EngineWebRequestProvider : public base::Object, public IWebRequestProvider {
 public:
  /// The requests' routines run on `componentHelper`.
  explicit EngineWebRequestProvider(base::Ref<engine::Component> componentHelper, bool useGzipCompression = false);
  ~EngineWebRequestProvider() override;

  Handle Request(WebRequestParameters parameters) override;
  void Abort(std::int64_t requestId) override;
  void AbortAll() override;

 protected:
  /// Takes the body out of a finished request.
  virtual SharedBytes HandleRequest(engine::HttpRequest& request);
  /// The headers that the caller gets for a failed request.
  virtual HeaderMap HandleRequestError(const engine::HttpRequest& request);
  virtual void SetHeaders(engine::HttpHeaders& target, const HeaderMap& headers);

 private:
  enum class Ending { Completed, ClientTimedOut, ServerTimedOut };

  /// A request that has not been answered yet.
  struct RequestSlot {
    std::shared_ptr<engine::HttpRequest> Request;
    WebRequestCallback Callback;
    engine::RoutineHandle Routine;
    engine::RoutineHandle Watchdog;
  };

  WebRequest Send(WebRequestParameters& parameters);
  std::int64_t NextRequestId();
  engine::Routine RequestRoutine(std::int64_t requestId, std::shared_ptr<engine::HttpRequest> request);
  engine::Routine Watch(std::int64_t requestId, std::shared_ptr<engine::HttpRequest> request, float firstByteLimit,
                        float stallLimit);
  std::optional<RequestSlot> TakeSlot(std::int64_t requestId);
  void HandleRequestFinished(std::int64_t requestId, Ending ending);
  WebRequestResponse ReadResponse(engine::HttpRequest& request);

  base::Ref<engine::Component> _componentHelper;
  bool _useGzipCompression;
  std::map<std::int64_t, RequestSlot> _webRequestsRoutines;
  std::int64_t _lastRequestId = 0;
};

}  // namespace tessaly::net
