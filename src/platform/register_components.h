/*
 * Declares the registration function, with the registry only forward-declared to spare includers
 * its header.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::platform {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::platform
