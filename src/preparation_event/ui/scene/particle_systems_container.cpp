/*
 * Prepares shared particle effects for the animations, setting the camera scale on each one it
 * hands out. Single effects are returned as they are held, while item and trail effects come from
 * pools that begin with the template itself and grow by instantiated copies. Init has to come
 * first, since it sets the camera size and seeds the pools. Callers share the effects, so a later
 * request can move or reshape one that was handed out before.
 */
#include "preparation_event/ui/scene/particle_systems_container.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "preparation_event/ui/scene/complex_particle_system.h"
#include "preparation_event/ui/scene/event_preparation_item.h"

namespace tessaly::preparation_event {

void EventPreparationParticleSystemsContainer::Describe(base::Fields& fields) {
  fields.Required("giftBoxParticleSystem", _giftBoxParticleSystem);
  fields.Required("newGiftBoxParticleSystem", _newGiftBoxParticleSystem);
  fields.Required("itemParticleSystem", _itemParticleSystem);
  fields.Required("newItemParticleSystem", _newItemParticleSystem);
  fields.Required("trailParticleSystem", _trailParticleSystem);
  fields.Required("lightingParticleSystem", _lightingParticleSystem);
  fields.Required("newLightingParticleSystem", _newLightingParticleSystem);
}

void EventPreparationParticleSystemsContainer::Init(float cameraSize) {
  _cameraSize = cameraSize;
  // Each pool restarts with the template as its entry 0, so one item or one trail needs no copy.
  // The assignment drops earlier copies from the list.
  _itemsParticleSystems.assign(1, _itemParticleSystem);
  _newItemsParticleSystems.assign(1, _newItemParticleSystem);
  _trailsParticleSystems.assign(1, _trailParticleSystem);
  _trailParticleSystem->SetRate(_cameraSize);
}

void EventPreparationParticleSystemsContainer::ConfigureSortingOrder(int sortingOrder) {
  // The current style's gift box and lighting keep the order they were made with.
  for (const Effect& effect : {_giftBoxParticleSystem, _itemParticleSystem, _newItemParticleSystem,
                               _trailParticleSystem, _lightingParticleSystem}) {
    effect->SetSortingOrder(sortingOrder);
  }
  // Copies made so far need the order as well; entry 0 is a template and simply gets the same
  // value twice.
  for (const auto* pool : {&_itemsParticleSystems, &_newItemsParticleSystems, &_trailsParticleSystems}) {
    for (const Effect& effect : *pool) {
      if (effect) effect->SetSortingOrder(sortingOrder);
    }
  }
}

EventPreparationParticleSystemsContainer::Effect EventPreparationParticleSystemsContainer::Scaled(
    const Effect& effect) const {
  effect->SetScale(_cameraSize);
  return effect;
}

EventPreparationParticleSystemsContainer::Effect
EventPreparationParticleSystemsContainer::GetOldGiftBoxParticleSystem() {
  return Scaled(_giftBoxParticleSystem);
}

EventPreparationParticleSystemsContainer::Effect
EventPreparationParticleSystemsContainer::GetNewGiftBoxParticleSystem() {
  return Scaled(_newGiftBoxParticleSystem);
}

EventPreparationParticleSystemsContainer::Effect
EventPreparationParticleSystemsContainer::GetOldLightingParticleSystems() {
  return Scaled(_lightingParticleSystem);
}

EventPreparationParticleSystemsContainer::Effect
EventPreparationParticleSystemsContainer::GetNewLightingParticleSystems() {
  return Scaled(_newLightingParticleSystem);
}

std::vector<EventPreparationParticleSystemsContainer::Effect>
EventPreparationParticleSystemsContainer::GetTrailsParticleSystems(int count) {
  std::vector<Effect> trails;
  // With only the template pooled, a count of 3 copies it twice, for indexes 1 and 2, and a later
  // count of 2 copies nothing. Zero gives an empty list.
  for (int index = 0; index < count; ++index) {
    if (static_cast<std::size_t>(index) >= _trailsParticleSystems.size()) {
      // A copy starts from the template's rate, which has been divided already, and is divided once more.
      Effect copy = &engine::Instantiate(*_trailParticleSystem, &GetNode());
      copy->SetRate(_cameraSize);
      _trailsParticleSystems.push_back(copy);
    }
    trails.push_back(Scaled(_trailsParticleSystems[index]));
  }
  return trails;
}

std::vector<EventPreparationParticleSystemsContainer::Effect>
EventPreparationParticleSystemsContainer::GetOldItemsParticleSystems(
    const std::vector<base::Ref<EventPreparationItem>>& items) {
  return ItemEffects(items, _itemParticleSystem, _itemsParticleSystems, false);
}

std::vector<EventPreparationParticleSystemsContainer::Effect>
EventPreparationParticleSystemsContainer::GetNewItemsParticleSystems(
    const std::vector<base::Ref<EventPreparationItem>>& items) {
  return ItemEffects(items, _newItemParticleSystem, _newItemsParticleSystems, true);
}

std::vector<EventPreparationParticleSystemsContainer::Effect> EventPreparationParticleSystemsContainer::ItemEffects(
    const std::vector<base::Ref<EventPreparationItem>>& items, const Effect& itemTemplate, std::vector<Effect>& pool,
    bool keepsLightingPlaces) {
  std::vector<Effect> effects;
  for (std::size_t index = 0; index < items.size(); ++index) {
    const base::Ref<EventPreparationItem>& item = items[index];
    // Null items are passed over like lighting ones. For object, lighting, object the new style
    // returns effect, null, effect, while the older style returns just the two effects.
    if (!item || item->Settings().AnimationType() == AnimationType::Lighting) {
      if (keepsLightingPlaces) effects.emplace_back();
      continue;
    }
    // An item whose sprite is missing has no outline to emit from: it gets no effect.
    const base::Ref<engine::Sprite>& sprite = item->Image().GetSprite();
    if (!sprite) {
      if (keepsLightingPlaces) effects.emplace_back();
      continue;
    }
    Effect effect;
    if (index < pool.size()) {
      effect = pool[index];
      // A reused effect still hangs under whatever parent it had before, so it is moved to this
      // item and then placed at its anchor.
      effect->GetNode().SetParent(&item->GetNode(), engine::Keep::World);
      effect->GetNode().SetAnchoredPosition({0, 0});
    } else {
      effect = &engine::Instantiate(*itemTemplate, &item->GetNode());
      pool.push_back(effect);
    }
    effect->SetScale(_cameraSize);
    // Shape and emission are set anew even for a reused effect, since its last item may have had
    // another picture.
    effect->SetShape(item->Image());
    // The emission follows the sprite's area: a 200 by 100 region gives 20000 * 0.0005 = 10, and
    // one twice as wide gives 20.
    effect->SetEmission(sprite->Region().width * sprite->Region().height * 0.0005f);
    effects.push_back(effect);
  }
  return effects;
}

}  // namespace tessaly::preparation_event
