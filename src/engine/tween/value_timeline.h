#pragma once

#include <algorithm>
#include <functional>

#include "engine/math/scalar.h"
#include "engine/scene/application.h"
#include "engine/tween/tween_runner.h"

namespace tessaly::engine {

/// The timeline that takes one number, vector or colour from where it is to an end value.
template <class T>
class ValueTimeline final : public Timeline {
 public:
  struct Track {
    std::function<T()> get;
    std::function<void(T)> set;
    T to{};
    /// Replaces an absolute end value, given the start value.
    T (*aim)(T from, T to) = nullptr;
  };

  static Tween Start(const base::Ref<base::Object>& target, Track track, float seconds) {
    return System<TweenRunner>().Add(std::make_shared<ValueTimeline>(target, std::move(track), seconds));
  }

  ValueTimeline(const base::Ref<base::Object>& target, Track track, float seconds)
      : Timeline(target), _track(std::move(track)), _seconds(std::max(0.0f, seconds)) {}

 private:
  double RoundLength() const override { return _seconds; }

  void Begin() override {
    _from = _track.get();
    _to = settings.isRelative ? _from + _track.to : (_track.aim ? _track.aim(_from, _track.to) : _track.to);
  }

  void Show(double progress, int round, Cues /*cues*/) override {
    const auto share = static_cast<float>(Eased(progress) + (settings.loopMode == LoopMode::Incremental ? round : 0));
    _track.set(share == 1 ? _to : LerpUnclamped(_from, _to, share));
  }

  Track _track;
  double _seconds;
  T _from{};
  T _to{};
};

}  // namespace tessaly::engine
