/*
 * Plays sounds on pooled audio sources and tracks each play in a shared record. Play fills the
 * record and starts routines that watch for the clip's end or move its volume. Natural ends,
 * direct stops and finished fade-outs all meet in the one-argument StopAudioSource, which unlists
 * the record, frees its source and then runs the stop callbacks.
 */
#include "presentation/sound/mixer_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace tessaly::presentation {

void BaseMixerController::Play(std::string soundId, const AudioClipModel& model, bool muted, AudioCategory category,
                               float firstPlayDelaySeconds, unsigned repeatTime, Callback onPlaySoundFinished,
                               float fadeInDurationSeconds) {
  const Source source = std::make_shared<ExtendedAudioSource>(TakeAudioSource(), std::move(soundId), category);
  _playingSounds.push_back(source);

  const bool fadesIn = fadeInDurationSeconds > 0;
  engine::AudioSource& audio = *source->AudioSource;
  // A pooled source still carries the settings of its last sound, so each of them is set again
  // before it plays.
  audio.SetClip(model.AudioClip);
  audio.SetLooping(repeatTime == 0);
  audio.SetPitch(model.GetRandomPitchBetweenMinAndMax());
  audio.SetVolume(fadesIn ? 0 : model.VolumeFactor);
  audio.SetMuted(muted);
  audio.Play(firstPlayDelaySeconds);

  // A looping sound has no end of its own to watch for, so its finish callback is dropped.
  if (repeatTime != 0) {
    source->Watcher = StartRoutine(WatchEnd(source, firstPlayDelaySeconds, std::move(onPlaySoundFinished)));
  }
  if (fadesIn) source->Fade = StartRoutine(FadeVolume(source, model.VolumeFactor, fadeInDurationSeconds));
}

void BaseMixerController::StopLast(std::string_view soundId) {
  if (const std::vector<Source> sources = SourcesOf(soundId); !sources.empty()) StopAudioSource(sources.back());
}

void BaseMixerController::StopAll(std::string_view soundId) {
  if (soundId.empty()) return;
  // SourcesOf returns a copy, which matters because each stop erases from the list and may run
  // callbacks that change it further.
  for (const Source& source : SourcesOf(soundId)) StopAudioSource(source);
}

void BaseMixerController::StopAll(std::string_view soundId, float fadeDurationSeconds, const Callback& callback) {
  for (const Source& source : SourcesOf(soundId)) StopAudioSource(source, fadeDurationSeconds, callback);
}

void BaseMixerController::StopAll(AudioCategory category) {
  // Copied for the same reason: stopping changes the list being walked.
  for (const Source& source : std::vector(_playingSounds)) {
    if (source->Category == category) StopAudioSource(source);
  }
}

void BaseMixerController::SetCategoryMute(AudioCategory category, bool mute) {
  for (const Source& source : _playingSounds) {
    if (source->Category == category) source->AudioSource->SetMuted(mute);
  }
}

base::Ref<engine::AudioSource> BaseMixerController::TakeAudioSource() {
  // The pool grows only when no source is free, and a new one joins it after its first sound has
  // stopped.
  if (_availableAudioSources.empty()) return &GetNode().AddComponent<engine::AudioSource>();
  const base::Ref<engine::AudioSource> audio = _availableAudioSources.back();
  _availableAudioSources.pop_back();
  return audio;
}

std::vector<BaseMixerController::Source> BaseMixerController::SourcesOf(std::string_view soundId) const {
  std::vector<Source> sources;
  std::ranges::copy_if(_playingSounds, std::back_inserter(sources),
                       [&](const Source& source) { return source->SoundId == soundId; });
  return sources;
}

// Takes its own share of the record, because the list's share is erased first and the record is
// still read afterwards.
void BaseMixerController::StopAudioSource(Source source) {
  // A record that is no longer listed was already stopped. Leaving here keeps its source from
  // entering the pool twice and its callbacks from running again.
  if (std::erase(_playingSounds, source) == 0) return;
  source->Watcher.Stop();
  source->Fade.Stop();
  if (source->AudioSource) {
    source->AudioSource->SetClip(nullptr);
    _availableAudioSources.push_back(source->AudioSource);
  }
  // Runs last, so a callback may start a sound and get the very source just freed.
  for (const Callback& callback : source->OnStopped) callback();
}

void BaseMixerController::StopAudioSource(const Source& source, float fadeDurationSeconds, Callback callback) {
  if (callback) source->OnStopped.push_back(std::move(callback));
  // Two fades on one source would both write its volume. The new one starts from the volume
  // reached so far, and callbacks of earlier calls stay listed.
  source->Fade.Stop();
  source->Fade = StartRoutine(FadeOutAndStop(source, fadeDurationSeconds));
}

engine::Routine BaseMixerController::WatchEnd(Source source, float delaySeconds, Callback onFinished) {
  // Waits out the start delay, so that the silence before the clip is not taken for its end.
  co_await engine::RealSeconds(delaySeconds);
  while (source->AudioSource && source->AudioSource->IsPlaying()) co_await engine::NextFrame();
  StopAudioSource(source);
  // By now the source is free for the next sound. A stop from elsewhere ends this routine first,
  // so the callback is not reached.
  if (onFinished) onFinished();
}

engine::Routine BaseMixerController::FadeVolume(Source source, float target, float seconds) {
  const float start = source->AudioSource->Volume();
  // From 0 to 0.8 over 2 seconds, the volume is 0.2 after half a second. A length of 0 skips the
  // loop, and with it the division.
  for (float elapsed = 0; elapsed < seconds; elapsed += static_cast<float>(engine::Time::Delta())) {
    source->AudioSource->SetVolume(std::lerp(start, target, elapsed / seconds));
    co_await engine::NextFrame();
  }
  // Frames rarely fall exactly on the end, so the target is set explicitly.
  source->AudioSource->SetVolume(target);
}

engine::Routine BaseMixerController::FadeOutAndStop(Source source, float seconds) {
  co_await FadeVolume(source, 0, seconds);
  StopAudioSource(source);
}

}  // namespace tessaly::presentation
