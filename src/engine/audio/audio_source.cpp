#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"

namespace tessaly::engine {
namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 3;
// A sound that becomes audible this close to its start is heard whole, not without its attack.
constexpr double kStartToleranceSeconds = 0.05;

}  // namespace

void AudioSource::Describe(base::Fields& fields) {
  fields.Optional("clip", _clip);
  fields.Optional("volume", _settings.volume);
  fields.Optional("pitch", _settings.pitch);
  fields.Optional("loop", _settings.isLooping);
  fields.Optional("mute", _isMuted);
}

/// What has played so far did so under the old settings, so the position is marked before they change.
template <class Change>
void AudioSource::Adjust(Change change) {
  _isStarted = IsPlaying();
  if (_isStarted) {
    _markPosition = Position();
    _markTime = Time::SinceStartup();
  }
  change();
  UpdateVoice();
  if (_voice && _isStarted) _voice->Apply(_settings);
}

void AudioSource::SetClip(base::Ref<AudioClip> clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  Adjust([&] { _settings.volume = Clamp01(volume); });
}

void AudioSource::SetPitch(float pitch) {
  Adjust([&] { _settings.pitch = std::clamp(pitch, kMinPitch, kMaxPitch); });
}

void AudioSource::SetLooping(bool isLooping) {
  Adjust([&] { _settings.isLooping = isLooping; });
}

void AudioSource::SetMuted(bool isMuted) {
  Adjust([&] { _isMuted = isMuted; });
}

void AudioSource::Play(float delaySeconds) {
  Stop();
  _isStarted = _clip && IsActiveAndEnabled();
  _isPaused = Application::Current().IsPaused();
  _markPosition = -std::max(0.0f, delaySeconds);
  _markTime = Time::SinceStartup();
  UpdateVoice();
}

void AudioSource::Stop() {
  // The speakers lag a little behind the clock, so a sound that has run to its end is left to ring out.
  if (IsPlaying() || _settings.isLooping) _voice.reset();
  _isStarted = false;
  _hasAskedForVoice = false;
}

bool AudioSource::IsPlaying() const {
  return _isStarted && _clip && (_settings.isLooping || Position() < _clip->Length());
}

void AudioSource::Update() {
  if (_isStarted) UpdateVoice();
}

void AudioSource::OnDisable() {
  Stop();
  _voice.reset();
}

void AudioSource::OnApplicationPause(bool isPaused) {
  Adjust([&] { _isPaused = isPaused; });
}

double AudioSource::Position() const {
  const double elapsed = _isPaused ? 0 : Time::SinceStartup() - _markTime;
  const double delay = std::max(0.0, -_markPosition);
  if (elapsed < delay) return elapsed - delay;
  const double position = _markPosition + delay + (elapsed - delay) * _settings.pitch;
  return _settings.isLooping && _clip->Length() > 0 ? std::fmod(position, _clip->Length()) : position;
}

void AudioSource::UpdateVoice() {
  if (!_isStarted) return;
  if (!_clip || _isMuted || _isPaused || _settings.volume <= 0) {
    _voice.reset();
    _hasAskedForVoice = false;
    return;
  }
  if (_hasAskedForVoice || !IsPlaying() || Position() < 0) return;
  _hasAskedForVoice = true;
  AudioDevice* device = CurrentAudioDevice();
  if (!device) return;
  const double offset = Position() < kStartToleranceSeconds ? 0 : Position();
  _voice = device->Play(*_clip, _settings, offset);
  // Opening the speakers takes a while, which must not be cut from the end of the first sound.
  _markPosition = offset;
  _markTime = Time::SinceStartup();
}

}  // namespace tessaly::engine
