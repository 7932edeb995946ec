#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::shell {

/// The components and assets of the start-up and of the scenes.
void RegisterBoot(engine::TypeRegistry& types);

}  // namespace tessaly::shell
