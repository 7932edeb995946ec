/*
 * Declares the one call that registers the events' types.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::events {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::events
