/*
 * Declares the single entry point that registers the module's engine types.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::prompts {

void RegisterRateUs(engine::TypeRegistry& types);

}  // namespace tessaly::prompts
