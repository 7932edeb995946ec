/*
 * Passes the module's component types to the given engine type registry.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::tournaments {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::tournaments
