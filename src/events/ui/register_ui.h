#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::events {

/// The components of the framework's common popups and widgets.
void RegisterUi(engine::TypeRegistry& types);

}  // namespace tessaly::events
