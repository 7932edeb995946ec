/*
 * Declares the single call that registers the presentation layer's types.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::presentation {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::presentation
