/*
 * Forward-declares the registry, so that includers need not pull in the engine's header.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::net {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::net
