#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::ui {

/// The windows manager with its catalogs, layout helpers, transitions and popups.
void RegisterWindows(engine::TypeRegistry& types);

}  // namespace tessaly::ui
