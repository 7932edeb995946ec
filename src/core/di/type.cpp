/*
 * Gives the key's readable name from its stored type info.
 */
#include "core/di/type.h"

#include "base/errors.h"

namespace tessaly::core {

std::string Type::FullName() const {
  return base::QualifiedTypeName(*_info);
}

}  // namespace tessaly::core
