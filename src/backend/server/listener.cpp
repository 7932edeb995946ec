/*
 * Accepts TCP connections on the loopback address and serves each on its own thread. The port is
 * bound on construction, but connections are taken only after the start. The list of connections
 * belongs to the accepting thread alone, so it needs no lock. Shutting down the listening socket
 * ends that thread's loop, which destroys the list, and each connection then wakes and joins its
 * own thread before closing its descriptor.
 */
#include "backend/server/listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <list>
#include <system_error>

#include "base/errors.h"
#include "base/format.h"
#include "engine/scene/log.h"

namespace tessaly::backend {
namespace {

void SwitchOn(int socket, int level, int option) {
  const int on = 1;
  setsockopt(socket, level, option, &on, sizeof on);
}

class Connection {
 public:
  Connection(int socket, const Listener::Serve& serve)
      : _socket(socket), _thread([this, &serve] {
          engine::RunLogged([&] { serve(_socket); });
          // The client learns of the end at once, while the descriptor stays open until the
          // acceptor drops this connection.
          shutdown(_socket, SHUT_RDWR);
          _hasEnded = true;
        }) {}

  ~Connection() {
    // This wakes the thread from any read or write.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
  }

  bool HasEnded() const { return _hasEnded; }

 private:
  const int _socket;
  std::atomic<bool> _hasEnded = false;
  // Declared last, so that the flag is initialized before the thread that sets it starts.
  std::thread _thread;
};

}  // namespace

Listener::Listener(int port) : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The connections of the last run may linger, and must not keep this one from its port.
  SwitchOn(_socket, SOL_SOCKET, SO_REUSEADDR);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
      getsockname(_socket, generic, &size) != 0) {
    // Taken before the close, which may change errno.
    const std::string reason = std::generic_category().message(errno);
    close(_socket);
    throw base::IoError(base::Format("cannot listen on port {0} of 127.0.0.1: {1}", port, reason));
  }
  // For port 0 the system picks a free port, and getsockname has put its number here.
  _port = ntohs(address.sin_port);
}

Listener::~Listener() {
  shutdown(_socket, SHUT_RDWR);
  if (_acceptor.joinable()) _acceptor.join();
  close(_socket);
}

void Listener::Start(Serve serve) {
  _acceptor = std::thread([this, serve = std::move(serve)] { engine::RunLogged([&] { AcceptConnections(serve); }); });
}

void Listener::AcceptConnections(const Serve& serve) {
  std::list<Connection> connections;
  for (;;) {
    const int accepted = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted < 0 && errno == EINVAL) return;  // The listener has been shut down.
    // Done before the check for failure, so that ended connections give back their descriptors
    // before the next try.
    connections.remove_if([](const Connection& connection) { return connection.HasEnded(); });
    if (accepted < 0) {
      // Most likely out of descriptors, until some connection ends.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    SwitchOn(accepted, IPPROTO_TCP, TCP_NODELAY);
    connections.emplace_back(accepted, serve);
  }
}

}  // namespace tessaly::backend
