#pragma once

namespace tessaly::awards {

enum class AwardsSoundPlacements { click };

/// The host plays the sounds of the awards window.
class IAwardsAdapterSounds {
 public:
  virtual ~IAwardsAdapterSounds() = default;
  virtual void SoundRequest(AwardsSoundPlacements placement) = 0;
};

}  // namespace tessaly::awards
