/*
 * Implements the handles through which game code sets up and controls animations. A handle holds a
 * weak pointer, so a call locks it, changes the settings or callbacks of the `Timeline` behind it
 * and returns a handle to the same timeline for chaining. Once the timeline has gone, such a call
 * does nothing. The `Sequence` builders describe their part as a step and pass it to `AddStep`,
 * which takes a child tween away from the runner's own playing.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/tween/sequence_timeline.h"
#include "engine/tween/tween_runner.h"

namespace tessaly::engine {
namespace {

using Placement = SequenceTimeline::Placement;

// Asks `HasEnded` rather than `IsOver`: a timeline whose object has died but which has not been
// ended yet still takes changes, such as an end callback. The lock keeps it alive while `change`
// runs.
template <class Change>
Tween Edit(const std::weak_ptr<Timeline>& handle, Change change) {
  if (const auto timeline = handle.lock(); timeline && !timeline->HasEnded()) change(*timeline);
  return Tween(handle);
}

// The member pointer says which of the callbacks to replace. If the timeline has ended, `action`
// is dropped without being run.
Tween SetCallback(const std::weak_ptr<Timeline>& handle, base::Action Timeline::Callbacks::*slot, base::Action action) {
  return Edit(handle, [&](Timeline& timeline) { timeline.callbacks.*slot = std::move(action); });
}

// The sequence is checked before `NestIn`, because nesting cannot be undone: a child nested and
// then refused would be played by nobody. The cast holds because the callers are `Sequence`
// members, whose handle comes from a constructor that makes a `SequenceTimeline`. A step without a
// child is a wait or a callback.
void AddStep(const std::weak_ptr<Timeline>& handle, SequenceTimeline::Step step) {
  Edit(handle, [&](Timeline& sequence) {
    if (sequence.HasPlayed()) return Log::Warning("A sequence cannot be added to once it has played");
    if (step.child && !step.child->NestIn(sequence)) return Log::Warning("The tween is playing elsewhere already");
    static_cast<SequenceTimeline&>(sequence).Add(std::move(step));
  });
}

double NotNegative(float seconds) {
  return std::max(0.0f, seconds);
}

}  // namespace

// The curve has to go, since `Timeline::Eased` looks at it first and would ignore the new ease.
Tween Tween::Eased(Ease ease, float overshoot) const {
  return Edit(_timeline, [=](Timeline& timeline) {
    timeline.settings.ease = ease;
    timeline.settings.overshoot = overshoot;
    timeline.settings.curve.reset();
  });
}

Tween Tween::Eased(const Curve& curve) const {
  return Edit(_timeline, [&](Timeline& timeline) { timeline.settings.curve = curve; });
}

Tween Tween::Delayed(float seconds) const {
  return Edit(_timeline, [=](Timeline& timeline) { timeline.settings.delay = NotNegative(seconds); });
}

Tween Tween::Relative() const {
  return Edit(_timeline, [](Timeline& timeline) { timeline.settings.isRelative = true; });
}

// A negative count loops without end outside a sequence. Zero is played as one round.
Tween Tween::Looped(int rounds, LoopMode mode) const {
  return Edit(_timeline, [=](Timeline& timeline) {
    timeline.settings.rounds = rounds;
    timeline.settings.loopMode = mode;
  });
}

Tween Tween::Unscaled(bool isUnscaled) const {
  return Edit(_timeline, [=](Timeline& timeline) { timeline.settings.isUnscaled = isUnscaled; });
}

Tween Tween::OnFixedStep(bool isFixedStep) const {
  return Edit(_timeline, [=](Timeline& timeline) { timeline.settings.isFixedStep = isFixedStep; });
}

// Ties add up and cannot be taken back. Tying to an object that is already dead makes the tween
// over.
Tween Tween::TiedTo(const Tied<base::Object>& object) const {
  return Edit(_timeline, [&](Timeline& timeline) { timeline.Tie(object); });
}

Tween Tween::OnStart(base::Action callback) const {
  return SetCallback(_timeline, &Timeline::Callbacks::start, std::move(callback));
}

// `TiedTo` returns a handle to the same timeline, so the tie is in place before the callback is
// stored. An unset owner adds no tie and the callback is stored all the same.
Tween Tween::OnStart(const Tied<base::Object>& owner, base::Action callback) const {
  return TiedTo(owner).OnStart(std::move(callback));
}

Tween Tween::OnUpdate(base::Action callback) const {
  return SetCallback(_timeline, &Timeline::Callbacks::update, std::move(callback));
}

Tween Tween::OnUpdate(const Tied<base::Object>& owner, base::Action callback) const {
  return TiedTo(owner).OnUpdate(std::move(callback));
}

Tween Tween::OnLoop(base::Action callback) const {
  return SetCallback(_timeline, &Timeline::Callbacks::loop, std::move(callback));
}

Tween Tween::OnLoop(const Tied<base::Object>& owner, base::Action callback) const {
  return TiedTo(owner).OnLoop(std::move(callback));
}

Tween Tween::OnComplete(base::Action callback) const {
  return SetCallback(_timeline, &Timeline::Callbacks::complete, std::move(callback));
}

Tween Tween::OnComplete(const Tied<base::Object>& owner, base::Action callback) const {
  return TiedTo(owner).OnComplete(std::move(callback));
}

Tween Tween::OnEnd(base::Action callback) const {
  return SetCallback(_timeline, &Timeline::Callbacks::end, std::move(callback));
}

Tween Tween::OnEnd(const Tied<base::Object>& owner, base::Action callback) const {
  return TiedTo(owner).OnEnd(std::move(callback));
}

// The runner stops adding to the elapsed time, so `Resume` goes on from the same spot. While
// paused, the tween still ends when a tied object dies.
Tween Tween::Pause() const {
  return Edit(_timeline, [](Timeline& timeline) { timeline.settings.isPaused = true; });
}

Tween Tween::Resume() const {
  return Edit(_timeline, [](Timeline& timeline) { timeline.settings.isPaused = false; });
}

void Tween::Kill(bool complete) const {
  // The callbacks may overwrite or destroy this handle.
  if (const auto timeline = _timeline.lock()) timeline->Kill(complete);
}

// Turns false as soon as a tied object dies, which can be before the runner ends the tween and its
// end callback runs.
bool Tween::IsActive() const {
  const auto timeline = _timeline.lock();
  return timeline && !timeline->IsOver();
}

// `IsActive` comes first because it also rules out a null `timeline`.
bool Tween::IsPlaying() const {
  const auto timeline = _timeline.lock();
  return IsActive() && !timeline->settings.isPaused && !timeline->IsComplete();
}

float Tween::Length() const {
  return IsActive() ? static_cast<float>(_timeline.lock()->Length()) : 0;
}

// Not capped at `Length`: with a length of 0.5 and ticks of 0.2, the complete callback reads 0.6.
float Tween::Elapsed() const {
  return IsActive() ? static_cast<float>(_timeline.lock()->Elapsed()) : 0;
}

Sequence::Sequence(const Tied<base::Object>& owner)
    : Tween(System<TweenRunner>().Add(std::make_shared<SequenceTimeline>(owner))) {}

// The test is `IsActive`, so a tween whose object has died is passed over as well. The same holds
// for `Join` and `Insert`.
Sequence Sequence::Append(const Tween& tween) const {
  if (tween) AddStep(_timeline, {.child = tween._timeline.lock()});
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (tween) AddStep(_timeline, {.placement = Placement::WithPrevious, .child = tween._timeline.lock()});
  return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  // These values are matched by position, so reordering the fields of `Step` would break this
  // call, unlike the ones that name their fields.
  if (tween) AddStep(_timeline, {Placement::AtTime, NotNegative(time), tween._timeline.lock()});
  return *this;
}

Sequence Sequence::Wait(float seconds) const {
  AddStep(_timeline, {.wait = NotNegative(seconds)});
  return *this;
}

Sequence Sequence::Call(base::Action callback) const {
  AddStep(_timeline, {.callback = std::move(callback)});
  return *this;
}

// A negative time counts as 0.
Sequence Sequence::CallAt(float time, base::Action callback) const {
  AddStep(_timeline, {.placement = Placement::AtTime, .start = NotNegative(time), .callback = std::move(callback)});
  return *this;
}

Sequence Sequence::CallFirst(base::Action callback) const {
  AddStep(_timeline, {.placement = Placement::First, .callback = std::move(callback)});
  return *this;
}

}  // namespace tessaly::engine
