/*
 * Declares the one call that registers the awards components with a registry.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::awards {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::awards
