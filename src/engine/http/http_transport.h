#pragma once

#include <memory>

namespace tessaly::engine {

class HttpTransfer;

/// Carries calls to servers, and enforces their time-outs. Both methods are called on the main thread and never block.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  virtual void Start(std::shared_ptr<HttpTransfer> transfer) = 0;
  /// Once a frame, just before completions are delivered.
  virtual void Poll() {}
};

/// The real network. It works on a thread of its own, so a download costs the frame nothing.
std::shared_ptr<HttpTransport> MakeCurlTransport();

}  // namespace tessaly::engine
