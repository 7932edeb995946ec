/*
 * Decodes WAV bytes into a clip, or gives null when decoding fails.
 */
#include "engine/audio/audio_clip.h"

namespace tessaly::engine {

base::Ref<AudioClip> AudioClip::FromWav(base::ByteView bytes) {
  auto sound = DecodeWav(bytes);
  return sound ? CreateAsset<AudioClip>(std::move(*sound)) : nullptr;
}

}  // namespace tessaly::engine
