/*
 * Renders notes to samples and packs them as a WAV. Synthesise checks each note before Mix adds it
 * to one shared buffer, then finds the loudest sample and has ToWav scale them all by it. Gains
 * therefore only set the notes' loudness against each other, while the volume sets the peak of the
 * result.
 */
#include "content/sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/byte_writer.h"
#include "base/random.h"
#include "base/strict_read.h"

namespace tessaly::content {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kLongestSeconds = 30;
constexpr double kTurn = 2 * std::numbers::pi;

enum class Wave { Sine, Triangle, Bell, Noise };
TESSALY_ENUM_NAMES(Wave, Sine, Triangle, Bell, Noise)

struct Note {
  Wave wave = Wave::Sine;
  double pitch = 440;
  std::optional<double> slideTo;
  double at = 0;
  double length = 0.2;
  double attack = 0.004;
  double gain = 1;

  void Describe(base::Fields& fields) {
    fields.Optional("wave", wave);
    fields.Required("pitch", pitch);
    fields.Optional("slideTo", slideTo);
    fields.Optional("at", at);
    fields.Optional("length", length);
    fields.Optional("attack", attack);
    fields.Optional("gain", gain);
  }

  // Must hold before Mix, which divides by the pitch and sizes the buffer from the note's end. A
  // note without a slide is tested with its own pitch twice.
  bool IsPlayable() const {
    return pitch > 0 && slideTo.value_or(pitch) > 0 && at >= 0 && length > 0 && at + length <= kLongestSeconds;
  }

  /// Rises, then dies away to exactly nothing, so that neither end clicks.
  double Envelope(double time) const {
    // Falls from 1 to 0 over the note and is cubed below, so halfway through only 0.125 is left.
    // An attack of 0 skips the rise and its division.
    const double left = 1 - time / length;
    return (time < attack ? time / attack : 1) * left * left * left;
  }
};

struct Sound {
  double volume = 0.5;
  std::vector<Note> notes;

  void Describe(base::Fields& fields) {
    fields.Optional("volume", volume);
    fields.Required("notes", notes);
  }
};

void Mix(const Note& note, std::vector<double>& samples) {
  const auto first = static_cast<std::size_t>(note.at * kSampleRate);
  const auto count = static_cast<std::size_t>(note.length * kSampleRate);
  // The buffer only grows, so overlapping notes add up and gaps stay at zero. A note at 0.5 with
  // length 0.25 starts at sample 22050 and needs 33075 samples.
  samples.resize(std::max(samples.size(), first + count));

  base::Random random(first);
  double phase = 0;
  // Running state of a low-pass filter: each sample moves it towards a new random value by the
  // phase step, capped at 1 so that it cannot overshoot.
  double noise = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double progress = static_cast<double>(i) / count;
    // The pitch slides by equal ratios: from 440 to 880 it is about 622 halfway. Summing the steps
    // keeps the phase continuous while the pitch changes.
    const double step =
        kTurn * note.pitch * std::pow(note.slideTo.value_or(note.pitch) / note.pitch, progress) / kSampleRate;
    phase += step;
    double level = std::sin(phase);
    if (note.wave == Wave::Triangle) {
      // The arcsine lies within a quarter turn either way, so this scales it to -1 to 1.
      level = std::asin(level) * 4 / kTurn;
    } else if (note.wave == Wave::Bell) {
      level += (0.4 * std::sin(2 * phase) + 0.2 * std::sin(4.2 * phase)) * std::pow(1 - progress, 4);
    } else if (note.wave == Wave::Noise) {
      // The pitch is where the hiss is cut off.
      noise += (random.NextDouble() * 2 - 1 - noise) * std::min(step, 1.0);
      level = 2 * noise;
    }
    samples[first + i] += level * note.gain * note.Envelope(progress * note.length);
  }
}

std::string ToWav(const std::vector<double>& samples, double scale) {
  const auto dataSize = static_cast<std::uint32_t>(2 * samples.size());
  base::ByteWriter wav;
  wav.WriteText("RIFF");
  // The size counts what follows this field: 36 more header bytes and the samples.
  wav.Write<std::uint32_t>(36 + dataSize);
  wav.WriteText("WAVEfmt ");
  wav.Write<std::uint32_t>(16);
  wav.Write<std::uint16_t>(1);  // uncompressed
  wav.Write<std::uint16_t>(1);  // channels
  wav.Write<std::uint32_t>(kSampleRate);
  wav.Write<std::uint32_t>(2 * kSampleRate);  // bytes a second
  wav.Write<std::uint16_t>(2);                // bytes a sample
  wav.Write<std::uint16_t>(16);               // bits a sample
  wav.WriteText("data");
  wav.Write(dataSize);
  for (const double sample : samples) wav.Write(static_cast<std::int16_t>(std::lround(sample * scale * 32767)));
  return std::string(base::AsText(wav.Data()));
}

}  // namespace

std::string Synthesise(const base::Value& description) {
  const auto sound = base::ReadStrictly<Sound>(description);
  if (sound.volume < 0 || sound.volume > 1) description.At("volume").Fail("the volume lies between 0 and 1");
  std::vector<double> samples;
  for (std::size_t i = 0; i < sound.notes.size(); ++i) {
    if (!sound.notes[i].IsPlayable()) {
      description.At("notes").AsList()[i].Fail(
          "a note needs a pitch and a length above 0, within the first 30 seconds");
    }
    Mix(sound.notes[i], samples);
  }
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  // Without notes, or with gains of 0, there is no peak to divide by.
  if (peak == 0) description.Fail("the sound is silent");
  return ToWav(samples, sound.volume / peak);
}

}  // namespace tessaly::content
