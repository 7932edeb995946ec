#pragma once

#include "base/enum_names.h"
#include "base/object.h"
#include "game_screen/popups/popup_host.h"

namespace tessaly::shell {

enum class MuteReasonType { NotAvailable, DisabledInSettings, ShowingAds };
TESSALY_ENUM_NAMES(MuteReasonType, NotAvailable, DisabledInSettings, ShowingAds)

enum class SoundType { ButtonClick, Win };
TESSALY_ENUM_NAMES(SoundType, ButtonClick, Win)

/// The shell's two sounds, and its reasons for silence.
class SoundManager final : public base::Object, public game_screen::ISoundManager {
 public:
  /// Mutes with `NotAvailable` whatever the setting: the game ships without sound.
  void Init(bool isSoundEnabled);

  void AddSoundMuteReason(MuteReasonType reason);
  void RemoveSoundMuteReason(MuteReasonType reason);
  bool SoundMute() const;

  void PlayButtonClick() override;
  void PlayWin();
  void StopAllSounds();
};

}  // namespace tessaly::shell
