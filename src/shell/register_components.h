/*
 * Declares the shell's own registration, for which the registry's name is enough.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::shell {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::shell
