/*
 * Marks the shared life flag as freed when its object is destroyed.
 */
#include "base/object.h"

namespace tessaly::base {

Object::~Object() {
  *_life = LifeState::Freed;
}

}  // namespace tessaly::base
