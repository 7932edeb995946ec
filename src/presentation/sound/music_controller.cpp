/*
 * Runs playlists as chains of single clips: each clip's natural end asks the playback for the next
 * one. The current Sequence guards the mixer callbacks, so replacing it cuts the old chain.
 * Switches either replace it at once or wait until all its sources have faded out.
 */
#include "presentation/sound/music_controller.h"

#include "base/guard.h"

namespace tessaly::presentation {

void BaseMusicController::PlayPlaylist(const MusicPlaylist& playlist, SwitchPlaylistsTransitionType transition,
                                       float fadeInDurationSeconds, float fadeOutDurationSeconds) {
  switch (transition) {
    case SwitchPlaylistsTransitionType::Instant:
      StopCurrentMusicPlaylist();
      SetCurrentMusicPlaylist(playlist, 0);
      break;
    case SwitchPlaylistsTransitionType::Crossfade:
      // Dropped before the fade, which may finish inside the call and would otherwise start the
      // waiting playlist.
      _waitingSwitch.reset();
      FadeOutCurrentMusicPlaylist(fadeOutDurationSeconds);
      // Replaces the sequence while its sources still fade in the mixer; their callbacks are now
      // void, so they cannot end the new one.
      SetCurrentMusicPlaylist(playlist, fadeInDurationSeconds);
      break;
    case SwitchPlaylistsTransitionType::FadeInFadeOut:
      // Stored before the fade, because with nothing playing the fade finishes at once and takes
      // it from here. A later request during the fade replaces it.
      _waitingSwitch = Switch{playlist, fadeInDurationSeconds};
      FadeOutCurrentMusicPlaylist(fadeOutDurationSeconds);
      break;
  }
}

void BaseMusicController::StopCurrentMusicPlaylist() {
  if (!_current) return;
  const std::string id = _current->id;
  // Cleared before the sources stop, so that their callbacks find no sequence and start nothing.
  // The id is copied because it goes with the sequence.
  ClearCurrentMusicPlaylist();
  _mixer->StopAll(id);
}

void BaseMusicController::UpdateMute(bool mute) {
  _mute = mute;
  _mixer->SetCategoryMute(AudioCategory::Music, mute);
}

void BaseMusicController::SetCurrentMusicPlaylist(const MusicPlaylist& playlist, float fadeInSeconds) {
  _current = std::make_unique<Sequence>();
  _current->id = playlist.Id;
  _current->fadeInSeconds = fadeInSeconds;
  // An empty playlist still becomes current, but has no playback and plays nothing.
  if (playlist.AudioClipModels.empty()) return;
  _current->playback = playlist.ShuffleClips ? std::make_unique<ShufflePlaylistPlayback>(playlist.AudioClipModels)
                                             : std::make_unique<DefaultPlaylistPlayback>(playlist.AudioClipModels);
  PlayNextClip();
}

void BaseMusicController::PlayNextClip() {
  // A clip that ends by itself during the fade-out must not start another.
  if (_current->isFadingOut) return;
  _mixer->Play(_current->id, _current->playback->Next(), _mute, AudioCategory::Music, /*firstPlayDelaySeconds=*/0,
               /*repeatTime=*/1, base::Guard(_current.get(), [this] { PlayNextClip(); }), _current->fadeInSeconds);
}

void BaseMusicController::FadeOutCurrentMusicPlaylist(float seconds) {
  if (!_current) return FinishFadeOut();
  if (std::exchange(_current->isFadingOut, true)) return;
  // Counted before the stop, since each stopped source counts down: with two, the first leaves 1
  // and the second finishes the fade.
  _current->fadingSources = _mixer->GetPlayingSounds(_current->id);
  if (_current->fadingSources == 0) return FinishFadeOut();
  // A fade of no length ends the sequence inside the call, so the id is copied.
  _mixer->StopAll(std::string(_current->id), seconds, base::Guard(_current.get(), [this] {
                    if (--_current->fadingSources == 0) FinishFadeOut();
                  }));
}

void BaseMusicController::FinishFadeOut() {
  // Taken out first, because the clearing below also resets the waiting switch.
  const std::optional<Switch> next = std::move(_waitingSwitch);
  ClearCurrentMusicPlaylist();
  if (next) SetCurrentMusicPlaylist(next->playlist, next->fadeInSeconds);
}

void BaseMusicController::ClearCurrentMusicPlaylist() {
  _current.reset();
  _waitingSwitch.reset();
}

}  // namespace tessaly::presentation
