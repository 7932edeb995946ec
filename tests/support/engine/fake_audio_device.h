/*
 * Stands in for the sound hardware: playing a clip makes a record and a voice that share it. Later
 * changes of the settings go through the voice into the record, and the list keeps the record
 * after the voice is gone. Nothing here runs with time.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace tessaly::test {

/// Records what would have been heard.
class FakeAudioDevice final : public engine::AudioDevice {
 public:
  struct Sound {
    std::string clipName;
    double offsetSeconds = 0;
    /// The latest.
    engine::VoiceSettings settings;
    // Set when the voice is destroyed, not when the clip's length has passed.
    bool isStopped = false;
  };

  /// In the order in which they began.
  std::vector<std::shared_ptr<Sound>> sounds;

  std::vector<std::string> ClipNames() const {
    std::vector<std::string> names;
    for (const auto& sound : sounds) names.push_back(sound->clipName);
    return names;
  }

  std::unique_ptr<engine::AudioVoice> Play(const engine::AudioClip& clip, const engine::VoiceSettings& settings,
                                           double offsetSeconds) override {
    // The list and the voice own the record together, so a test can still look at it after the
    // engine drops the voice.
    sounds.push_back(std::make_shared<Sound>(Sound{clip.Name(), offsetSeconds, settings}));
    return std::make_unique<Voice>(sounds.back());
  }

 private:
  struct Voice final : engine::AudioVoice {
    explicit Voice(std::shared_ptr<Sound> record) : sound(std::move(record)) {}
    ~Voice() override { sound->isStopped = true; }
    void Apply(const engine::VoiceSettings& settings) override { sound->settings = settings; }

    std::shared_ptr<Sound> sound;
  };
};

// The samples are zero and their number is cut to a whole one: 0.5 seconds at a rate of 8000 give
// 4000.
inline base::Ref<engine::AudioClip> MakeSilentClip(std::string name, double seconds) {
  constexpr int kRate = 8000;
  const auto clip = engine::CreateAsset<engine::AudioClip>(
      engine::SoundData{1, kRate, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate))});
  clip->SetName(std::move(name));
  return clip;
}

}  // namespace tessaly::test
