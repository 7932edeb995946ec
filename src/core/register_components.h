/*
 * Declares the module's registration function, which takes the registry by reference.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::core {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::core
