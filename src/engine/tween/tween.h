#pragma once

#include <memory>

#include "base/guard.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace tessaly::engine {

class Timeline;

enum class LoopMode {
  Restart,
  BackAndForth,
  /// Each round starts where the one before ended.
  Incremental,
};

enum class Rotate { ShortWay, Beyond360 };

/// What a tween is tied to, given as a reference, a pointer or a `Ref`.
template <class T>
struct Tied : base::Ref<T> {
  using base::Ref<T>::Ref;
  Tied(const base::Ref<T>& object) : base::Ref<T>(object) {}
  Tied(T& object) : base::Ref<T>(&object) {}
};

/// Names an animation. The functions in `tweens.h` and `Sequence` make one; it plays from the next tick and can be set
/// up until then. Every call is safe on an empty handle and after the end, and dropping the handle stops nothing.
///
///     _pulse.Kill();
///     _pulse = Tweens::Scale(_icon, 1.2f, 0.3f).Eased(Ease::OutBack).OnComplete(this, [this] { Settle(); });
///
/// A tween ends when an object it is tied to dies, and calls back no more except to say that it has ended. Callbacks
/// may therefore hold plain pointers to those objects, and to no others. They may start and kill any tween.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

  /// Out-quad unless set; linear for a sequence, where it applies on top of the children's eases.
  Tween Eased(Ease ease, float overshoot = kDefaultOvershoot) const;
  /// The curve is stretched over the tween's duration. An empty one is linear.
  Tween Eased(const Curve& curve) const;
  /// Waits first. A sequence's delay is part of its timeline, so it is eased and looped along with it.
  Tween Delayed(float seconds) const;
  /// The end value counts from the start value.
  Tween Relative() const;
  /// Inside a sequence, `kForever` is one round.
  Tween Looped(int rounds, LoopMode mode = LoopMode::Restart) const;
  /// Runs on real time.
  Tween Unscaled(bool isUnscaled = true) const;
  /// Plays on the fixed step: it moves only by whole steps of `Time::kFixedStep`, as many as the frame passed, so
  /// that it reaches the same values in the same steps at any frame rate.
  Tween OnFixedStep(bool isFixedStep = true) const;
  /// Ties it to one more object.
  Tween TiedTo(const Tied<base::Object>& object) const;

  // Each callback replaces the one set before. The forms with an owner also tie the tween to that owner.

  /// Once, after the delay.
  Tween OnStart(base::Action callback) const;
  Tween OnUpdate(base::Action callback) const;
  /// At the end of each round.
  Tween OnLoop(base::Action callback) const;
  Tween OnComplete(base::Action callback) const;
  /// Exactly once, however the tween ends. After the death of a node, component or asset it runs before that is freed;
  /// it is dropped only when a tied object is already gone from memory, as a released `shared_ptr` is.
  Tween OnEnd(base::Action callback) const;
  Tween OnStart(const Tied<base::Object>& owner, base::Action callback) const;
  Tween OnUpdate(const Tied<base::Object>& owner, base::Action callback) const;
  Tween OnLoop(const Tied<base::Object>& owner, base::Action callback) const;
  Tween OnComplete(const Tied<base::Object>& owner, base::Action callback) const;
  Tween OnEnd(const Tied<base::Object>& owner, base::Action callback) const;

  Tween Pause() const;
  Tween Resume() const;
  /// Ends it inside the call. With `complete` it first jumps to its end values, passing over a sequence's timed
  /// callbacks, and runs the complete callback. An endless loop jumps to the end of its present round.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }

  /// It has not ended.
  bool IsActive() const;
  /// Active, and neither paused nor complete.
  bool IsPlaying() const;
  explicit operator bool() const { return IsActive(); }
  /// Seconds from the first tick to the end, with the delay and all rounds (one for an endless loop); 0 once ended.
  float Length() const;
  /// Seconds played, the delay included.
  float Elapsed() const;

 private:
  friend class Sequence;

  std::weak_ptr<Timeline> _timeline;
};

/// Tweens, waits and callbacks on one timeline. A tween put into it plays only as part of it, and must not have
/// played yet; an empty or ended one is passed over.
///
///     _show = Sequence(this).Append(Tweens::Fade(_back, 1, 0.2f)).Join(Tweens::Scale(_card, 1, 0.3f))
///                 .Wait(1).Call([this] { Hide(); });
class Sequence : public Tween {
 public:
  /// An empty handle.
  Sequence() = default;
  /// A new sequence tied to `owner`, or to nothing when that is null.
  explicit Sequence(const Tied<base::Object>& owner);

  /// At the end of everything so far.
  Sequence Append(const Tween& tween) const;
  /// Starting together with the step before, be that a tween, a wait or a callback.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(base::Action callback) const;
  Sequence CallAt(float time, base::Action callback) const;
  /// Before everything else.
  Sequence CallFirst(base::Action callback) const;
};

}  // namespace tessaly::engine
