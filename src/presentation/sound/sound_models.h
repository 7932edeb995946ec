#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

namespace tessaly::engine {
class AudioClip;
}

namespace tessaly::presentation {

enum class AudioCategory { Sound, Music };

/// A clip and how it is played.
struct AudioClipModel {
  base::Ref<engine::AudioClip> AudioClip;
  float MinPitch = 1;
  float MaxPitch = 1;
  float VolumeFactor = 1;

  void Describe(base::Fields& fields);
  float GetRandomPitchBetweenMinAndMax() const;
};

/// A sound by its id. Each play draws one of the clips.
struct SoundModel {
  std::string Id;
  /// How many may play at once; 0 for any number.
  float MaxCountSameTime = 0;
  std::vector<AudioClipModel> AudioClipModels;

  void Describe(base::Fields& fields);
};

/// Clips that play one after another, without end.
struct MusicPlaylist {
  std::string Id;
  bool ShuffleClips = false;
  /// Carried by the data only: playback always starts a fresh pass.
  bool SavePositionBetweenReloads = false;
  std::vector<AudioClipModel> AudioClipModels;

  void Describe(base::Fields& fields);
};

}  // namespace tessaly::presentation
