#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "presentation/sound/sound_models.h"

namespace tessaly::engine {
class AudioSource;
}

namespace tessaly::presentation {

/// Owns a pool of audio sources, and knows which of them play which sound.
class BaseMixerController final : public engine::Component {
 public:
  using Callback = std::function<void()>;

  /// A `repeatTime` of 0 loops. `onPlaySoundFinished` is called only when the clip ends by itself.
  void Play(std::string soundId, const AudioClipModel& model, bool muted, AudioCategory category,
            float firstPlayDelaySeconds, unsigned repeatTime, Callback onPlaySoundFinished,
            float fadeInDurationSeconds);

  void StopLast(std::string_view soundId);
  void StopAll(std::string_view soundId);
  /// Fades each source out. `callback` is called after each has stopped, even if that was before the fade's end.
  void StopAll(std::string_view soundId, float fadeDurationSeconds, const Callback& callback);
  void StopAll(AudioCategory category);

  int GetPlayingSounds(std::string_view soundId) const { return static_cast<int>(SourcesOf(soundId).size()); }
  void SetCategoryMute(AudioCategory category, bool mute);

 private:
  /// One play of a pooled source. Its watcher and fade end with it, so they never touch the source's next sound.
  struct ExtendedAudioSource {
    base::Ref<engine::AudioSource> AudioSource;
    std::string SoundId;
    AudioCategory Category;
    engine::RoutineHandle Watcher;
    engine::RoutineHandle Fade;
    std::vector<Callback> OnStopped;
  };
  using Source = std::shared_ptr<ExtendedAudioSource>;

  base::Ref<engine::AudioSource> TakeAudioSource();
  std::vector<Source> SourcesOf(std::string_view soundId) const;
  void StopAudioSource(Source source);
  void StopAudioSource(const Source& source, float fadeDurationSeconds, Callback callback);

  engine::Routine WatchEnd(Source source, float delaySeconds, Callback onFinished);
  engine::Routine FadeVolume(Source source, float target, float seconds);
  engine::Routine FadeOutAndStop(Source source, float seconds);

  std::vector<base::Ref<engine::AudioSource>> _availableAudioSources;
  /// In the order in which they were started.
  std::vector<Source> _playingSounds;
};

}  // namespace tessaly::presentation
