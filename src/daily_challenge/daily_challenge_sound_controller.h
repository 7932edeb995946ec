#pragma once

#include <map>
#include <memory>

#include "base/ref.h"
#include "daily_challenge/daily_challenge_settings.h"

namespace tessaly::engine {
class AudioSource;
class Component;
}  // namespace tessaly::engine

namespace tessaly::daily_challenge {

class IDailyChallengeAppStateSender;

/// Plays the module's four sounds, each from its own source under the host's node, while the host's sound is on.
class DailyChallengeSoundController {
 public:
  DailyChallengeSoundController(std::shared_ptr<IDailyChallengeAppStateSender> appStateSender,
                                base::Ref<DailyChallengeSoundSettings> soundSettings, engine::Component& hostObject);

  /// Once. Throws `InvalidOperationError` at the first sound type that the settings lack; the types before it play.
  void Initialize();
  void PlaySound(DailyChallengeSoundType type);

 private:
  std::shared_ptr<IDailyChallengeAppStateSender> _appStateSender;
  base::Ref<DailyChallengeSoundSettings> _soundSettings;
  base::Ref<engine::Component> _hostObject;
  std::map<DailyChallengeSoundType, base::Ref<engine::AudioSource>> _sources;
};

}  // namespace tessaly::daily_challenge
