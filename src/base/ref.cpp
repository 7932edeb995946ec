/*
 * Does the two jobs `Ref` delegates from its template: it fetches a target's `Life` and throws the
 * error for a dereference that has no target.
 */
#include "base/ref.h"

#include "base/errors.h"

namespace tessaly::base::detail {

void ThrowBadRef(bool wasSet) {
  throw NullReferenceError(wasSet ? "The referenced object has been destroyed" : "The reference is not set");
}

Life LifeOf(const Object* object) {
  if (!object) throw InvalidOperationError("Only a class derived from base::Object can be referenced");
  return object->GetLife();
}

}  // namespace tessaly::base::detail
