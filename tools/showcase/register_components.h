/*
 * Declares the one call that registers the samples' component types.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::showcase {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::showcase
