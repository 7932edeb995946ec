/*
 * Passes sound requests to the mixer under the Sound category, once the model's limit on
 * simultaneous copies allows it. The mute flag is also kept here because each Play call hands it
 * on.
 */
#include "presentation/sound/sound_controller.h"

#include "core/extensions/collections.h"

namespace tessaly::presentation {

void BaseSoundController::PlaySound(const SoundModel& model, float firstPlayDelaySeconds, unsigned repeatTime,
                                    BaseMixerController::Callback callback) {
  // With a limit of 2, a third request is dropped while two copies play.
  const bool hasRoom =
      model.MaxCountSameTime == 0 || model.MaxCountSameTime > static_cast<float>(GetPlayingSounds(model.Id));
  if (!hasRoom || model.AudioClipModels.empty()) return;
  _mixer->Play(model.Id, core::Random(model.AudioClipModels), _mute, AudioCategory::Sound, firstPlayDelaySeconds,
               repeatTime, std::move(callback), /*fadeInDurationSeconds=*/0);
}

void BaseSoundController::UpdateMute(bool mute) {
  _mute = mute;
  _mixer->SetCategoryMute(AudioCategory::Sound, mute);
}

}  // namespace tessaly::presentation
