#pragma once

#include <optional>

#include "presentation/sound/mixer_controller.h"
#include "presentation/sound/playlist_playback.h"

namespace tessaly::presentation {

enum class SwitchPlaylistsTransitionType { Instant, Crossfade, FadeInFadeOut };

/// Plays one playlist at a time, and switches between playlists.
class BaseMusicController final : public base::Object {
 public:
  BaseMusicController(base::Ref<BaseMixerController> mixer, bool mute) : _mixer(std::move(mixer)), _mute(mute) {}

  /// Unless the switch is instant, every clip of the playlist fades in.
  void PlayPlaylist(const MusicPlaylist& playlist,
                    SwitchPlaylistsTransitionType transition = SwitchPlaylistsTransitionType::Instant,
                    float fadeInDurationSeconds = 0, float fadeOutDurationSeconds = 0);
  /// Also drops a switch that waits for a fade-out.
  void StopCurrentMusicPlaylist();
  void UpdateMute(bool mute);

 private:
  /// One run of a playlist. The mixer's callbacks are tied to it, so those of an earlier run do nothing.
  struct Sequence : base::Object {
    std::string id;
    float fadeInSeconds = 0;
    std::unique_ptr<IPlaylistPlayback> playback;
    bool isFadingOut = false;
    int fadingSources = 0;
  };

  struct Switch {
    MusicPlaylist playlist;
    float fadeInSeconds;
  };

  void SetCurrentMusicPlaylist(const MusicPlaylist& playlist, float fadeInSeconds);
  void PlayNextClip();
  void FadeOutCurrentMusicPlaylist(float seconds);
  void FinishFadeOut();
  void ClearCurrentMusicPlaylist();

  base::Ref<BaseMixerController> _mixer;
  std::unique_ptr<Sequence> _current;
  std::optional<Switch> _waitingSwitch;
  bool _mute;
};

}  // namespace tessaly::presentation
