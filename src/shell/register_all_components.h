#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::shell {

/// Registers the components and data assets of every layer, the engine's included.
void RegisterAllComponents(engine::TypeRegistry& types);

}  // namespace tessaly::shell
