#pragma once

#include "presentation/sound/mixer_controller.h"

namespace tessaly::presentation {

/// Plays sounds by the rules of their models.
class BaseSoundController {
 public:
  BaseSoundController(base::Ref<BaseMixerController> mixer, bool mute) : _mixer(std::move(mixer)), _mute(mute) {}

  /// Does nothing, and never calls back, when the sound has no clip or enough copies of it play.
  void PlaySound(const SoundModel& model, float firstPlayDelaySeconds, unsigned repeatTime,
                 BaseMixerController::Callback callback);
  void UpdateMute(bool mute);

  void StopLast(std::string_view soundId) { _mixer->StopLast(soundId); }
  void StopAll(std::string_view soundId) { _mixer->StopAll(soundId); }
  void StopAll() { _mixer->StopAll(AudioCategory::Sound); }
  int GetPlayingSounds(std::string_view soundId) const { return _mixer->GetPlayingSounds(soundId); }

 private:
  base::Ref<BaseMixerController> _mixer;
  bool _mute;
};

}  // namespace tessaly::presentation
