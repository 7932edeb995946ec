#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"

namespace tessaly::engine {

/// Decoded sound: 16-bit samples, with the channels interleaved.
struct SoundData {
  int channels = 1;
  int sampleRate = 44'100;
  std::vector<std::int16_t> samples;

  double Seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

/// Reads a WAV file of 8-, 16-, 24- or 32-bit integer samples in one or two channels; nothing for anything else.
std::optional<SoundData> DecodeWav(base::ByteView bytes);

}  // namespace tessaly::engine
