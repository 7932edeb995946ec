#pragma once

#include "base/errors.h"

namespace tessaly::platform {

/// A service was asked before it was initialised.
struct ZorInitializationException : base::InvalidOperationError {
  using InvalidOperationError::InvalidOperationError;
};

/// A second instance of a class that allows one.
struct ZorMultipleInstanceException : base::InvalidOperationError {
  explicit ZorMultipleInstanceException(const std::type_info& type) : InvalidOperationError(base::TypeName(type)) {}
};

}  // namespace tessaly::platform
