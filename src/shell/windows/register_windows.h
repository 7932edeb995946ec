#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::shell {

/// The views and components of the application's windows.
void RegisterWindows(engine::TypeRegistry& types);

}  // namespace tessaly::shell
