/*
 * Maps clips, sounds and playlists to their data fields and draws a pitch from a clip's range. The
 * clip reference and the ids are required, while the other fields may be left out.
 */
#include "presentation/sound/sound_models.h"

#include "engine/audio/audio_clip.h"
#include "engine/device/shared_random.h"

namespace tessaly::presentation {

void AudioClipModel::Describe(base::Fields& fields) {
  fields.Required("audioClip", AudioClip);
  fields.Optional("minPitch", MinPitch);
  fields.Optional("maxPitch", MaxPitch);
  fields.Optional("volumeFactor", VolumeFactor);
}

float AudioClipModel::GetRandomPitchBetweenMinAndMax() const {
  // Equal bounds, such as the default 1 and 1, or reversed ones skip the draw: 1.2 and 0.8 give
  // 1.2.
  return MinPitch < MaxPitch ? engine::SharedRandom().Range(MinPitch, MaxPitch) : MinPitch;
}

void SoundModel::Describe(base::Fields& fields) {
  fields.Required("id", Id);
  fields.Optional("maxCountSameTime", MaxCountSameTime);
  fields.Optional("audioClipModels", AudioClipModels);
}

void MusicPlaylist::Describe(base::Fields& fields) {
  fields.Required("id", Id);
  fields.Optional("shuffleClips", ShuffleClips);
  fields.Optional("savePositionBetweenReloads", SavePositionBetweenReloads);
  fields.Optional("audioClipModels", AudioClipModels);
}

}  // namespace tessaly::presentation
