#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/scene/component.h"

namespace tessaly::preparation_event {

class EventPreparationComplexParticleSystem;
class EventPreparationItem;

/// Holds the scene's seven effects and hands them out adapted to the screen's camera: the gift box's burst, the
/// outline of an item that comes or goes, flying trails and a lighting change, in the current style and the older
/// one. Item and trail effects are copied from their templates only when a pool is short, and kept for reuse.
class EventPreparationParticleSystemsContainer final : public engine::Component {
 public:
  using Effect = base::Ref<EventPreparationComplexParticleSystem>;

  void Describe(base::Fields& fields) override;

  /// `cameraSize` is the half-height of the screen canvas's camera.
  void Init(float cameraSize);
  void ConfigureSortingOrder(int sortingOrder);

  Effect GetOldGiftBoxParticleSystem();
  Effect GetNewGiftBoxParticleSystem();
  Effect GetOldLightingParticleSystems();
  Effect GetNewLightingParticleSystems();
  std::vector<Effect> GetTrailsParticleSystems(int count);
  /// Lighting items get no effect.
  std::vector<Effect> GetOldItemsParticleSystems(const std::vector<base::Ref<EventPreparationItem>>& items);
  /// A lighting item gets a null entry, so that entry i is item i's.
  std::vector<Effect> GetNewItemsParticleSystems(const std::vector<base::Ref<EventPreparationItem>>& items);

 private:
  Effect Scaled(const Effect& effect) const;
  std::vector<Effect> ItemEffects(const std::vector<base::Ref<EventPreparationItem>>& items, const Effect& itemTemplate,
                                  std::vector<Effect>& pool, bool keepsLightingPlaces);

  Effect _giftBoxParticleSystem;
  Effect _newGiftBoxParticleSystem;
  Effect _itemParticleSystem;
  Effect _newItemParticleSystem;
  Effect _trailParticleSystem;
  Effect _lightingParticleSystem;
  Effect _newLightingParticleSystem;
  float _cameraSize = 5;
  std::vector<Effect> _itemsParticleSystems;
  std::vector<Effect> _newItemsParticleSystems;
  std::vector<Effect> _trailsParticleSystems;
};

}  // namespace tessaly::preparation_event
