#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/event.h"

namespace tessaly::presentation {

class ISoundEngineSettings;

/// The id of a sound or playlist: a text, or the name of an enumeration's member.
struct SoundId {
  std::string text;

  SoundId(std::string id) : text(std::move(id)) {}
  SoundId(std::string_view id) : text(id) {}
  SoundId(const char* id) : text(id) {}
  template <base::NamedEnum E>
  SoundId(E id) : text(base::EnumName(id)) {}
};

/// The one entry to sounds and music. Unknown ids are ignored. Everything here lasts across scene loads.
class PlaybackController {
 public:
  /// Adding a source twice keeps one entry. One that a `std::shared_ptr` owns is kept alive until it is removed.
  static void AddSettings(ISoundEngineSettings& settings);
  static void RemoveSettings(const ISoundEngineSettings& settings);

  /// A `repeatTime` of 0 loops until stopped; any other plays once. Only a sound that ends by itself calls back.
  static void PlaySound(const SoundId& id, float firstPlayDelaySeconds = 0, unsigned repeatTime = 1,
                        std::function<void()> onPlaySoundFinished = {});
  static void StopLastSound(const SoundId& soundId);
  static void StopAllSounds(const SoundId& soundId);
  /// The music goes on.
  static void StopAllSounds();
  static int GetPlayingSounds(const SoundId& soundId);

  static void PlayPlaylist(const SoundId& id);
  static void StopCurrentMusicPlaylist();

  /// A category plays on in silence for as long as it has any reason to be muted.
  static void AddSoundMuteReason(std::string_view reason);
  static void RemoveSoundMuteReason(std::string_view reason);
  static void AddMusicMuteReason(std::string_view reason);
  static void RemoveMusicMuteReason(std::string_view reason);
  static bool SoundMute();
  static bool MusicMute();
  /// Raised with true at the first reason, and with false when the last is removed.
  static base::Event<bool>& OnSoundMuteChanged();
  static base::Event<bool>& OnMusicMuteChanged();
};

}  // namespace tessaly::presentation
