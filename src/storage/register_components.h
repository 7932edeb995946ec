/*
 * Declares the storage registration against a forward-declared registry, without including its
 * header.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::storage {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::storage
