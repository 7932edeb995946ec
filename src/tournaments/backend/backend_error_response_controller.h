#pragma once

#include <functional>
#include <string>

#include "base/bytes.h"
#include "net/http/header_map.h"

namespace tessaly::tournaments {

class TimeStampController;

/// Failed attempts in a row, and the last error that the next request reports in "X-Zor-Last-Error".
class BackendErrorResponseController {
 public:
  explicit BackendErrorResponseController(TimeStampController& clock) : _clock(clock) {}

  /// Classifies a failure and moves the next update. `retry` hands over to the scheduler; it is not called when the
  /// rules schedule nothing.
  void RegisterFail(base::ByteView body, const net::HeaderMap* headers, const std::function<void()>& retry);
  void RegisterSuccess();
  void ResetRetries() { _retries = 0; }

  int RetryCount() const { return _retries; }
  int LastErrorCode = -1;
  std::string LastErrorMessage;

 private:
  void DefaultRetry(const std::function<void()>& retry);
  void KeepMessage(base::ByteView body);

  TimeStampController& _clock;
  int _retries = 0;
};

}  // namespace tessaly::tournaments
