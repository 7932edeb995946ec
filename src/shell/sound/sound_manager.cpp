/*
 * Passes the shell's sounds and its reasons for silence on to the static `PlaybackController`,
 * which keeps the mute state, so an instance holds none itself.
 */
#include "shell/sound/sound_manager.h"

#include "presentation/sound/playback_controller.h"

namespace tessaly::shell {

using presentation::PlaybackController;

void SoundManager::Init(bool isSoundEnabled) {
  if (!isSoundEnabled) AddSoundMuteReason(MuteReasonType::DisabledInSettings);
  AddSoundMuteReason(MuteReasonType::NotAvailable);
}

void SoundManager::AddSoundMuteReason(MuteReasonType reason) {
  // The reason travels as its enumerator's name, so a removal has to use the same enumerator as
  // the addition it undoes.
  PlaybackController::AddSoundMuteReason(base::EnumName(reason));
}

void SoundManager::RemoveSoundMuteReason(MuteReasonType reason) {
  PlaybackController::RemoveSoundMuteReason(base::EnumName(reason));
}

bool SoundManager::SoundMute() const {
  return PlaybackController::SoundMute();
}

void SoundManager::PlayButtonClick() {
  PlaybackController::PlaySound(SoundType::ButtonClick);
}

void SoundManager::PlayWin() {
  PlaybackController::PlaySound(SoundType::Win);
}

void SoundManager::StopAllSounds() {
  PlaybackController::StopAllSounds();
}

}  // namespace tessaly::shell
