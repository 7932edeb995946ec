/*
 * Declares the one call that registers the level tools' component types.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::level_tools {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::level_tools
