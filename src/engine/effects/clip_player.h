#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/effects/clip.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// Plays one of its named keyframe clips at a time, on game time. In data: `clips`, a map of names to `Clip`s, and
/// `playOnEnable`, the name of one.
class ClipPlayer final : public Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Poses the clip's first moment at once, in place of whatever was playing. An unknown name is logged as an error,
  /// changes nothing and gives false.
  bool Play(std::string_view name);
  /// Leaves the nodes as they are. Disabling the player stops it too.
  void Stop() { _playing = nullptr; }
  bool IsPlaying() const { return _playing != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  std::map<std::string, Clip, std::less<>> _clips;
  std::string _playOnEnable;

  const Clip* _playing = nullptr;
  float _time = 0;
};

}  // namespace tessaly::engine
