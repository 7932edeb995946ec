#pragma once

#include <optional>

#include "net/queue/z_network_request_model.h"

namespace tessaly::engine {
class HttpRequest;
}

namespace tessaly::net {

enum class ZNetworkRequestType { Get, Post };

/// One request of the queue, through all its attempts. The queue decides when it may send; the request, how it ends.
class ZNetworkRequest {
 public:
  enum class State {
    /// For a slot, before its first attempt or after a failed one.
    Waiting,
    InFlight,
    /// Answered or aborted.
    Ended,
  };

  ZNetworkRequest(std::uint64_t id, ZNetworkRequestType type, ZNetworkRequestModel model)
      : _id(id), _type(type), _model(std::move(model)) {}

  std::uint64_t Id() const { return _id; }
  int Priority() const { return _model.Priority; }
  State GetState() const { return _state; }

  /// Starts the next attempt.
  void Send();
  /// Lets a frame pass. It may call one of the model's callbacks.
  void Update();
  void Abort();
  void Fail(ZNetworkRequestFailedReason reason, std::int64_t responseCode = -1);

 private:
  void TickRequest();
  bool TimedOut() const { return _timeOutSecondsLast && *_timeOutSecondsLast < 0; }
  void FinishAttempt();
  void Succeed(engine::HttpRequest& attempt);

  std::uint64_t _id;
  ZNetworkRequestType _type;
  ZNetworkRequestModel _model;
  State _state = State::Waiting;
  int _attemptNumber = 0;
  std::shared_ptr<engine::HttpRequest> _engineRequest;
  std::shared_ptr<DownloadHandler> _downloadHandler;
  std::optional<float> _timeOutSecondsLast;
  float _lastAttemptSeconds = 0;
};

}  // namespace tessaly::net
