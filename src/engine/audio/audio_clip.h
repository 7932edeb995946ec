#pragma once

#include <memory>
#include <utility>

#include "engine/audio/sound_data.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {

/// A sound that audio sources play.
class AudioClip final : public Asset {
 public:
  explicit AudioClip(SoundData data) : _data(std::make_shared<const SoundData>(std::move(data))) {}

  /// Empty when the bytes are not a WAV file that can be played.
  static base::Ref<AudioClip> FromWav(base::ByteView bytes);

  /// In seconds.
  float Length() const { return static_cast<float>(_data->Seconds()); }
  const std::shared_ptr<const SoundData>& Data() const { return _data; }

 private:
  std::shared_ptr<const SoundData> _data;
};

}  // namespace tessaly::engine
