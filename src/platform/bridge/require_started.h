#pragma once

#include <memory>

#include "core/di/errors.h"

namespace tessaly::platform {

/// The platform's part of `facade`, which exists only once that has been told to initialise.
template <class T, class Facade>
T& RequireStarted(const std::shared_ptr<T>& implementation, const Facade& facade) {
  if (!implementation) throw core::ZNotInitializedException(base::TypeName(typeid(facade)));
  return *implementation;
}

}  // namespace tessaly::platform
