#pragma once

#include "base/errors.h"

namespace tessaly::core {

/// Something that initialises once was started or finished again.
struct ZMultipleInitializationException : base::InvalidOperationError {
  using InvalidOperationError::InvalidOperationError;
};

/// A second object was bound under one type.
struct ZMultipleInstanceException : base::InvalidOperationError {
  using InvalidOperationError::InvalidOperationError;
};

/// A context was registered twice.
struct ZMultipleContextException : base::InvalidOperationError {
  using InvalidOperationError::InvalidOperationError;
};

struct ZNotInitializedException : base::InvalidOperationError {
  using InvalidOperationError::InvalidOperationError;
};

struct ZDependencyException : base::ArgumentError {
  using ArgumentError::ArgumentError;
};

}  // namespace tessaly::core
