/*
 * Declares the call that adds the window's components to a registry.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::awards {

void RegisterWindow(engine::TypeRegistry& types);

}  // namespace tessaly::awards
