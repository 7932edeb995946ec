#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::daily_challenge {

/// The daily challenge's component and asset types, for templates and settings.
void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::daily_challenge
