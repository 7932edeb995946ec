#pragma once

namespace tessaly::backend {

class Backend;

/// Reads HTTP requests from `socket` and writes the answers of `backend`, until the client leaves, has been idle for
/// minutes, or the socket is shut down.
void ServeHttpConnection(int socket, Backend& backend);

}  // namespace tessaly::backend
