#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::preparation_event {

/// The layer's settings assets and components, for templates and bundles.
void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::preparation_event
