#pragma once

#include <functional>
#include <thread>

namespace tessaly::backend {

/// A TCP port on 127.0.0.1 that gives each connection a thread, so that idle connections never keep a new one waiting.
class Listener {
 public:
  /// Returns when it is done with the connection, which it does not close.
  using Serve = std::function<void(int socket)>;

  /// Port 0 takes a free one. Throws `IoError` when the port cannot be had.
  explicit Listener(int port);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  /// Cuts the open connections, without waiting for their clients, and joins their threads.
  ~Listener();

  int Port() const { return _port; }
  /// Once. Clients that connected earlier have been kept waiting, not refused.
  void Start(Serve serve);

 private:
  void AcceptConnections(const Serve& serve);

  int _socket;
  int _port;
  std::thread _acceptor;
};

}  // namespace tessaly::backend
