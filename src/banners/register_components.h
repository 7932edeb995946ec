/*
 * Declares the function that registers the banner types, and needs only a forward declaration of
 * the registry.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::banners {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::banners
