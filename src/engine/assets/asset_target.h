#pragma once

#include "base/fields.h"

namespace tessaly::engine {

/// Asks an asset to be a `T`. A template also answers as its root node and as any component of that root, and a sprite
/// as its texture.
template <class T>
base::RefTarget TargetOf() {
  return {typeid(T), &base::FieldTraits<base::Ref<T>>::Accepts};
}

}  // namespace tessaly::engine
