/*
 * Declares the registration call against a forward-declared registry, so including it pulls in no
 * component headers.
 */
#pragma once

namespace tessaly::engine {

class TypeRegistry;

void RegisterComponents(TypeRegistry& types);

}  // namespace tessaly::engine
