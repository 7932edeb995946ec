#pragma once

namespace tessaly::backend {

class Backend;

/// Gives `backend` the routes of every protocol.
void AddProtocols(Backend& backend);

}  // namespace tessaly::backend
