#pragma once

#include <memory>

namespace tessaly::engine {

class AudioClip;

struct VoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool isLooping = false;
};

/// One sound that is being heard. It stops when it is destroyed.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;
  virtual void Apply(const VoiceSettings& settings) = 0;
};

/// Makes sounds heard. It keeps no time for the game: sources follow the application's clock, with or without it.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Starts `offsetSeconds` into the clip. Null when it cannot be played.
  virtual std::unique_ptr<AudioVoice> Play(const AudioClip& clip, const VoiceSettings& settings,
                                           double offsetSeconds) = 0;
};

/// The system's speakers. They are opened at the first sound; if that fails, everything stays silent.
std::shared_ptr<AudioDevice> MakeOpenAlDevice();

/// Until a device is set, the application is silent.
void SetAudioDevice(std::shared_ptr<AudioDevice> device);
AudioDevice* CurrentAudioDevice();

}  // namespace tessaly::engine
