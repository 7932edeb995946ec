/*
 * Declares the one call that registers the UI types.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::ui {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::ui
