/*
 * Binds the port before anything else, builds the backend around the resulting address, and only
 * then lets the listener accept. The port number is carried from run to run in a file of the data
 * folder, which is read before the bind and rewritten when the listener ends up on another port.
 */
#include "backend/server/loopback_server.h"

#include <chrono>

#include "backend/server/http_connection.h"
#include "backend/server/listener.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/scene/log.h"

namespace tessaly::backend {
namespace {

constexpr int kAnyPort = 0;

/// The file "port" of the data folder holds the number in decimal digits.
int RememberedPort(const base::Path& file) {
  const base::Bytes text = base::TryReadFile(file).value_or(base::Bytes());
  const std::uint64_t port = base::ParseUInt64(base::Trim(base::AsText(text))).value_or(kAnyPort);
  // Compared before the cast narrows it: 70000 is above 65535 and becomes port 0, as does an
  // absent or unreadable number.
  return port <= UINT16_MAX ? static_cast<int>(port) : kAnyPort;
}

void RememberPort(const base::Path& file, int port) {
  // Not flushed, as the launch would wait for that; a lost number costs the clients one retry.
  try {
    base::CreateFolders(file.parent_path());
    base::WriteFile(file, std::to_string(port) + '\n');
  } catch (const base::FileError& error) {
    engine::Log::Warning(error.what());
  }
}

std::unique_ptr<Listener> ListenOnPortOrAny(int port) {
  try {
    return std::make_unique<Listener>(port);
  } catch (const base::IoError&) {
    // If this fails too, the `IoError` leaves the constructor.
    return std::make_unique<Listener>(kAnyPort);
  }
}

base::DateTime SystemUtcNow() {
  using namespace std::chrono;
  return base::DateTime::FromUnixMilliseconds(
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

LoopbackServer::LoopbackServer(const ServerOptions& options) {
  const base::Path portFile = options.dataFolder / "port";
  const int lastPort = RememberedPort(portFile);
  _listener = options.port ? std::make_unique<Listener>(*options.port) : ListenOnPortOrAny(lastPort);
  // A port given in the options is remembered as well, so a later run without one tries it first.
  if (_listener->Port() != lastPort) RememberPort(portFile, _listener->Port());

  _backend = std::make_unique<Backend>(Site{.address = "http://127.0.0.1:" + std::to_string(_listener->Port()),
                                            .dataFolder = options.dataFolder,
                                            .contentFolder = options.contentFolder / "server",
                                            .utcNow = options.utcNow ? options.utcNow : SystemUtcNow});
  _listener->Start([backend = _backend.get()](int socket) { ServeHttpConnection(socket, *backend); });
}

// Defined here because `unique_ptr` needs the complete `Listener` to delete it, and the header
// only declares that class.
LoopbackServer::~LoopbackServer() = default;

}  // namespace tessaly::backend
