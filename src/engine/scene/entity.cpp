/*
 * Destruction requests go to the World system; `Destroy` passes on live entities only,
 * `DestroyNow` passes on dead ones too.
 */
#include "engine/scene/entity.h"

#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace tessaly::engine {

void Entity::Destroy() {
  if (IsAlive()) System<World>().Destroy(*this);
}

void Entity::DestroyNow() {
  System<World>().DestroyNow(*this);
}

void Destroy(const base::Ref<Entity>& entity) {
  if (entity) entity->Destroy();
}

}  // namespace tessaly::engine
