/*
 * Plays a clip by adding up game time and posing the nodes at each update. The clip being played
 * is a pointer into the map of clips, so its entry must stay there until playing stops.
 */
#include "engine/effects/clip_player.h"

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace tessaly::engine {

void ClipPlayer::Describe(base::Fields& fields) {
  fields.Required("clips", _clips);
  fields.Optional("playOnEnable", _playOnEnable);
}

bool ClipPlayer::Play(std::string_view name) {
  const auto clip = _clips.find(name);
  if (clip == _clips.end()) {
    Log::Error(GetNode().Path() + " has no clip named '" + std::string(name) + "'");
    return false;
  }
  _playing = &clip->second;
  _time = 0;
  clip->second.Apply(0);
  return true;
}

void ClipPlayer::OnEnable() {
  if (!_playOnEnable.empty()) Play(_playOnEnable);
}

void ClipPlayer::Update() {
  if (!_playing) return;
  // Held apart from the pointer, which Stop clears before the last pose is applied.
  const Clip& clip = *_playing;
  const float length = clip.Length();
  _time += Time::Delta();
  if (_time >= length) {
    if (clip.loop && length > 0) {
      // Keeps the overshoot, so loops don't drift: 2.1 s into a clip of 2 s becomes 0.1 s. A
      // length of zero would give NaN, hence the check above.
      _time = std::fmod(_time, length);
    } else {
      Stop();
    }
  }
  clip.Apply(_time);
}

}  // namespace tessaly::engine
