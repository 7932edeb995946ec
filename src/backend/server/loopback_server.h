#pragma once

#include <memory>

#include "backend/backend.h"

namespace tessaly::backend {

class Listener;

struct ServerOptions {
  std::filesystem::path dataFolder;
  /// The built content, of which the folder `server` is served.
  std::filesystem::path contentFolder;
  /// When absent, the port of the last run, because clients cache addresses; if that is busy, a free one.
  std::optional<int> port;
  /// The system's clock when empty.
  std::function<base::DateTime()> utcNow;
};

/// The backend over real HTTP, on 127.0.0.1 only and on threads of its own. It answers from its construction on, and
/// its destruction waits for no client.
class LoopbackServer {
 public:
  /// Throws `IoError` when it can have no port, or not the one it was given.
  explicit LoopbackServer(const ServerOptions& options);
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT".
  const std::string& Address() const { return _backend->GetSite().address; }

 private:
  std::unique_ptr<Backend> _backend;
  // Declared last: its threads use the backend.
  std::unique_ptr<Listener> _listener;
};

}  // namespace tessaly::backend
