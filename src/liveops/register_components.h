/*
 * Declares the one call that registers the live-ops types with the engine.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::liveops {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::liveops
