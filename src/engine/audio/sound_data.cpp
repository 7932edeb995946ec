/*
 * Decodes WAV bytes into 16-bit samples. The decoder walks the chunks in file order: the format
 * chunk sets the channels, the rate and the sample size, which the data chunk needs to be read. A
 * format it does not support is thrown as a `FormatError`, which the decoder turns into an empty
 * result.
 */
#include "engine/audio/sound_data.h"

#include "base/byte_reader.h"
#include "base/errors.h"

namespace tessaly::engine {
namespace {

constexpr int kIntegerSamples = 1;
// Far below the largest int, so the cast in `ReadFormat` keeps the value.
constexpr std::uint32_t kMaxSampleRate = 384'000;

/// Fills in the channels and the rate, and returns the bytes of one sample.
std::size_t ReadFormat(base::ByteReader chunk, SoundData& sound) {
  const int encoding = chunk.Read<std::uint16_t>();
  sound.channels = chunk.Read<std::uint16_t>();
  const auto rate = chunk.Read<std::uint32_t>();
  chunk.Skip(sizeof(std::uint32_t) + sizeof(std::uint16_t));  // Two sizes that follow from the rest.
  const int bits = chunk.Read<std::uint16_t>();
  if (encoding != kIntegerSamples || sound.channels < 1 || sound.channels > 2 || rate == 0 || rate > kMaxSampleRate ||
      bits % 8 != 0 || bits > 32) {
    throw base::FormatError("unsupported sample format");
  }
  sound.sampleRate = static_cast<int>(rate);
  return bits / 8;
}

void ReadSamples(base::ByteView data, std::size_t sampleSize, SoundData& sound) {
  // Whole frames only: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are kept. Both
  // divisors must be above zero, which a format chunk read earlier ensures.
  sound.samples.resize(data.size() / sampleSize / sound.channels * sound.channels);
  // Points just past the current sample. Samples are little-endian, so its top bytes lie right
  // before `end` at any width: the 24-bit bytes 56 34 12 (hex) give 0x1234.
  const std::uint8_t* end = data.data();
  for (std::int16_t& sample : sound.samples) {
    end += sampleSize;
    // Single bytes are unsigned; of wider samples the top two bytes are kept.
    sample = static_cast<std::int16_t>(sampleSize == 1 ? (end[-1] - 128) * 256 : end[-1] << 8 | end[-2]);
  }
}

}  // namespace

std::optional<SoundData> DecodeWav(base::ByteView bytes) try {
  base::ByteReader reader(bytes);
  if (reader.ReadText(4) != "RIFF") return {};
  reader.Skip(sizeof(std::uint32_t));
  if (reader.ReadText(4) != "WAVE") return {};

  SoundData sound;
  std::size_t sampleSize = 0;
  // There is no end test: the loop is left only by the return below or by an exception.
  while (true) {
    const std::string name = reader.ReadText(4);
    const base::ByteView chunk = reader.ReadBytes(reader.Read<std::uint32_t>());
    if (name == "fmt ") sampleSize = ReadFormat(base::ByteReader(chunk), sound);
    // Data that comes before any format chunk is passed over, as its sample size is unknown.
    if (name == "data" && sampleSize > 0) {
      ReadSamples(chunk, sampleSize, sound);
      return sound;
    }
    // Chunks start at even offsets, so one of 5 bytes is followed by a padding byte that its size
    // leaves out.
    reader.Skip(chunk.size() % 2);
  }
} catch (const base::FormatError&) {
  return {};
}

}  // namespace tessaly::engine
