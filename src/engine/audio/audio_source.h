#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// Plays one clip at a time, in real time. It stops when it is disabled, and holds still while the application is
/// paused.
class AudioSource final : public Component {
 public:
  void Describe(base::Fields& fields) override;

  base::Ref<AudioClip> Clip() const { return _clip; }
  /// Stops what is playing.
  void SetClip(base::Ref<AudioClip> clip);

  /// From 0 to 1.
  float Volume() const { return _settings.volume; }
  void SetVolume(float volume);
  /// The speed: at 2 the clip sounds an octave higher and lasts half as long.
  float Pitch() const { return _settings.pitch; }
  void SetPitch(float pitch);
  bool IsLooping() const { return _settings.isLooping; }
  void SetLooping(bool isLooping);
  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool isMuted);

  /// Starts the clip from its beginning. Without a clip, or while disabled, nothing plays.
  void Play(float delaySeconds = 0);
  void Stop();
  /// Also during the delay and while muted.
  bool IsPlaying() const;

 private:
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool isPaused) override;

  /// Seconds into the clip at this moment; negative during the delay.
  double Position() const;
  template <class Change>
  void Adjust(Change change);
  void UpdateVoice();

  base::Ref<AudioClip> _clip;
  VoiceSettings _settings;
  bool _isMuted = false;
  bool _isStarted = false;
  bool _isPaused = false;
  /// The position at the moment `_markTime`, from which later ones follow.
  double _markPosition = 0;
  double _markTime = 0;
  bool _hasAskedForVoice = false;
  std::unique_ptr<AudioVoice> _voice;
};

}  // namespace tessaly::engine
