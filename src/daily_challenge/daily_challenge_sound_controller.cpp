/*
 * Gives each sound type an audio source of its own and plays them on request. `Initialize` must
 * run first, as it fills the map that `PlaySound` looks in; until then a request is silently
 * ignored.
 */
#include "daily_challenge/daily_challenge_sound_controller.h"

#include "base/errors.h"
#include "daily_challenge/daily_challenge_host.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace tessaly::daily_challenge {

DailyChallengeSoundController::DailyChallengeSoundController(
    std::shared_ptr<IDailyChallengeAppStateSender> appStateSender, base::Ref<DailyChallengeSoundSettings> soundSettings,
    engine::Component& hostObject)
    : _appStateSender(std::move(appStateSender)), _soundSettings(std::move(soundSettings)), _hostObject(&hostObject) {}

void DailyChallengeSoundController::Initialize() {
  for (const DailyChallengeSoundType type :
       {DailyChallengeSoundType::Click, DailyChallengeSoundType::StarFlyAnimation,
        DailyChallengeSoundType::CalendarMonthAnimation, DailyChallengeSoundType::CupScreenAnimation}) {
    const DailyChallengeSoundSettings::AudioData* entry = nullptr;
    if (_soundSettings) {
      for (const auto& candidate : _soundSettings->Data) {
        if (candidate.Type == type) {
          entry = &candidate;
          // The first entry of a type wins; later duplicates are ignored.
          break;
        }
      }
    }
    // Settings that are absent altogether also end here, at `Click`, before any node is created.
    if (!entry) {
      throw base::InvalidOperationError("The daily challenge has no sound " + std::string(base::EnumName(type)));
    }
    engine::Node& node = engine::Node::Create(std::string(base::EnumName(type)), &_hostObject->GetNode());
    auto& source = node.AddComponent<engine::AudioSource>();
    source.SetClip(entry->Clip);
    _sources[type] = &source;
  }
}

void DailyChallengeSoundController::PlaySound(DailyChallengeSoundType type) {
  // The host's sound switch is read at each request, so a change applies from the next sound on
  // and does not cut off one already playing.
  if (!_appStateSender || !_appStateSender->IsSound()) return;
  const auto found = _sources.find(type);
  if (found == _sources.end() || !found->second) return;
  // Restarts a sound that is still playing from its beginning. Other types have their own sources
  // and play on.
  found->second->Stop();
  found->second->Play();
}

}  // namespace tessaly::daily_challenge
