/*
 * Declares the registration entry point; its reference parameter needs only a forward declaration.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::game {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::game
