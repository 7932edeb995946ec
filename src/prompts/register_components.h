/*
 * Declares the single call that registers the components of the prompts.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::prompts {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::prompts
